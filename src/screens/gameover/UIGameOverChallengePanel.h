#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "screens/gameover/GameOverScroll.h"

namespace Orvel {

class UIButton;
class UILabel;

/// The result scroll of a challenge level, won or lost: it unrolls, fills the earned stars, counts the level's gold
/// up and sends coins to the challenge panel's gold icon. Its one choice leads back to the level menu; the gold is
/// paid once, a moment after a win, or when the scroll closes if that comes first.
class UIGameOverChallengePanel : public GameOverScroll {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetGameWon() override;
    void SetGameLost() override;
    /// Pays the level's gold when it has not been paid yet, won or lost.
    void PayOwedReward() override;

protected:
    /// Fills the rows from the level's controller; the two challenges add their own row.
    void Initialize() override;
    void BindChoices() override;
    void UnBindChoices() override;
    void SetChoicesInteractable(bool interactable) override;
    void OnScrollOpened() override;
    PanelID CoinTarget() const override { return m_SplineTarget; }

private:
    void HandleChoicePressed(UIButton& /*button*/) { Choose(EGameOverChoice::Quit); }

    Engine::Handle<UIButton> m_ReturnToLevelSelection;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UILabel> m_Outcome;
    /// The challenge panel whose gold icon the coins fly to.
    PanelID m_SplineTarget = PanelID::Invalid;
};

} // namespace Orvel
