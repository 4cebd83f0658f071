#pragma once

#include "puzzle/controllers/GameEndTypes.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// What the level's controller needs of a panel that ends a level: the won or lost panel of the standard and hard
/// modes (`PanelID::GameOver`) and the result panels of the challenges. A panel offers it by deriving from it.
class GameOverView {
public:
    virtual ~GameOverView() = default;

    /// Raised with the player's choice once the panel has closed.
    ZarnTools::Event<EGameOverChoice> OnGameOverChoice;

    virtual void SetGameLost() = 0;
    /// Shows the won level; the panel grants the level's gold a moment later.
    virtual void SetGameWon() = 0;
    /// Grants at once what the panel still owes: a won level's gold not yet granted, or nothing.
    virtual void PayOwedReward() = 0;
};

} // namespace Orvel
