#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Animator;
}

namespace Orvel {

/// Plays a popup's open and close animations through its animator and tells when the close is over, so that the
/// popup can close itself then. Requests made while one runs are dropped, not queued.
class PopupAnimation : public Engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 0.17f;

    ZarnTools::Event<> OnCloseAnimationEnd;

    void DescribeFields(Engine::Fields& fields) override;

    void OpenAnimation();
    /// Closes after `delay` seconds (at once when it is 0 or less); `OnCloseAnimationEnd` follows the close delay.
    void CloseAnimation(float delay);
    /// Fires the open trigger alone: no wait, no event.
    void TriggerOpenAnimation();
    void SetIdle();
    bool IsAnimating() const { return m_IsAnimating; }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Animator* PopupAnimator();
    void Fire(std::string_view trigger);
    void StartClose();
    Engine::Routine AnimateDelayed(float seconds, bool closing);
    Engine::Routine InvokeDelayed(float seconds);

    bool m_IsAnimating = false;
    float m_CloseDelay = DEFAULT_DELAY;
    float m_OpenDelay = DEFAULT_DELAY;
    Engine::Handle<Engine::Animator> m_PopupAnimator;
    Engine::RoutineHandle m_AnimatingRoutine;
    Engine::RoutineHandle m_InvokeDelayedRoutine;
    bool StartWithOpen = true;
};

} // namespace Orvel
