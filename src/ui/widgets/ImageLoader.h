#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Orvel {

/// Shows a sprite of an atlas (a folder of the sprite library, "ui") by its name in an image.
class ImageLoader : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    const std::string& ImageName() const { return m_ImageName; }
    const std::string& Atlas() const { return m_Atlas; }
    void SetAtlas(std::string atlas) { m_Atlas = std::move(atlas); }
    /// The image set in the layout, or the one on the same object.
    Engine::Image* Image();

    void ReloadSpriteImage();
    /// Shows the atlas's sprite of that name; a name the atlas lacks is logged and leaves the image as it was.
    void SetImageSprite(std::string_view spriteName);
    void SetImageSprite(const Engine::Sprite& sprite);

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::Image> m_Image;
    std::string m_Atlas;
    std::string m_ImageName;
};

} // namespace Orvel
