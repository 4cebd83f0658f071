/*
 * Sets up a small game scene for tests and builds pieces in it, from code or from templates. The
 * constructor wires paths, components, services, sprites and fluids before it creates the
 * controller and the board, and the destructor takes them down in a fixed order. The builder
 * methods share one pattern: create an object at a cell, configure its element, then hand it to
 * Place, which enters it on the board. Nothing moves until Frames steps the runtime.
 */
#include "game/puzzle/PieceStage.h"

#include <filesystem>

#include "engine/EngineComponents.h"
#include "engine/core/Object.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "toolkit/ToolkitComponents.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel::PuzzleTesting {

// m_Statics is the stage's first member, so it is destroyed last, and the toolkit's statics are
// reset only after the runtime, the loader and the store are gone.
PieceStage::StaticsReset::~StaticsReset() {
    ZarnTools::ResetStatics();
}

PieceStage::PieceStage(Platform::Gpu* gpu) : m_Loader(m_Runtime, m_Registry, m_Paths) {
    const std::filesystem::path data(ORVEL_TEST_DATA);
    m_Paths.AddRoot(data / ".." / ".." / "assets");
    m_Paths.AddRoot(std::filesystem::path(ORVEL_TEST_SPRITES).parent_path());
    // The save manager is shared by the whole process, so it is pointed at this stage's in-memory
    // store here and detached from it in the destructor.
    ZarnTools::SaveManager::Get().SetStore(&m_Store);
    Engine::RegisterEngineComponents(m_Registry);
    ZarnTools::RegisterToolkitComponents(m_Registry);
    RegisterPuzzleComponents(m_Registry);
    m_Runtime.SetService<Engine::DataLoader>(&m_Loader);
    m_Services.Loader = &m_Loader;
    m_Services.Paths = &m_Paths;
    m_Runtime.AddSystem(m_Services);

    // Without a GPU the renderer runs on the null one, and the atlas settings below turn off
    // pixels and mipmaps; sprites can still be found by name.
    m_Renderer = std::make_unique<Engine::Renderer>(m_Runtime, gpu != nullptr ? *gpu : m_NullGpu);
    Engine::SpriteAtlasSettings settings;
    settings.pixels = gpu != nullptr;
    settings.mipmaps = gpu != nullptr;
    settings.cacheFolder = std::filesystem::path(ORVEL_TEST_SPRITES).parent_path().parent_path() / "test-atlas-cache";
    m_Sprites = std::make_unique<Engine::SpriteAtlasLibrary>(settings);
    m_Sprites->Load(m_Paths, *m_Renderer);
    m_Runtime.SetService<Engine::SpriteLibrary>(m_Sprites.get());

    m_Fluids = FluidDefinitions::Load(m_Paths, "GameData/FluidDefinitions.json");
    Engine::Object& scene = m_Runtime.CreateObject("Controller");
    m_Controller = &scene.AddComponent<RecordingController>();
    m_Controller->EnableInput();
    m_Controller->SetGameId(1);
    Board().InitBoard({BOARD_COLUMNS, BOARD_ROWS}, false);
    m_Level = &m_Runtime.CreateObject("Level");
}

PieceStage::~PieceStage() {
    // Objects go first, while the sprite library, the renderer and the services they may use still
    // exist. The sprite service is unset before its library is freed, and the library goes before
    // the renderer it was loaded with.
    m_Runtime.DestroyAllScenes();
    m_Runtime.SetService<Engine::SpriteLibrary>(nullptr);
    m_Sprites.reset();
    m_Renderer.reset();
    m_Runtime.RemoveSystem(m_Services);
    ZarnTools::SaveManager::Get().SetStore(nullptr);
}

void PieceStage::CheckAssets() {
    m_Loader.SetAssetCheck([this](Engine::AssetKind kind, std::string_view name) {
        switch (kind) {
        case Engine::AssetKind::Sprite:
            return m_Sprites->Find(name) != nullptr;
        case Engine::AssetKind::Template:
            return m_Loader.HasTemplate(name);
        default:
            // Kinds other than sprites and templates pass unchecked.
            return true;
        }
    });
}

Engine::Object& PieceStage::CellObject(std::string_view name, Vec2Int cell) {
    Engine::Object& object = m_Runtime.CreateObject(std::string(name), m_Level);
    object.SetLocalPosition({CellCentre(cell.x), CellCentre(cell.y), 0});
    return object;
}

// Turns and cell are read from the object's transform, so position, rotation and the element's
// sides must be set before this call. Register comes last because it enters the element at the
// cell worked out just before.
void PieceStage::Place(OrvelGameBoardElement& element) {
    element.SetBoard(m_Controller->GetOrvelGameBoard());
    element.SetController(m_Controller);
    element.ApplyInitRotation();
    element.GenerateAutomaticPosition();
    element.Register();
}

BoardElement_Valve& PieceStage::Valve(Vec2Int cell, FluidType fluid, std::vector<FlowDirEnum> sides) {
    auto& valve = CellObject("Valve", cell).AddComponent<BoardElement_Valve>();
    valve.SetFluidDefinitions(m_Fluids);
    valve.SetFlowStartDirections(std::move(sides));
    valve.SetTargetFluid(fluid);
    Place(valve);
    return valve;
}

BoardElement_Pipe& PieceStage::Pipe(Vec2Int cell, std::vector<std::pair<FlowDirEnum, FlowDirEnum>> passages,
                                    bool withRoot) {
    Engine::Object& object = CellObject("Pipe", cell);
    auto& pipe = object.AddComponent<BoardElement_Pipe>();
    std::vector<BoardElement_Pipe::FlowPair> pairs;
    for (const auto& [a, b] : passages) {
        // Each passage becomes two pairs, one per direction: {WEST, EAST} gives west to east and
        // east to west. The third field, the sprite mask, stays empty, so tiles built here fill
        // without one.
        pairs.push_back({a, b, {}});
        pairs.push_back({b, a, {}});
    }
    pipe.SetFlowPairs(std::move(pairs));
    pipe.SetFluidDefinitions(m_Fluids);
    if (withRoot) {
        pipe.SetRoot(&m_Runtime.CreateObject("Visual", &object));
    }
    Place(pipe);
    pipe.RefreshTargetRotation();
    return pipe;
}

BoardElement_PipeExit& PieceStage::Exit(Vec2Int cell, FluidType fluid, std::vector<FlowDirEnum> sides) {
    auto& exit = CellObject("Exit", cell).AddComponent<BoardElement_PipeExit>();
    exit.SetFluidDefinitions(m_Fluids);
    exit.SetFlowEntryDirections(std::move(sides));
    exit.SetTargetFluid(fluid);
    Place(exit);
    return exit;
}

std::pair<BoardElement_Teleporter*, BoardElement_Teleporter*>
PieceStage::Teleporters(Vec2Int a, std::vector<FlowDirEnum> aSides, Vec2Int b, std::vector<FlowDirEnum> bSides) {
    auto& first = CellObject("TeleporterA", a).AddComponent<BoardElement_Teleporter>();
    auto& second = CellObject("TeleporterB", b).AddComponent<BoardElement_Teleporter>();
    first.SetFlowStartDirections(std::move(aSides));
    second.SetFlowStartDirections(std::move(bSides));
    // Each teleporter needs a pointer to the other, so both exist before they are linked, and both
    // are linked before either is on the board.
    first.SetConnectedTeleporter(&second);
    second.SetConnectedTeleporter(&first);
    Place(first);
    Place(second);
    return {&first, &second};
}

// The kind must name a template whose root object carries a PipePoolHolder. The piece type comes
// from that holder, not from the name, and Initialize receives the position and angle before Place
// reads them from the parts.
Engine::Object& PieceStage::Piece(std::string_view kind, Vec2Int cell, float angle, FluidType fluid) {
    Engine::Object* object = m_Loader.Instantiate("Prefabs/Pieces/" + std::string(kind), m_Level);
    auto& holder = *object->GetComponent<PipePoolHolder>();
    PipeInfo info;
    info.PipeType = holder.PipeTypeHolder();
    info.AcceptedFluid = fluid;
    info.PipeXPosition = CellCentre(cell.x);
    info.PipeYPosition = CellCentre(cell.y);
    info.PipeZRotation = angle;
    holder.Initialize(info, *m_Level);
    for (const auto& element : holder.BoardElements()) {
        Place(*element);
    }
    return *object;
}

void PieceStage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Runtime.Step(FRAME);
    }
}

} // namespace Orvel::PuzzleTesting
