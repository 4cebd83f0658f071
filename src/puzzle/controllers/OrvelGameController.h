#pragma once

#include <memory>

#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/controllers/GameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/levels/EGameMode.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"

namespace Orvel {

class OrvelManager;

/// The puzzle's game controller. So far it holds what the board's pieces call on: the board, the effects, the
/// moving fluid mask, the mode, the tap counter and the victory test that a filled exit asks for.
class OrvelGameController : public GameController {
public:
    OrvelGameController();

    int PipeTapCounter = 0;
    /// Set when the level has been completed; a finished level ignores further victory tests.
    bool LevelWasFinished = false;

    void DescribeFields(Engine::Fields& fields) override;

    /// One more rotation by the player: the level's counter, the taps statistic and its achievement.
    void IncreasePipeTapCounter();
    /// Called by an exit that has just filled: a won board that was not yet finished goes on to its completion.
    virtual void CheckVictoryCondition();

    const std::shared_ptr<OrvelGameBoard>& GetOrvelGameBoard() const { return m_OrvelGameBoard; }
    VFXController* GetVFXController() const { return m_VfxController.Get(); }
    void SetVFXController(VFXController* controller) { m_VfxController = controller; }
    MoveableFluidSpriteMask* FluidSpriteMask() const { return m_FluidSpriteMask.Get(); }
    /// The registry on the root that holds the level being played, and the one that keeps the level just left.
    OrvelManager* LoadedLevel() const { return m_LoadedLevel.Get(); }
    OrvelManager* PreviousLevel() const { return m_PreviousLevel.Get(); }
    EGameMode GetGameMode() const { return m_GameMode; }
    void SetGameMode(EGameMode mode) { m_GameMode = mode; }

protected:
    /// The praise, rating and hand-over that end a won level.
    virtual void PraiseMessageCompleteLevel() {}

private:
    Engine::Handle<VFXController> m_VfxController;
    Engine::Handle<MoveableFluidSpriteMask> m_FluidSpriteMask;
    Engine::Handle<OrvelManager> m_LoadedLevel;
    Engine::Handle<OrvelManager> m_PreviousLevel;
    std::shared_ptr<OrvelGameBoard> m_OrvelGameBoard;
    EGameMode m_GameMode = EGameMode::Level;
};

/// The controller of the running game, which the pieces take on their first frame; none outside a game.
OrvelGameController* ActiveGameController(const Engine::Runtime& runtime);

} // namespace Orvel
