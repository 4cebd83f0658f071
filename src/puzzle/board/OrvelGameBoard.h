#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

class OrvelGameBoardElement;
class BoardElement_PipeExit;
class BoardElement_Pipe;

/// The logical board: cells on which the level's elements register, the neighbour requests that carry fluid from
/// one cell to the next, the victory test and, in the hard mode, the pipe tiles in the order they finished filling.
class OrvelGameBoard {
public:
    /// The elements registered in one cell, without duplicates, in registration order.
    class GameBoardField {
    public:
        std::vector<OrvelGameBoardElement*> AttachedGameBoardElements() const;
        void AddGameBoardElement(OrvelGameBoardElement& boardElement);
        void RemoveGameBoardElement(OrvelGameBoardElement& boardElement);
        void ClearGameBoardElements() { m_AttachedGameBoardElements.clear(); }

    private:
        std::vector<Engine::Handle<OrvelGameBoardElement>> m_AttachedGameBoardElements;
    };

    /// For each fluid, in the order the fluids were first met, its pipe tiles in the order they finished filling.
    using RefillLists = std::vector<std::pair<FluidType, std::vector<Engine::Handle<BoardElement_Pipe>>>>;

    void InitBoard(Vec2Int boardDimensions, bool isLogging);
    bool IsPosInBoardRange(Vec2Int boardPos) const;
    /// A copy of the cell's elements; none outside the board.
    std::optional<std::vector<OrvelGameBoardElement*>> GetAttachedBoardElements(Vec2Int boardPos) const;
    void AddGameBoardElement(Vec2Int boardPos, OrvelGameBoardElement& boardElement);
    void RemoveGameBoardElement(Vec2Int boardPos, OrvelGameBoardElement& boardElement);

    void RecalculateMinMaxPositions(const OrvelGameBoardElement& boardElement);
    void RecalculateAllMinMaxPositions();
    Engine::Vec3 BottomLeftPos() const { return m_BottomLeftPos; }
    Engine::Vec3 TopRightPos() const { return m_TopRightPos; }
    Vec2Int BoardSize() const { return m_BoardSize; }
    void SetBoardSize(Vec2Int size) { m_BoardSize = size; }

    void RegisterExitPipe(BoardElement_PipeExit& exitPipe);
    void DeregisterExitPipe(BoardElement_PipeExit& exitPipe);
    std::size_t ExitCount() const { return m_ExitOrvel.size(); }

    // Neighbour requests: `flowEntryDirection` is the direction of travel from `initPos` to the neighbour cell.
    void TransferFlow(Vec2Int initPos, FlowDirEnum flowEntryDirection, FluidType fluidType, int flowOrderIndicator);
    void TransferDrain(Vec2Int initPos, FlowDirEnum flowEntryDirection, FluidType fluidType, int flowOrderIndicator);
    void RecalculateFlow(Vec2Int flowStartPos, FlowDirEnum flowEntryDirection);
    bool IsPipeConnected(Vec2Int initPos, FlowDirEnum flowEntryDirection) const;

    /// True when no exit is registered, or every registered exit is full.
    bool CheckVictoryCondition() const;
    /// Once nothing fills or turns: empties the fluid that has no unbroken run back to a valve of its colour,
    /// and lets its neighbours push again, so that a correctly turned board always fills.
    void SettleFluid();

    void AddPipeToRefilledList(BoardElement_Pipe& pipe);
    /// The refill lists, absent outside the hard mode.
    RefillLists* GetOrvelToRefill() { return m_OrvelToRefill ? &*m_OrvelToRefill : nullptr; }
    void InitializeOrvelLists();
    static std::vector<FluidType> GetAllFluidKeys();

private:
    /// The neighbour cell's elements, or none (logged when logging is on).
    std::optional<std::vector<OrvelGameBoardElement*>> NeighbourElements(Vec2Int initPos, FlowDirEnum dir) const;

    Vec2Int m_BoardSize;
    std::vector<std::vector<GameBoardField>> m_Board;
    std::vector<Engine::Handle<BoardElement_PipeExit>> m_ExitOrvel;
    Engine::Vec3 m_BottomLeftPos;
    Engine::Vec3 m_TopRightPos;
    bool m_IsLogging = false;
    bool m_Settling = false;
    std::optional<RefillLists> m_OrvelToRefill;
};

/// "(x, y)", as the board's log lines write a cell.
std::string CellText(Vec2Int cell);

} // namespace Orvel
