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
class UIFoldView;
class UINumberLabel;
class UISplinePanel;

/// What every game-over panel does with its scroll: it unrolls on `Show`, fills the earned stars, counts the level's
/// gold up and sends coins to a level panel's gold icon; a choice rolls it up, fades the panel out and reports the
/// choice once the close animation ends. The panels add their rows, their buttons and how they pay.
class GameOverScroll : public UIPanel, public GameOverView {
public:
    static constexpr float REWARD_GAIN_DELAY = 1.8f;
    static constexpr std::string_view CREDITS_FORMAT = "+{0}";

    ZarnTools::Event<> OnClosePressed;

    void Show() override;

    int BaseCredits() const { return m_BaseCredits; }
    int TotalCredits() const { return m_TotalCredits; }
    /// The gold this panel has paid so far.
    int PaidCredits() const { return m_PaidCredits; }
    bool IsClosing() const { return m_Closing; }

protected:
    /// The fields every scroll has.
    void DescribeScrollFields(Engine::Fields& fields);
    void OnCreate() override;
    void OnDestroy() override;

    /// Fills the rows from the level's controller; run by the creation hook.
    virtual void Initialize() = 0;
    /// Adds (or removes) the panel's own button listeners.
    virtual void BindChoices() = 0;
    virtual void UnBindChoices() = 0;
    /// Makes the panel's choices answer or not; once closing, nothing answers.
    virtual void SetChoicesInteractable(bool interactable) = 0;
    /// The scroll is open: play the stars and start the count.
    virtual void OnScrollOpened() = 0;
    /// The scroll has rolled up, before the panel fades out.
    virtual void OnScrollFolded() {}
    /// The choice is made and the scroll starts to roll up.
    virtual void OnClosing() {}
    /// The level panel whose gold icon the coins fly to.
    virtual PanelID CoinTarget() const = 0;

    OrvelGameController* Controller() const;
    /// Counts the total from 0 to the level's gold, when there is gold and the total shows.
    void StartCountUp();
    /// Pays the level's gold after the reward delay, or at once while the panel is hidden (a routine would not run).
    void StartDelayedGrant();
    /// Gives the player `amount` gold and counts it as paid.
    void PayGold(int amount);
    /// Takes the choice, pays what is owed and rolls the scroll up; a second choice is ignored.
    void Choose(EGameOverChoice choice);

    Engine::Handle<UINumberLabel> m_TotalCreditsNum;
    Engine::Handle<GameOverStarController> m_StarsController;
    Engine::Handle<UIFoldView> m_FoldView;
    Engine::Handle<Engine::Object> m_TotalCoinsRoot;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<UISplinePanel> m_SplinePanel;
    float m_UnfoldAnimationStartDelay = 0.25f;
    int m_BaseCredits = 0;
    int m_BonusCredits = 0;
    int m_TotalCredits = 0;
    int m_PaidCredits = 0;
    EGameOverChoice m_Choice = EGameOverChoice::Quit;
    /// Set by the level's grant, delayed or early.
    bool m_Granted = false;
    /// Set by the first choice; the panel takes no other.
    bool m_Closing = false;
    Engine::RoutineHandle m_GrantRoutine;

private:
    void BindEvents();
    void UnBindEvents();
    void HandleScrollOpened();
    void HandleScrollFolded();
    void HandleCloseAnimationEnd();
    void HandleScoreCounted();
    void HandleStarsFilled() { SetChoicesInteractable(true); }
    Engine::Routine GrantAfterDelay();
};

} // namespace Orvel
