#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataLoader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "platform/gpu/NullGpu.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/BoardElement_PipeExit.h"
#include "puzzle/pieces/BoardElement_Teleporter.h"
#include "puzzle/pieces/BoardElement_Valve.h"
#include "puzzle/pieces/FluidDefinitions.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel::PuzzleTesting {

constexpr float FRAME = 1.0f / 60;

/// A controller that records the victory tests the exits ask for.
class RecordingController final : public OrvelGameController {
public:
    int victoryTests = 0;
    int completions = 0;
    void CheckVictoryCondition() override {
        ++victoryTests;
        OrvelGameController::CheckVictoryCondition();
    }

protected:
    void PraiseMessageCompleteLevel() override { ++completions; }
};

/// A game scene in small: the shipped assets and sprites (names only), the puzzle's components, a controller with
/// its 8 by 12 board, and pieces built in code or from their templates at a cell.
class PieceStage {
public:
    explicit PieceStage(Platform::Gpu* gpu = nullptr);
    ~PieceStage();
    PieceStage(const PieceStage&) = delete;
    PieceStage& operator=(const PieceStage&) = delete;

    Engine::Runtime& Runtime() { return m_Runtime; }
    Engine::DataLoader& Loader() { return m_Loader; }
    Engine::SpriteAtlasLibrary& Sprites() { return *m_Sprites; }
    RecordingController& Controller() { return *m_Controller; }
    OrvelGameBoard& Board() { return *m_Controller->GetOrvelGameBoard(); }
    const std::shared_ptr<const FluidDefinitions>& Fluids() const { return m_Fluids; }

    /// Checks that data names only sprites and templates that exist.
    void CheckAssets();

    BoardElement_Valve& Valve(Vec2Int cell, FluidType fluid, std::vector<FlowDirEnum> sides);
    /// A pipe tile whose pairs each lead both ways between the two sides given.
    BoardElement_Pipe& Pipe(Vec2Int cell, std::vector<std::pair<FlowDirEnum, FlowDirEnum>> passages,
                            bool withRoot = true);
    BoardElement_PipeExit& Exit(Vec2Int cell, FluidType fluid, std::vector<FlowDirEnum> sides);
    /// Two teleporters, paired.
    std::pair<BoardElement_Teleporter*, BoardElement_Teleporter*>
    Teleporters(Vec2Int a, std::vector<FlowDirEnum> aSides, Vec2Int b, std::vector<FlowDirEnum> bSides);
    /// A piece from its template, placed at a cell with a level angle, registered as the controller does it.
    Engine::Object& Piece(std::string_view kind, Vec2Int cell, float angle = 0, FluidType fluid = FluidType::NONE);

    /// Registers an element on the board at the cell its object stands on.
    void Place(OrvelGameBoardElement& element);
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

private:
    Engine::Object& CellObject(std::string_view name, Vec2Int cell);

    struct StaticsReset {
        ~StaticsReset();
    } m_Statics;
    Platform::MemoryPreferenceStore m_Store;
    Engine::AssetPaths m_Paths;
    Engine::ComponentRegistry m_Registry;
    Platform::NullGpu m_NullGpu;
    Engine::Runtime m_Runtime;
    Engine::DataLoader m_Loader;
    ZarnTools::ToolkitServices m_Services;
    std::unique_ptr<Engine::Renderer> m_Renderer;
    std::unique_ptr<Engine::SpriteAtlasLibrary> m_Sprites;
    std::shared_ptr<const FluidDefinitions> m_Fluids;
    RecordingController* m_Controller = nullptr;
    Engine::Object* m_Level = nullptr;
};

} // namespace Orvel::PuzzleTesting
