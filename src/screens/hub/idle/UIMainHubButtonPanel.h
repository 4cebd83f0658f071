#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/panels/UIBehaviour.h"

namespace Orvel {

class UIButton;

/// The hub's side menu strip: it fades in, then its buttons one by one from the last, and only then can they be
/// pressed. No screen shows it.
class UIMainHubButtonPanel : public UIBehaviour {
public:
    static constexpr float DEFAULT_SHOW_SINGLE_BUTTON_DELAY = 0.1f;

    void DescribeFields(Engine::Fields& fields) override;

    void Show(bool instant, std::function<void()> onComplete);
    /// The callback is not used.
    void Hide(bool instant, const std::function<void()>& onComplete);

private:
    Fade* StripFade();
    void SetButtonsInteractable(bool interactable);
    Engine::Routine ShowButtonsInTurn(std::function<void()> onComplete);
    std::function<void()> ShowFinisher(std::function<void()> onComplete);
    void FinishShow(const std::function<void()>& onComplete);
    void StopButtonsRoutine();

    std::vector<Engine::Handle<UIButton>> m_Buttons;
    float m_ShowSingleButtonDelay = DEFAULT_SHOW_SINGLE_BUTTON_DELAY;
    Engine::Handle<Fade> m_Fade;
    bool m_FadeLookedUp = false;
    Engine::RoutineHandle m_ButtonsRoutine;
};

} // namespace Orvel
