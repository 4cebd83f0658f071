/*
 * Keeps handles to the board elements found under its own object and uses them to answer lookups,
 * relay events and apply the stored solution. FetchAllOrvel fills the lists and then measures the
 * board; later calls go through OrvelInLevel or its sibling queries, which pass over elements that
 * no longer exist. Between BindPipeEvents and UnBindPipeEvents, fills and teleports flow from the
 * elements to the two public relays, and taps to HandlePipeRotated. The solving methods share
 * levelSolutions, board and hintSystem, and do nothing while either pointer is null.
 */
#include "puzzle/registry/OrvelManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/values/BigInt.h"
#include "platform/log/Log.h"
#include "progression/achievements/EAchivement.h"
#include "progression/player/EPlayerStatisticType.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/pieces/BoardElement_Valve.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void OrvelManager::DescribeFields(Engine::Fields& fields) {
    fields.Optional("spriteMaskActiveDuration", spriteMaskActiveDuration);
    fields.Optional("gasLeakDelay", gasLeakDelay);
    fields.Optional("bubbleEffectDelay", bubbleEffectDelay);
    fields.Optional("rotateDelay", rotateDelay);
}

void OrvelManager::FetchAllOrvel() {
    orvelInLevel.clear();
    valves.clear();
    std::vector<OrvelGameBoardElement*> found;
    GetObject().GetComponentsInChildren(found);
    for (OrvelGameBoardElement* element : found) {
        orvelInLevel.emplace_back(element);
        // A valve goes into both lists, so loops over all elements meet it too.
        if (auto* valve = dynamic_cast<BoardElement_Valve*>(element)) {
            valves.emplace_back(valve);
        }
    }
    // This has to come after the loop, because the bounds are measured from the handles just
    // collected.
    SetBoardResolutionInfo();
}

// Each call builds a new list of raw pointers. Unlike the handles, these do not notice when an
// element goes away, so use them at once and do not store them.
std::vector<OrvelGameBoardElement*> OrvelManager::OrvelInLevel() const {
    std::vector<OrvelGameBoardElement*> live;
    for (const auto& element : orvelInLevel) {
        if (OrvelGameBoardElement* alive = element.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

bool OrvelManager::HasOrvelInLevel() const {
    return std::any_of(orvelInLevel.begin(), orvelInLevel.end(),
                       [](const Engine::Handle<OrvelGameBoardElement>& element) { return element.Get() != nullptr; });
}

int OrvelManager::OrvelInLevelCount() const {
    return static_cast<int>(
        std::count_if(orvelInLevel.begin(), orvelInLevel.end(),
                      [](const Engine::Handle<OrvelGameBoardElement>& element) { return element.Get() != nullptr; }));
}

OrvelGameBoardElement* OrvelManager::OrvelInLevelAt(int index) const {
    for (const auto& element : orvelInLevel) {
        // The index is lowered only for live elements, because the null test comes first. With a
        // live, a gone and another live element, index 1 gives the third entry. A negative index
        // or one past the live count ends in nullptr.
        if (OrvelGameBoardElement* alive = element.Get(); alive != nullptr && index-- == 0) {
            return alive;
        }
    }
    return nullptr;
}

std::vector<BoardElement_Valve*> OrvelManager::Valves() const {
    std::vector<BoardElement_Valve*> live;
    for (const auto& valve : valves) {
        if (BoardElement_Valve* alive = valve.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

void OrvelManager::GenerateAutomaticPositionForAllOrvel() {
    for (OrvelGameBoardElement* element : OrvelInLevel()) {
        element->GenerateAutomaticPosition();
    }
}

// Measures the board from the cells in use. The sets drop duplicates, so the resolution counts
// distinct columns and rows: pieces in columns 2, 3 and 5 give a width of 3 and a middle of 1.5,
// while the corners keep the cell numbers 2 and 5.
void OrvelManager::SetBoardResolutionInfo() {
    boardResolution = {0, 0};
    boardMidPoint = {0, 0};
    std::set<int> columns;
    std::set<int> rows;
    for (const OrvelGameBoardElement* element : OrvelInLevel()) {
        columns.insert(element->MyPos().x);
        rows.insert(element->MyPos().y);
    }
    if (columns.empty()) {
        // A registry without elements spans nothing.
        botLeftPos = topRightPos = {0, 0};
        return;
    }
    boardResolution = {static_cast<int>(columns.size()), static_cast<int>(rows.size())};
    // A std::set is sorted, so its first entry is the lowest column or row and its last the
    // highest.
    botLeftPos = {static_cast<float>(*columns.begin()), static_cast<float>(*rows.begin())};
    topRightPos = {static_cast<float>(*columns.rbegin()), static_cast<float>(*rows.rbegin())};
    boardMidPoint = {boardResolution.x * 0.5f, boardResolution.y * 0.5f};
}

void OrvelManager::ClearPipeManager() {
    // A skip still under way would go on turning the next level's pieces by this level's solution.
    StopAllRoutines();
    orvelInLevel.clear();
    valves.clear();
    OnFluidTeleported.RemoveAllListeners();
    OnPipeFilled.RemoveAllListeners();
}

void OrvelManager::BindPipeEvents() {
    for (OrvelGameBoardElement* element : OrvelInLevel()) {
        element->OnFill.AddListener(OnPipeFilled.InvokeCallback());
        element->OnTeleport.AddListener(OnFluidTeleported.InvokeCallback());
        element->OnPipeStatisticTap.AddListener({this, &OrvelManager::HandlePipeRotated});
    }
}

// Undoes BindPipeEvents with the same three callbacks. Call it before ClearPipeManager, since
// afterwards the list is empty and this loop reaches no element.
void OrvelManager::UnBindPipeEvents() {
    for (OrvelGameBoardElement* element : OrvelInLevel()) {
        element->OnFill.RemoveListener(OnPipeFilled.InvokeCallback());
        element->OnTeleport.RemoveListener(OnFluidTeleported.InvokeCallback());
        element->OnPipeStatisticTap.RemoveListener({this, &OrvelManager::HandlePipeRotated});
    }
}

void OrvelManager::HandlePipeRotated(EPipeType pipe) {
    // Only curved tiles are counted, and without an app instance there is no profile or
    // achievement manager to write to.
    if (pipe != EPipeType::Curved || !OrvelApp::HasInstance()) {
        return;
    }
    OrvelApp& app = OrvelApp::Instance();
    app.GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::TapCurvedOrvel, Engine::BigInt(1));
    app.GetAchievementManager().TryUpdateAchievement(EAchivement::TapCurvedOrvel, 1);
}

OrvelGameBoardElement* OrvelManager::GetPipeOnPosition(Vec2Int cell) const {
    for (OrvelGameBoardElement* element : OrvelInLevel()) {
        if (element->MyPos() == cell) {
            return element;
        }
    }
    return nullptr;
}

// Compares whole units on all three axes, depth included, so 2.4 and 2.9 match but 2.9 and 3.0 do
// not. Rounding down also keeps -0.5 apart from 0.5, where cutting off the fraction would join
// them.
OrvelGameBoardElement* OrvelManager::GetPipeOnPosition(Engine::Vec3 point) const {
    for (OrvelGameBoardElement* element : OrvelInLevel()) {
        const Engine::Vec3 at = element->GetObject().WorldPosition();
        if (std::floor(at.x) == std::floor(point.x) && std::floor(at.y) == std::floor(point.y) &&
            std::floor(at.z) == std::floor(point.z)) {
            return element;
        }
    }
    return nullptr;
}

// An empty cell yields the zero vector, which a caller cannot tell from a piece standing at the
// origin.
Engine::Vec3 OrvelManager::GetPipePosition(Vec2Int cell) const {
    const OrvelGameBoardElement* element = GetPipeOnPosition(cell);
    return element != nullptr ? element->GetObject().WorldPosition() : Engine::Vec3{0, 0, 0};
}

std::string OrvelManager::GetLevelName() const {
    return GetObject().Name();
}

const OrvelGameBoard* OrvelManager::ActiveBoard() const {
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    return controller != nullptr ? controller->GetOrvelGameBoard().get() : board;
}

void OrvelManager::AutoSolveLevelDelayed() {
    StartRoutine(SkipLevelWithDelay());
}

Engine::Routine OrvelManager::SkipLevelWithDelay() {
    // The result is stored in the member, so later calls to AutoSolveLevelImmediate and
    // SetCorrectSolution work on this board as well.
    board = ActiveBoard();
    for (std::size_t i = 0; i < levelSolutions.size(); ++i) {
        // Negative entries ask for no turn and cost no waiting time. The pointers are tested on
        // every pass because they can be replaced during the wait below.
        if (levelSolutions[i] < 0 || board == nullptr || hintSystem == nullptr) {
            continue;
        }
        hintSystem->ProcessLevelSolution(*board, CellOfIndex(static_cast<int>(i)), levelSolutions[i]);
        // The pause follows only the cells that were handled: 20 such entries at a rotateDelay of
        // 0.1 take about two seconds.
        co_await Engine::Wait::Seconds(rotateDelay);
    }
}

// Handles every cell within one call, on the board that was last stored; it does not ask the
// active controller for one.
void OrvelManager::AutoSolveLevelImmediate() {
    for (std::size_t i = 0; i < levelSolutions.size(); ++i) {
        if (levelSolutions[i] >= 0 && board != nullptr && hintSystem != nullptr) {
            hintSystem->ProcessLevelSolution(*board, CellOfIndex(static_cast<int>(i)), levelSolutions[i]);
        }
    }
}

void OrvelManager::SetCorrectSolution(int index) {
    // The index is a cell index into levelSolutions. One outside the array is ignored, which also
    // covers a level whose solution has not been set.
    if (index >= 0 && index < static_cast<int>(levelSolutions.size()) && board != nullptr && hintSystem != nullptr) {
        hintSystem->ProcessLevelSolution(*board, CellOfIndex(index), levelSolutions[static_cast<std::size_t>(index)]);
    }
}

void OrvelManager::SetPipeTypes() {
    pipeTypesInLevel.clear();
    for (const OrvelGameBoardElement* element : OrvelInLevel()) {
        // Dereferencing makes typeid report the element's actual class, not the base class. The
        // text of name() depends on the compiler, so compare it only within one build.
        const std::string name = typeid(*element).name();
        if (std::ranges::find(pipeTypesInLevel, name) == pipeTypesInLevel.end()) {
            pipeTypesInLevel.push_back(name);
        }
    }
    Log::Error("Detected {} pipe types", pipeTypesInLevel.size());
}

} // namespace Orvel
