#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "puzzle/controllers/GameOverView.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class GameOverStarController;
class PopupAnimation;
class RVButtonView;
class UIButton;
class UIFoldView;
class UILabel;
class UINumberLabel;
class UISplinePanel;

/// The won scroll of the standard and hard modes: it unrolls, fills the earned stars, counts the level's gold up,
/// sends coins to the level panel's gold icon and pays the gold; an advert doubles it. The player's one choice
/// (continue, play again, level menu) rolls the scroll up, asks for an interstitial unless an advert was watched,
/// and is told once the panel has closed.
class UIGameOverPanel : public UIPanel, public GameOverView {
public:
    static constexpr float REWARD_GAIN_DELAY = 1.8f;
    static constexpr std::string_view CREDITS_FORMAT = "+{0}";
    static constexpr std::string_view MOVES_FORMAT = "{0} / {1}";
    static constexpr std::string_view MOVES_NO_RETURNS_FORMAT = "{0}";

    ZarnTools::Event<> OnClosePressed;
    ZarnTools::Event<> OnFoldAnimationComplete;

    void DescribeFields(Engine::Fields& fields) override;

    void Show() override;
    void SetGameWon() override;
    void SetGameLost() override;
    void PayOwedReward() override;
    /// Chooses Continue; no screen calls it.
    void RequestClose() { Choose(EGameOverChoice::Continue); }

    int BaseCredits() const { return m_BaseCredits; }
    int BonusCredits() const { return m_BonusCredits; }
    int TotalCredits() const { return m_TotalCredits; }
    /// The gold this panel has paid so far.
    int PaidCredits() const { return m_PaidCredits; }
    bool IsClosing() const { return m_Closing; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Initialize();
    void BindEvents();
    void UnBindEvents();
    void SetButtonsInteractable(bool interactable);
    void Choose(EGameOverChoice choice);
    void HandleContinuePressed(UIButton& /*button*/) { Choose(EGameOverChoice::Continue); }
    void HandleRestartPressed(UIButton& /*button*/) { Choose(EGameOverChoice::Restart); }
    void HandleLevelMenuPressed(UIButton& /*button*/) { Choose(EGameOverChoice::Quit); }
    void HandleScrollOpened();
    void HandleScrollFolded();
    void HandleCloseAnimationEnd();
    void HandleAdvertSuccess();
    void HandleScoreCounted();
    void HandleStarsFilled() { SetButtonsInteractable(true); }
    void StartCoinFlight();
    void Grant();
    /// Pays what the total shows beyond what was paid; a lost level pays nothing.
    void PayDifference();
    Engine::Routine GrantAfterDelay();

    Engine::Handle<Engine::Object> m_WatchAdRoot;
    Engine::Handle<Engine::Object> m_StarAndBGRoot;
    Engine::Handle<UIButton> m_ContinueButton;
    Engine::Handle<RVButtonView> m_WatchAdButton;
    Engine::Handle<UIButton> m_LevelMenuButton;
    Engine::Handle<UIButton> m_RestartButton;
    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_SubTitle;
    Engine::Handle<UILabel> m_BonusCreditsLabel;
    Engine::Handle<UILabel> m_TotalCreditsLabel;
    Engine::Handle<UILabel> m_PlayerMovesLabel;
    Engine::Handle<UILabel> m_PlayerMovesNumber;
    Engine::Handle<UILabel> m_WatchAdLabel;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<UINumberLabel> m_BonusCreditsNum;
    Engine::Handle<UINumberLabel> m_TotalCreditsNum;
    Engine::Handle<GameOverStarController> m_StarsController;
    Engine::Handle<UIFoldView> m_FoldView;
    Engine::Handle<Engine::Object> m_TotalCoinsRoot;
    Engine::Handle<Engine::Object> m_BonusCoinsRoot;
    Engine::Handle<UISplinePanel> m_SplinePanel;
    float m_UnfoldAnimationStartDelay = 0.25f;
    int m_BaseCredits = 0;
    int m_BonusCredits = 0;
    int m_TotalCredits = 0;
    int m_PaidCredits = 0;
    EGameOverChoice m_Choice = EGameOverChoice::Quit;
    bool m_WasRewardedAdWatched = false;
    bool m_Won = false;
    /// Set by the level's grant, delayed or early: from then on the total shown is what is paid.
    bool m_Granted = false;
    /// Set by the first choice; the panel takes no other.
    bool m_Closing = false;
    Engine::RoutineHandle m_GrantRoutine;
};

} // namespace Orvel
