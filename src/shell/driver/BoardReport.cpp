/*
 * Builds a JSON snapshot of the current level: counters and state flags first, then one entry for
 * each cell that holds a registered element. DescribeBoard looks up the cell's solution, projects
 * its position through the render camera and asks StandingTurns how far the piece is turned.
 * Without a level or a board the object still has its other keys, with an empty "cells" list.
 */
#include "shell/driver/BoardReport.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintRules.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"

namespace Orvel {
namespace BoardReportDetail {

std::string_view ModeName(EGameMode mode) {
    for (const auto& [name, value] : Engine::EnumNames<EGameMode>::Names) {
        if (value == mode) {
            return name;
        }
    }
    return "Any";
}

/// The quarter turns clockwise from the unturned piece at which the cell now stands.
int StandingTurns(const OrvelGameController& controller, const OrvelGameBoard& board, Vec2Int cell, int solution,
                  const OrvelGameBoardElement& element) {
    const HintSystem* hints = controller.GetHintSystem();
    if (solution >= 0 && hints != nullptr) {
        if (const int needed = hints->GetElementRotationsRequired(board, cell, solution); needed >= 0) {
            // The turns done are the solution less the turns still needed, wrapped into 0 to 3.
            // With solution 1 and 3 turns needed, -2 % 4 is -2 in C++, and adding 4 before the
            // second modulo gives 2.
            return ((solution - needed) % 4 + 4) % 4;
        }
    }
    // With no solution or no answer from the hints, the turns are read from the rotation of the
    // root object, or of the element's own object when it has no root.
    const Engine::Object* turning = element.Root() != nullptr ? element.Root() : &element.GetObject();
    return HintRules::GetRotationsNum(turning->WorldRotation());
}

} // namespace BoardReportDetail

std::string DescribeBoard(const OrvelGameController& controller) {
    using namespace BoardReportDetail;
    const OrvelManager* level = controller.LoadedLevel();
    const OrvelGameBoard* board = controller.GetOrvelGameBoard().get();
    const Engine::Camera* camera = controller.RenderCamera();
    // Without a board both "input" and "won" are false. A board with no exits is not reported as
    // won, even if its victory check passes.
    nlohmann::json out{{"mode", ModeName(controller.GetGameMode())},
                       {"level", controller.CurrentLevel},
                       {"stage", controller.CurrentStage},
                       {"taps", controller.PipeTapCounter},
                       {"target", controller.OrvelTapTarget},
                       {"input", !controller.BlockInput && board != nullptr && !board->CheckVictoryCondition()},
                       {"won", board != nullptr && board->ExitCount() > 0 && board->CheckVictoryCondition()}};
    nlohmann::json cells = nlohmann::json::array();
    if (level != nullptr && board != nullptr) {
        const std::vector<int>& solutions = level->LevelSolutions();
        std::set<std::pair<int, int>> seen;
        for (const OrvelGameBoardElement* element : level->OrvelInLevel()) {
            const Vec2Int cell = element->MyPos();
            // Registration is tested first, so an unregistered element does not claim its cell;
            // after that the first element found in a cell stands for it.
            if (!element->IsRegistered() || !seen.insert({cell.x, cell.y}).second) {
                continue;
            }
            const int index = CellIndex(cell);
            // -1 marks a cell outside the solution list, and makes StandingTurns use the rotation
            // instead.
            const int solution =
                index >= 0 && index < static_cast<int>(solutions.size()) ? solutions[static_cast<size_t>(index)] : -1;
            const Engine::Vec2 at =
                camera != nullptr ? camera->WorldToScreen(level->GetPipePosition(cell).XY()) : Engine::Vec2{};
            const auto* fillable = dynamic_cast<const IFillable*>(element);
            cells.push_back({{"col", cell.x},
                             {"row", cell.y},
                             {"x", static_cast<int>(std::lround(at.x))},
                             {"y", static_cast<int>(std::lround(at.y))},
                             {"type", static_cast<int>(element->PipeType())},
                             {"turns", StandingTurns(controller, *board, cell, solution, *element)},
                             {"solution", solution},
                             {"filled", fillable != nullptr && fillable->IsFilled()}});
        }
    }
    out["cells"] = std::move(cells);
    return out.dump();
}

} // namespace Orvel
