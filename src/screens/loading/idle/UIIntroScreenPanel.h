#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Object;
}

namespace Orvel {

class Fade;

/// The logo screen: the logo fades in while it grows, rests a moment and fades out. No state opens it.
class UIIntroScreenPanel : public UIPanel {
public:
    static constexpr float DEFAULT_ANTICIPATION_BREAK = 0.7f;
    static constexpr float DEFAULT_LOGO_SCALE_TIME = 4;

    /// Raised when the logo has faded out.
    ZarnTools::Event<> OnDone;

    void DescribeFields(Engine::Fields& fields) override;
    void Show() override;

protected:
    void OnDestroy() override;

private:
    void HandleLogoShown();
    Engine::Routine HideLogoAfterBreak();
    void FadeLogoOut();

    float m_AnticipationBreak = DEFAULT_ANTICIPATION_BREAK;
    Engine::Handle<Fade> m_FadeLogo;
    Engine::Handle<Engine::Object> m_Logo;
    float m_LogoScaleFactor = 1;
    float m_LogoScaleTime = DEFAULT_LOGO_SCALE_TIME;
    Engine::Handle<Engine::Tween> m_LogoTween;
    Engine::RoutineHandle m_Routine;
};

} // namespace Orvel
