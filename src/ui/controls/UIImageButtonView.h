#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/controls/UIButton.h"

namespace Engine {
class Image;
}

namespace Orvel {

/// Gives a button's visual state its look by swapping the sprite of an image.
class UIImageButtonView : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetState(EUIButtonState state);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    UIButton* Button();

    Engine::Handle<Engine::Image> m_Image;
    Engine::SpriteName m_SelectedSprite;
    Engine::SpriteName m_IdleSprite;
    Engine::SpriteName m_DisabledSprite;
    Engine::Handle<UIButton> m_Button;
};

} // namespace Orvel
