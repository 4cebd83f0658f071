/*
 * Resolves a sprite name within an atlas and puts it on an image, at creation and on each later
 * call. The name is stored only after the library confirms it, so a failed change keeps the
 * earlier name for ReloadSpriteImage.
 */
#include "ui/widgets/ImageLoader.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"

namespace Orvel {

void ImageLoader::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Image", m_Image);
    fields.Optional("Atlas", m_Atlas);
    fields.Optional("ImageName", m_ImageName);
}

Engine::Image* ImageLoader::Image() {
    // Looked up on first use and then kept; the result can still be null, which callers check.
    if (m_Image.IsEmpty()) {
        m_Image = Engine::Handle<Engine::Image>(GetObject().GetComponent<Engine::Image>());
    }
    return m_Image.Get();
}

void ImageLoader::OnCreate() {
    SetImageSprite(m_ImageName);
}

void ImageLoader::ReloadSpriteImage() {
    SetImageSprite(m_ImageName);
}

void ImageLoader::SetImageSprite(std::string_view spriteName) {
    Engine::Image* image = Image();
    if (image == nullptr || m_Atlas.empty()) {
        return;
    }
    // Atlas "ui" with name "coin" asks the library for "ui/coin".
    const std::string fullName = m_Atlas + "/" + std::string(spriteName);
    const auto* library = GetRuntime().GetService<Engine::SpriteLibrary>();
    if (library == nullptr || !library->Has(fullName)) {
        Log::Error("Sprite name : " + std::string(spriteName) + " does not exist in atlas : " + m_Atlas);
        return;
    }
    m_ImageName = spriteName;
    image->SetSprite(fullName);
}

// Bypasses atlas and library and leaves m_ImageName alone, so a later ReloadSpriteImage goes back
// to the named sprite.
void ImageLoader::SetImageSprite(const Engine::Sprite& sprite) {
    if (Engine::Image* image = Image()) {
        image->SetSprite(sprite.name);
    }
}

} // namespace Orvel
