/*
 * Keeps the elements of each cell and passes fluid between neighbouring cells. An element asks for
 * flow or drain in a direction, the board finds the cell one step that way, and the elements there
 * answer, possibly with requests of their own, so these walks run over copied handles. SettleFluid
 * follows the fluid from its sources and drains what they no longer feed. InitBoard must run
 * first, since an unsized board has no cell in range. The board holds handles and owns no element.
 */
#include "puzzle/board/OrvelGameBoard.h"

#include <algorithm>
#include <deque>
#include <set>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "platform/log/Log.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/BoardElement_PipeExit.h"
#include "puzzle/pieces/PipePoolHolder.h"

namespace Orvel {

namespace BoardDetail {
/// Below this squared distance a bound counts as the origin, that is, as not yet set.
constexpr float UNSET_BOUND_EPSILON = 1e-10f;

std::string DirText(FlowDirEnum dir) {
    for (const auto& [name, value] : {std::pair{"NORTH", FlowDirEnum::NORTH}, std::pair{"EAST", FlowDirEnum::EAST},
                                      std::pair{"SOUTH", FlowDirEnum::SOUTH}, std::pair{"WEST", FlowDirEnum::WEST}}) {
        if (value == dir) {
            return name;
        }
    }
    return "INVALID";
}

std::string ElementText(const OrvelGameBoardElement& element) {
    return element.GetObject().Name();
}
} // namespace BoardDetail

std::string CellText(Vec2Int cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

// Handles of destroyed elements stay in the list until removed and are skipped here, so callers
// get a fresh vector of live pointers, which may be empty.
std::vector<OrvelGameBoardElement*> OrvelGameBoard::GameBoardField::AttachedGameBoardElements() const {
    std::vector<OrvelGameBoardElement*> elements;
    elements.reserve(m_AttachedGameBoardElements.size());
    for (const auto& element : m_AttachedGameBoardElements) {
        if (OrvelGameBoardElement* alive = element.Get()) {
            elements.push_back(alive);
        }
    }
    return elements;
}

void OrvelGameBoard::GameBoardField::AddGameBoardElement(OrvelGameBoardElement& boardElement) {
    // An element is held once per cell, or it would be asked twice for each flow.
    if (std::find(m_AttachedGameBoardElements.begin(), m_AttachedGameBoardElements.end(), &boardElement) ==
        m_AttachedGameBoardElements.end()) {
        m_AttachedGameBoardElements.emplace_back(boardElement);
    }
}

void OrvelGameBoard::GameBoardField::RemoveGameBoardElement(OrvelGameBoardElement& boardElement) {
    const auto found = std::find(m_AttachedGameBoardElements.begin(), m_AttachedGameBoardElements.end(), &boardElement);
    if (found != m_AttachedGameBoardElements.end()) {
        m_AttachedGameBoardElements.erase(found);
    }
}

// Replaces the whole grid, so elements and exits must be registered again afterwards. Negative
// dimensions become 0: (3, -1) gives three columns without cells, and no position is in range.
void OrvelGameBoard::InitBoard(Vec2Int boardDimensions, bool isLogging) {
    m_BoardSize = boardDimensions;
    m_BottomLeftPos = {};
    m_TopRightPos = {};
    m_Board.assign(static_cast<std::size_t>(std::max(0, boardDimensions.x)),
                   std::vector<GameBoardField>(static_cast<std::size_t>(std::max(0, boardDimensions.y))));
    m_ExitOrvel = {};
    m_IsLogging = isLogging;
}

// The x test comes first because the y test indexes the column; cells are stored as m_Board[x][y].
bool OrvelGameBoard::IsPosInBoardRange(Vec2Int boardPos) const {
    return boardPos.x >= 0 && boardPos.x < static_cast<int>(m_Board.size()) && boardPos.y >= 0 &&
           boardPos.y < static_cast<int>(m_Board[static_cast<std::size_t>(boardPos.x)].size());
}

// No value means that the position lies off the board; an empty vector means a cell on it without
// live elements.
std::optional<std::vector<OrvelGameBoardElement*>> OrvelGameBoard::GetAttachedBoardElements(Vec2Int boardPos) const {
    if (!IsPosInBoardRange(boardPos)) {
        if (m_IsLogging) {
            Log::Info("Invalid board pos {}", CellText(boardPos));
        }
        return std::nullopt;
    }
    return m_Board[static_cast<std::size_t>(boardPos.x)][static_cast<std::size_t>(boardPos.y)]
        .AttachedGameBoardElements();
}

void OrvelGameBoard::AddGameBoardElement(Vec2Int boardPos, OrvelGameBoardElement& boardElement) {
    if (!IsPosInBoardRange(boardPos)) {
        if (m_IsLogging) {
            Log::Info("Invalid board pos for board element add operation, pos: {}, element: {}", CellText(boardPos),
                      BoardDetail::ElementText(boardElement));
        }
        return;
    }
    RecalculateMinMaxPositions(boardElement);
    m_Board[static_cast<std::size_t>(boardPos.x)][static_cast<std::size_t>(boardPos.y)].AddGameBoardElement(
        boardElement);
}

// The bounds do not shrink here; RecalculateAllMinMaxPositions rebuilds them from the elements
// that remain.
void OrvelGameBoard::RemoveGameBoardElement(Vec2Int boardPos, OrvelGameBoardElement& boardElement) {
    if (!IsPosInBoardRange(boardPos)) {
        if (m_IsLogging) {
            Log::Info("Invalid board pos for board element remove operation, pos: {}, element: {}", CellText(boardPos),
                      BoardDetail::ElementText(boardElement));
        }
        return;
    }
    m_Board[static_cast<std::size_t>(boardPos.x)][static_cast<std::size_t>(boardPos.y)].RemoveGameBoardElement(
        boardElement);
}

void OrvelGameBoard::RecalculateMinMaxPositions(const OrvelGameBoardElement& boardElement) {
    const Engine::Object& object = boardElement.GetObject();
    Engine::Vec3 p = object.LocalPosition();
    // All parts of one piece count at the piece's spot.
    if (const Engine::Object* parent = object.Parent(); parent != nullptr && parent->GetComponent<PipePoolHolder>()) {
        p = parent->LocalPosition();
    }
    const float fromOrigin = m_BottomLeftPos.x * m_BottomLeftPos.x + m_BottomLeftPos.y * m_BottomLeftPos.y +
                             m_BottomLeftPos.z * m_BottomLeftPos.z;
    // An unset minimum takes the first position outright, or the origin would stay the minimum of
    // a board that lies wholly above it: (2, 3) and then (1, 5) give bottom left (1, 3) and top
    // right (2, 5).
    if (fromOrigin < BoardDetail::UNSET_BOUND_EPSILON) {
        m_BottomLeftPos = {p.x, p.y, 0};
    } else {
        m_BottomLeftPos = {std::min(m_BottomLeftPos.x, p.x), std::min(m_BottomLeftPos.y, p.y), 0};
    }
    m_TopRightPos = {std::max(m_TopRightPos.x, p.x), std::max(m_TopRightPos.y, p.y), 0};
}

void OrvelGameBoard::RecalculateAllMinMaxPositions() {
    m_BottomLeftPos = {};
    m_TopRightPos = {};
    for (const auto& column : m_Board) {
        for (const GameBoardField& field : column) {
            for (OrvelGameBoardElement* element : field.AttachedGameBoardElements()) {
                RecalculateMinMaxPositions(*element);
            }
        }
    }
}

void OrvelGameBoard::RegisterExitPipe(BoardElement_PipeExit& exitPipe) {
    m_ExitOrvel.emplace_back(exitPipe);
}

// An exit that was never registered is ignored. A destroyed one left in the list holds victory
// back, as CheckVictoryCondition counts an empty handle as not full.
void OrvelGameBoard::DeregisterExitPipe(BoardElement_PipeExit& exitPipe) {
    const auto found = std::find(m_ExitOrvel.begin(), m_ExitOrvel.end(), &exitPipe);
    if (found != m_ExitOrvel.end()) {
        m_ExitOrvel.erase(found);
    }
}

// Looks one cell on from initPos; a step off the edge gives no value, which callers treat as
// nothing to do.
std::optional<std::vector<OrvelGameBoardElement*>> OrvelGameBoard::NeighbourElements(Vec2Int initPos,
                                                                                     FlowDirEnum dir) const {
    const Vec2Int target = initPos + FlowDirection::ToFlowDirection(dir);
    if (!IsPosInBoardRange(target)) {
        if (m_IsLogging) {
            Log::Info("Target elements null for {}, dir {}", CellText(initPos), BoardDetail::DirText(dir));
        }
        return std::nullopt;
    }
    return m_Board[static_cast<std::size_t>(target.x)][static_cast<std::size_t>(target.y)].AttachedGameBoardElements();
}

// The elements of the next cell get the direction in which the fluid travels, not the side on
// which it enters: fluid that leaves eastward arrives with EAST, through the neighbour's west
// side.
void OrvelGameBoard::TransferFlow(Vec2Int initPos, FlowDirEnum flowEntryDirection, FluidType fluidType,
                                  int flowOrderIndicator) {
    if (m_IsLogging) {
        Log::Info("Transfer flow for {}, dir {}", CellText(initPos), BoardDetail::DirText(flowEntryDirection));
    }
    const auto elements = NeighbourElements(initPos, flowEntryDirection);
    if (!elements) {
        return;
    }
    // The copy keeps the walk safe while elements answer with requests of their own.
    for (const Engine::Handle<OrvelGameBoardElement> element :
         std::vector<Engine::Handle<OrvelGameBoardElement>>(elements->begin(), elements->end())) {
        if (element) {
            element->PerformFlow(flowEntryDirection, fluidType, flowOrderIndicator);
        }
    }
}

// Drains first and then asks the neighbours to push again, so that a cell emptied from one side
// can refill from another that still has fluid.
void OrvelGameBoard::TransferDrain(Vec2Int initPos, FlowDirEnum flowEntryDirection, FluidType fluidType,
                                   int flowOrderIndicator) {
    if (m_IsLogging) {
        Log::Info("Transfer drain for {}, dir {}", CellText(initPos), BoardDetail::DirText(flowEntryDirection));
    }
    const auto elements = NeighbourElements(initPos, flowEntryDirection);
    if (!elements) {
        return;
    }
    for (const Engine::Handle<OrvelGameBoardElement> element :
         std::vector<Engine::Handle<OrvelGameBoardElement>>(elements->begin(), elements->end())) {
        if (auto* fillable = dynamic_cast<IFillable*>(element.Get())) {
            // An exit or a teleporter is drained only through one of its openings: a tile turned so that it
            // merely points at the back of a full exit must not empty it for good.
            if (element->IsReachedOnlyThroughOpenings() && !element->IsMatchingFlowDirection(flowEntryDirection)) {
                continue;
            }
            fillable->DrainFluid(fluidType, flowOrderIndicator);
            // The handle is tested again because fillable would dangle if the drain destroyed the
            // element.
            if (element) {
                fillable->InitNeighboursFlowRecalculation();
            }
        }
    }
}

void OrvelGameBoard::RecalculateFlow(Vec2Int flowStartPos, FlowDirEnum flowEntryDirection) {
    if (m_IsLogging) {
        Log::Info("Recalculate for {}, dir {}", CellText(flowStartPos), BoardDetail::DirText(flowEntryDirection));
    }
    const auto elements = NeighbourElements(flowStartPos, flowEntryDirection);
    if (!elements) {
        return;
    }
    for (const Engine::Handle<OrvelGameBoardElement> element :
         std::vector<Engine::Handle<OrvelGameBoardElement>>(elements->begin(), elements->end())) {
        if (auto* fillable = dynamic_cast<IFillable*>(element.Get())) {
            fillable->RecalculateFlow();
        }
    }
}

// One matching opening among the cell's elements is enough. The direction is again that of travel,
// and a step off the board counts as unconnected, without a log line.
bool OrvelGameBoard::IsPipeConnected(Vec2Int initPos, FlowDirEnum flowEntryDirection) const {
    const Vec2Int target = initPos + FlowDirection::ToFlowDirection(flowEntryDirection);
    if (!IsPosInBoardRange(target)) {
        return false;
    }
    const auto elements =
        m_Board[static_cast<std::size_t>(target.x)][static_cast<std::size_t>(target.y)].AttachedGameBoardElements();
    return std::any_of(elements.begin(), elements.end(), [flowEntryDirection](const OrvelGameBoardElement* e) {
        return e->IsMatchingFlowDirection(flowEntryDirection);
    });
}

// Each registered exit must be alive and full. With no exit registered all_of answers true, so the
// result tells something only once the exits are in.
bool OrvelGameBoard::CheckVictoryCondition() const {
    return std::all_of(m_ExitOrvel.begin(), m_ExitOrvel.end(), [](const Engine::Handle<BoardElement_PipeExit>& exit) {
        return exit && exit->FillPercentage() >= 100;
    });
}

// Drains fluid that has been cut off from its source, in three steps: a breadth-first walk marks
// what is still fed, the rest is drained, and the neighbours of the drained cells push again. It
// needs a board at rest: while an element is in motion it returns without work and has to be
// called again later.
void OrvelGameBoard::SettleFluid() {
    // Should draining lead back here, a nested run would judge a half-drained board.
    if (m_Settling) {
        return;
    }
    std::vector<Engine::Handle<OrvelGameBoardElement>> all;
    for (const auto& column : m_Board) {
        for (const GameBoardField& field : column) {
            for (OrvelGameBoardElement* element : field.AttachedGameBoardElements()) {
                const Engine::Handle<OrvelGameBoardElement> handle(element);
                if (handle && std::find(all.begin(), all.end(), handle) == all.end()) {
                    all.push_back(handle);
                }
            }
        }
    }
    if (std::any_of(all.begin(), all.end(), [](const auto& element) { return element && element->IsInMotion(); })) {
        return;
    }
    m_Settling = true;
    // Follow the fluid from every valve, along the way that it flowed, to everything that it still feeds.
    std::set<const OrvelGameBoardElement*> fed;
    std::deque<std::pair<OrvelGameBoardElement*, FluidType>> open;
    // Queues an element only on its first visit, so the walk ends even on a ring of pipes; the
    // fluid that arrives first is the one carried on.
    const auto reach = [&](OrvelGameBoardElement* element, FluidType fluid) {
        if (fed.insert(element).second) {
            open.emplace_back(element, fluid);
        }
    };
    for (const auto& element : all) {
        const auto* fillable = dynamic_cast<const IFillable*>(element.Get());
        if (element->IsFluidSource() && fillable != nullptr && fillable->CurrentFluidType() != FluidType::NONE) {
            reach(element.Get(), fillable->CurrentFluidType());
        }
    }
    while (!open.empty()) {
        const auto [element, fluid] = open.front();
        open.pop_front();
        // A partner is reached directly, without a shared side or a check of openings.
        if (OrvelGameBoardElement* partner = element->FluidPartner()) {
            reach(partner, fluid);
        }
        for (const FlowDirEnum side : element->FluidOutlets()) {
            const auto neighbours = NeighbourElements(element->MyPos(), side);
            if (!neighbours) {
                continue;
            }
            for (OrvelGameBoardElement* neighbour : *neighbours) {
                // IsFedThrough takes the neighbour's own side, so EAST becomes WEST here.
                if (neighbour->IsFedThrough(FlowDirection::ToOppositeFlowDirEnum(side), fluid)) {
                    reach(neighbour, fluid);
                }
            }
        }
    }
    // The list is complete before the first drain, so each element is judged by the same state of
    // the board.
    std::vector<Engine::Handle<OrvelGameBoardElement>> cut;
    for (const auto& element : all) {
        const auto* fillable = dynamic_cast<const IFillable*>(element.Get());
        if (fillable != nullptr && !element->IsFluidSource() && fillable->FillPercentage() > 0 &&
            fillable->CurrentFluidType() != FluidType::NONE && fed.count(element.Get()) == 0) {
            cut.push_back(element);
        }
    }
    for (const auto& element : cut) {
        // An earlier drain in this loop may already have emptied or destroyed this one, so both
        // are checked again.
        if (auto* fillable = dynamic_cast<IFillable*>(element.Get());
            fillable != nullptr && fillable->FillPercentage() > 0) {
            fillable->DrainFluid(fillable->CurrentFluidType(), -1);
        }
    }
    // Lowered before the refill, so that a settle request made during it is not turned away by the
    // guard at the top.
    m_Settling = false;
    for (const auto& element : cut) {
        if (element) {
            // Fluid that still stands beside the emptied cell may be able to enter it, so the
            // neighbours on all four sides push again.
            for (const FlowDirEnum side :
                 {FlowDirEnum::NORTH, FlowDirEnum::EAST, FlowDirEnum::SOUTH, FlowDirEnum::WEST}) {
                RecalculateFlow(element->MyPos(), side);
            }
        }
    }
}

// Groups pipes by the fluid that they hold now. It does nothing until InitializeOrvelLists has
// created the lists.
void OrvelGameBoard::AddPipeToRefilledList(BoardElement_Pipe& pipe) {
    if (!m_OrvelToRefill) {
        return;
    }
    const FluidType fluid = pipe.CurrentFluidType();
    const auto hasFluid = [fluid](const auto& entry) {
        return entry.first == fluid;
    };
    if (std::none_of(m_OrvelToRefill->begin(), m_OrvelToRefill->end(), hasFluid)) {
        m_OrvelToRefill->emplace_back(fluid, std::vector<Engine::Handle<BoardElement_Pipe>>{});
    }
    for (auto& [listFluid, pipes] : *m_OrvelToRefill) {
        // Removing the pipe from every group first keeps it in one group at most, with the latest
        // at the end: a pipe that turns from TYPE_A to TYPE_B leaves the first list and joins the
        // second.
        std::erase(pipes, Engine::Handle<BoardElement_Pipe>(pipe));
        if (listFluid == fluid) {
            pipes.emplace_back(pipe);
        }
    }
}

// Clearing keeps the optional engaged, which is what AddPipeToRefilledList tests.
void OrvelGameBoard::InitializeOrvelLists() {
    if (m_OrvelToRefill) {
        m_OrvelToRefill->clear();
    } else {
        m_OrvelToRefill.emplace();
    }
}

std::vector<FluidType> OrvelGameBoard::GetAllFluidKeys() {
    return {FluidType::TYPE_A, FluidType::TYPE_B, FluidType::TYPE_C, FluidType::TYPE_D, FluidType::TYPE_E};
}

} // namespace Orvel
