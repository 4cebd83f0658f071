#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "puzzle/controllers/GameOverView.h"
#include "toolkit/events/Event.h"
#include "ui/panels/PanelID.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class GameOverStarController;
class OrvelGameController;
class PopupAnimation;
class UIButton;
class UIFoldView;
class UILabel;
class UINumberLabel;
class UISplinePanel;

/// The result scroll of a challenge level, won or lost: it unrolls, fills the earned stars, counts the level's gold
/// up and sends coins to the challenge panel's gold icon. Its one choice leads back to the level menu; the gold is
/// paid once, a moment after a win, or when the scroll closes if that comes first.
class UIGameOverChallengePanel : public UIPanel, public GameOverView {
public:
    static constexpr float REWARD_GAIN_DELAY = 1.8f;
    static constexpr std::string_view CREDITS_FORMAT = "+{0}";

    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    void Show() override;
    void SetGameWon() override;
    void SetGameLost() override;
    /// Pays the level's gold when it has not been paid yet, won or lost.
    void PayOwedReward() override;

    int BaseCredits() const { return m_BaseCredits; }
    int TotalCredits() const { return m_TotalCredits; }
    /// The gold this panel has paid so far.
    int PaidCredits() const { return m_PaidCredits; }
    bool IsClosing() const { return m_Closing; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Fills the rows from the level's controller; the two challenges add their own row.
    virtual void Initialize();
    OrvelGameController* Controller() const;

private:
    void BindEvents();
    void UnBindEvents();
    void SetChoiceInteractable(bool interactable);
    void HandleChoicePressed(UIButton& /*button*/) { Choose(); }
    void Choose();
    void HandleScrollOpened();
    void HandleScrollFolded();
    void HandleCloseAnimationEnd();
    void HandleScoreCounted();
    void HandleStarsFilled() { SetChoiceInteractable(true); }
    Engine::Routine GrantAfterDelay();

    Engine::Handle<UIButton> m_ReturnToLevelSelection;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UILabel> m_Outcome;
    Engine::Handle<UINumberLabel> m_TotalCreditsNum;
    Engine::Handle<GameOverStarController> m_StarsController;
    Engine::Handle<UIFoldView> m_FoldView;
    Engine::Handle<Engine::Object> m_TotalCoinsRoot;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    /// The challenge panel whose gold icon the coins fly to.
    PanelID m_SplineTarget = PanelID::Invalid;
    Engine::Handle<UISplinePanel> m_SplinePanel;
    float m_UnfoldAnimationStartDelay = 0.25f;
    int m_BaseCredits = 0;
    int m_BonusCredits = 0;
    int m_TotalCredits = 0;
    int m_PaidCredits = 0;
    EGameOverChoice m_Choice = EGameOverChoice::Quit;
    bool m_Granted = false;
    /// Set by the one choice; from then on nothing on the panel answers.
    bool m_Closing = false;
    Engine::RoutineHandle m_GrantRoutine;
};

} // namespace Orvel
