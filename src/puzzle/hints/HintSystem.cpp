/*
 * Compares the pipes of the active board with the level's stored solution, to correct one cell or
 * to count the turns still needed. SetHintPack comes first, as it picks up the level manager that
 * the hint and counting calls need. For a cell, the angle of its visual gives a turn count,
 * HintRules builds and compares the connection lists, and the result is either reported or used to
 * turn the pieces.
 */
#include "puzzle/hints/HintSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/registry/OrvelManager.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

namespace HintSystemDetail {
OrvelGameController* ActiveController() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? ActiveGameController(*runtime) : nullptr;
}

std::vector<OrvelGameBoardElement*> CellElements(const OrvelGameBoard& gameBoard, Vec2Int cell) {
    return gameBoard.GetAttachedBoardElements(cell).value_or(std::vector<OrvelGameBoardElement*>{});
}
} // namespace HintSystemDetail

// Refreshed from the active controller at each call; without one, the board held from before is
// returned.
const OrvelGameBoard* HintSystem::ActiveBoard() {
    if (const OrvelGameController* controller = HintSystemDetail::ActiveController()) {
        board = controller->GetOrvelGameBoard().get();
    }
    return board;
}

const Engine::Object* HintSystem::LevelRoot() const {
    return orvelManager != nullptr ? &orvelManager->GetObject() : nullptr;
}

// The first pipe with a root decides for the whole cell. With the level at 0, the root's parent at
// 90 and a target of -180, the sum is -90, which is one clockwise turn.
int HintSystem::CellRotationsNum(const std::vector<OrvelGameBoardElement*>& elements) const {
    // Solution values count from the unturned form, while a pooled piece stands turned by its record and then by
    // the player: the angle that counts is that of the piece's turning visual on the level, and all parts of a
    // piece share the one visual that their first tile turns.
    const Engine::Object* level = LevelRoot();
    // Taken off again below, so that turning the level as a whole does not count as a turn of the
    // piece.
    const float levelAngle = level != nullptr ? level->WorldRotation() : 0.0f;
    const BoardElement_Pipe* first = nullptr;
    for (const OrvelGameBoardElement* element : elements) {
        const auto* pipe = dynamic_cast<const BoardElement_Pipe*>(element);
        if (pipe == nullptr) {
            continue;
        }
        if (const Engine::Object* root = pipe->Root()) {
            const Engine::Object* above = root->Parent();
            const float aboveAngle = above != nullptr ? above->WorldRotation() : 0.0f;
            // The turn it is heading for, so that a hint in the middle of a turn counts the turn as made.
            return GetRotationsNum(aboveAngle + pipe->TargetRotation() - levelAngle);
        }
        first = first != nullptr ? first : pipe;
    }
    return first != nullptr ? GetRotationsNum(first->GetObject().WorldRotation() - levelAngle) : 0;
}

// The turn count is worked out once and shared by the cell's pipes; other elements add nothing. A
// cell without pipes adds nothing to the lists, and empty lists pass as correct.
void HintSystem::PrepareConnections(const std::vector<OrvelGameBoardElement*>& elements,
                                    std::vector<FlowConnection>& currentFlowConnections,
                                    std::vector<FlowConnection>& targetFlowConnections, int solutionValue) const {
    const int turns = CellRotationsNum(elements);
    for (const OrvelGameBoardElement* element : elements) {
        if (const auto* pipe = dynamic_cast<const BoardElement_Pipe*>(element)) {
            HintRules::PrepareConnections(pipe->DefaultFlowDirections(), turns, solutionValue, currentFlowConnections,
                                          targetFlowConnections);
        }
    }
}

int HintSystem::GetElementRotationsRequired(const OrvelGameBoard& gameBoard, Vec2Int positionOnBoard,
                                            int solutionValue) const {
    std::vector<FlowConnection> current;
    std::vector<FlowConnection> target;
    PrepareConnections(HintSystemDetail::CellElements(gameBoard, positionOnBoard), current, target, solutionValue);
    // Needed because the search below starts at one turn and cannot answer zero for a cell that
    // already fits.
    if (HintRules::CheckIfAllRotationsAreCorrect(current, target)) {
        return 0;
    }
    return HintRules::FindNumOfRequiredRotations(current, target);
}

// Returns false without touching the board when the cell is already correct, which lets the caller
// try the next one.
bool HintSystem::ProcessLevelSolution(const OrvelGameBoard& gameBoard, Vec2Int positionOnBoard, int solutionValue) {
    const std::vector<OrvelGameBoardElement*> elements = HintSystemDetail::CellElements(gameBoard, positionOnBoard);
    std::vector<FlowConnection> current;
    std::vector<FlowConnection> target;
    PrepareConnections(elements, current, target, solutionValue);
    if (HintRules::CheckIfAllRotationsAreCorrect(current, target)) {
        return false;
    }
    // This turns the local list and not the board; the pieces themselves are turned in the loop
    // below.
    const int turns = HintRules::FindNumOfRequiredRotations(current, target);
    const OrvelGameController* controller = HintSystemDetail::ActiveController();
    if (VFXController* effects = controller != nullptr ? controller->GetVFXController() : nullptr) {
        const Engine::Vec3 at =
            orvelManager != nullptr ? orvelManager->GetPipePosition(positionOnBoard) : Engine::Vec3{0, 0, 0};
        effects->SpawnVFX(at, EVFXType::HintUsed);
    }
    for (OrvelGameBoardElement* element : elements) {
        for (int i = 0; i < turns; ++i) {
            element->RotateClockwise(false);
        }
    }
    return true;
}

// One call acts on at most one cell: the first in index order that has a solution and is not yet
// correct.
void HintSystem::SetSingleProperPipe() {
    const OrvelGameBoard* gameBoard = ActiveBoard();
    if (gameBoard == nullptr || orvelManager == nullptr) {
        return;
    }
    // A copy, so that turning a piece cannot change the list during the walk.
    const std::vector<int> solutions = orvelManager->LevelSolutions();
    for (int i = 0; i < static_cast<int>(solutions.size()); ++i) {
        if (solutions[static_cast<size_t>(i)] >= 0 &&
            ProcessLevelSolution(*gameBoard, CellOfIndex(i), solutions[static_cast<size_t>(i)])) {
            return;
        }
    }
}

void HintSystem::SetAllOrvelCorrectPositions() {
    if (orvelManager == nullptr) {
        return;
    }
    orvelManager->SetBoard(ActiveBoard());
    orvelManager->AutoSolveLevelDelayed();
}

// Zero is also the answer when no board or level is at hand.
int HintSystem::GetMovesRequiredToCompleteLevel() {
    const OrvelGameBoard* gameBoard = ActiveBoard();
    if (gameBoard == nullptr || orvelManager == nullptr) {
        return 0;
    }
    return GetMovesRequiredToCompleteLevel(*orvelManager, *gameBoard);
}

// Adds up quarter turns over the cells whose solution is not negative, without turning a piece:
// cells that need 0, 1 and 3 make 4 moves.
int HintSystem::GetMovesRequiredToCompleteLevel(const OrvelManager& manager, const OrvelGameBoard& gameBoard) const {
    int moves = 0;
    const std::vector<int>& solutions = manager.LevelSolutions();
    for (int i = 0; i < static_cast<int>(solutions.size()); ++i) {
        if (solutions[static_cast<size_t>(i)] >= 0) {
            moves += GetElementRotationsRequired(gameBoard, CellOfIndex(i), solutions[static_cast<size_t>(i)]);
        }
    }
    return moves;
}

void HintSystem::SetHintPack(int levelIndex) {
    if (const OrvelGameController* controller = HintSystemDetail::ActiveController()) {
        orvelManager = controller->LoadedLevel();
    }
    // Cleared first, so that a level without a hint asset does not keep the last level's pack.
    hintPack.reset();
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    // The asset is checked for existence and not read; the pack made here holds no definitions
    // until SetHints is called on it.
    if (services != nullptr && services->Paths != nullptr && services->Paths->Exists(Hint::AssetPath(levelIndex))) {
        hintPack.emplace();
    }
}

} // namespace Orvel
