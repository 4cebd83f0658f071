#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "screens/gameover/GameOverScroll.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class RVButtonView;
class UIButton;
class UILabel;

/// The won scroll of the standard and hard modes: it unrolls, fills the earned stars, counts the level's gold up,
/// sends coins to the level panel's gold icon and pays the gold; an advert doubles it. The player's one choice
/// (continue, play again, level menu) rolls the scroll up, asks for an interstitial unless an advert was watched,
/// and is told once the panel has closed.
class UIGameOverPanel : public GameOverScroll {
public:
    static constexpr std::string_view MOVES_FORMAT = "{0} / {1}";
    static constexpr std::string_view MOVES_NO_RETURNS_FORMAT = "{0}";

    ZarnTools::Event<> OnFoldAnimationComplete;

    void DescribeFields(Engine::Fields& fields) override;

    void SetGameWon() override;
    void SetGameLost() override;
    void PayOwedReward() override;
    /// Chooses Continue; no screen calls it.
    void RequestClose() { Choose(EGameOverChoice::Continue); }

    int BonusCredits() const { return m_BonusCredits; }

protected:
    void Initialize() override;
    void BindChoices() override;
    void UnBindChoices() override;
    void SetChoicesInteractable(bool interactable) override;
    void OnScrollOpened() override;
    void OnScrollFolded() override;
    void OnClosing() override;
    PanelID CoinTarget() const override { return PanelID::OrvelGamePanel; }

private:
    void HandleContinuePressed(UIButton& /*button*/) { Choose(EGameOverChoice::Continue); }
    void HandleRestartPressed(UIButton& /*button*/) { Choose(EGameOverChoice::Restart); }
    void HandleLevelMenuPressed(UIButton& /*button*/) { Choose(EGameOverChoice::Quit); }
    void HandleAdvertSuccess();
    void Grant();
    /// Pays what the total shows beyond what was paid; a lost level pays nothing.
    void PayDifference();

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
    Engine::Handle<UINumberLabel> m_BonusCreditsNum;
    Engine::Handle<Engine::Object> m_BonusCoinsRoot;
    bool m_WasRewardedAdWatched = false;
    bool m_Won = false;
};

} // namespace Orvel
