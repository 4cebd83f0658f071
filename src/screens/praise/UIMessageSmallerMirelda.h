#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIButton;
class UILabel;
class PopupAnimation;

/// Mirelda's short cheer after a won level: a line on a banner, a sparkle effect and a full-screen continue
/// button. The praise manager fills, opens and hides it; every part the layout lacks is skipped.
class UIMessageSmallerMirelda : public UIPanel {
public:
    /// Raised by the continue button.
    ZarnTools::Event<> OnContinuePressed;

    void DescribeFields(Engine::Fields& fields) override;

    void TweenOpen();
    void TweenClose();
    void SetTextKey(std::string_view key);
    void SwitchVFX(bool enabled);
    void SwtichStatusMessage(bool enabled);
    void SwitchTouchScreen(bool enabled);
    /// Whether the line or the continue button is on; false when the layout has neither.
    bool CheckIsShowingMessage() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleContinuePressed(UIButton& button);

    Engine::Handle<Engine::Object> m_VFXSystem;
    Engine::Handle<UILabel> m_MireldaMessage;
    Engine::Handle<UIButton> m_MireldaMessageBtn;
    Engine::Handle<PopupAnimation> m_AnimationMessage;
};

} // namespace Orvel
