#pragma once

#include <vector>

#include "game/puzzle/PieceStage.h"
#include "puzzle/assembly/PipePooler.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"

namespace Orvel::PuzzleTesting {

/// A game scene that builds whole levels: the piece pools of every kind, a loaded-level registry and the hints,
/// with a level set up on the board as the puzzle controller does it.
class LevelStage {
public:
    /// Seconds per frame: long frames keep a level's whole run short, and no routine or tween needs finer ones.
    static constexpr float LONG_FRAME = 0.1f;

    /// Stocked: every pool holds MAX_PIPE_COUNT pieces, as once the game scene has run a while.
    explicit LevelStage(bool stocked = true);

    PieceStage& Pieces() { return m_Pieces; }
    PipePooler& Pooler() { return *m_Pooler; }
    OrvelManager& Level() { return *m_Level; }
    HintSystem& Hints() { return m_Hints; }
    OrvelGameBoard& Board() { return m_Pieces.Board(); }
    /// The pieces of the level built last, in record order.
    std::vector<PipePoolHolder*> Holders() const;

    /// Assembles the stage under the registry and registers its elements on a fresh board.
    void Build(const LevelDefiniton& record);
    /// Starts every valve.
    void StartFlows();
    /// Runs long frames until every exit is full; false when that takes longer than `seconds`.
    bool RunUntilWon(float seconds);
    /// Takes the level off the board and destroys its pieces.
    void Clear();

private:
    PieceStage m_Pieces;
    PipePooler* m_Pooler = nullptr;
    OrvelManager* m_Level = nullptr;
    HintSystem m_Hints;
    std::vector<Engine::Handle<PipePoolHolder>> m_Holders;
};

} // namespace Orvel::PuzzleTesting
