#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "puzzle/board/PuzzleTypes.h"
#include "toolkit/events/Event.h"
#include "toolkit/timer/Timer.h"

namespace Orvel {

class BoardElement_Valve;
class HintSystem;
class OrvelGameBoard;
class OrvelGameBoardElement;

/// The registry of one level's pieces, on the root object under which the assembly places them: it lists the
/// elements and valves, keeps the solution, relays the pieces' fill and teleport events, counts taps on curved
/// tiles, runs the skip's delayed solve and plays the ambient effects on filled tiles.
class OrvelManager final : public Engine::Component {
public:
    ZarnTools::Event<FluidType> OnFluidTeleported;
    ZarnTools::Event<EPipeType> OnPipeFilled;

    void DescribeFields(Engine::Fields& fields) override;

    // Registration
    void FetchAllOrvel();
    void GenerateAutomaticPositionForAllOrvel();
    void SetBoardResolutionInfo();
    /// Empties the lists, drops every listener of the relays and ends a skip still under way.
    void ClearPipeManager();
    template <class T> std::vector<T*> GetAllOrvelType() const {
        std::vector<T*> found;
        for (OrvelGameBoardElement* element : OrvelInLevel()) {
            if (T* typed = dynamic_cast<T*>(element)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Events
    void BindPipeEvents();
    void UnBindPipeEvents();
    void HandlePipeRotated(EPipeType pipe);

    // Lookups
    OrvelGameBoardElement* GetPipeOnPosition(Vec2Int cell) const;
    OrvelGameBoardElement* GetPipeOnPosition(Engine::Vec3 point) const;
    Engine::Vec3 GetPipePosition(Vec2Int cell) const;
    std::string GetLevelName() const;

    // Solutions and the skip
    void SetLevelSolutions(std::vector<int> solutions) { levelSolutions = std::move(solutions); }
    void SetMinMovesRequiredToCompleteLevel(int moves) { minMovesRequired = moves; }
    void SetSolutionsCount(int count) { solutionsCount = count; }
    const std::vector<int>& LevelSolutions() const { return levelSolutions; }
    void AutoSolveLevelDelayed();
    void AutoSolveLevelImmediate();
    void SetCorrectSolution(int index);
    void SetHintSystem(HintSystem* hints) { hintSystem = hints; }
    void SetBoard(const OrvelGameBoard* newBoard) { board = newBoard; }

    // Effects
    void PlayRandomGasLeakParticle();
    void PlayRandomBubbleParticle();
    int GetRandomPipeIndex() const;
    Engine::Vec3 GetGasLeakPosition(int randomPipeIndex) const;
    Engine::Vec3 GetPipePosition(int randomPipeIndex) const;
    void FullfillAllOrvel();
    void SetPipeTypes();

    /// The registered elements and valves that still exist, in registration order.
    std::vector<OrvelGameBoardElement*> OrvelInLevel() const;
    /// Whether any registered element still exists, how many do, and the one at a place among them: asked by the
    /// ambient effects every frame, so they build no list.
    bool HasOrvelInLevel() const;
    int OrvelInLevelCount() const;
    OrvelGameBoardElement* OrvelInLevelAt(int index) const;
    std::vector<BoardElement_Valve*> Valves() const;
    Vec2Int BoardResolution() const { return boardResolution; }
    Engine::Vec2 BoardMidPoint() const { return boardMidPoint; }
    Engine::Vec3 TopRightPos() const { return {topRightPos.x, topRightPos.y, 0}; }
    Engine::Vec3 BottomLeftPos() const { return {botLeftPos.x, botLeftPos.y, 0}; }
    int MinMovesRequired() const { return minMovesRequired; }
    int SolutionsCount() const { return solutionsCount; }
    std::size_t PipeTypesCount() const { return pipeTypesInLevel.size(); }
    const std::vector<std::string>& GetPipeTypes() const { return pipeTypesInLevel; }

    float spriteMaskActiveDuration = 2;
    float gasLeakDelay = 3;
    float bubbleEffectDelay = 3;
    float rotateDelay = 0.1f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Routine SkipLevelWithDelay();
    /// The board of the active game's controller, or the one set last when there is no active game.
    const OrvelGameBoard* ActiveBoard() const;

    // The registry does not own its elements: they belong to the piece objects placed under it.
    std::vector<Engine::Handle<OrvelGameBoardElement>> orvelInLevel;
    std::vector<Engine::Handle<BoardElement_Valve>> valves;
    Vec2Int boardResolution{0, 0};
    Engine::Vec2 boardMidPoint{0, 0};
    Engine::Vec2 topRightPos{0, 0};
    Engine::Vec2 botLeftPos{0, 0};
    std::vector<std::string> pipeTypesInLevel;
    int solutionsCount = 0;
    std::vector<int> levelSolutions;
    std::unique_ptr<ZarnTools::Timer> gasLeakTimer;
    std::unique_ptr<ZarnTools::Timer> bubbleTimer;
    HintSystem* hintSystem = nullptr;
    const OrvelGameBoard* board = nullptr;
    int minMovesRequired = 0;
};

} // namespace Orvel
