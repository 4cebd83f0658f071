/*
 * Takes a level from its record to open play and clears it away again. StartNewGame moves the old
 * pieces under the previous level's root, assembles and registers the new ones under the loaded
 * level's root, and then hands over to the camera, whose callbacks lead through StartNewOrvelGame
 * to OnAfterCameraZoomInAnimation, where fluid and input start. The two roots let both boards
 * stand in the scene during the move. Initialize must run before the first StartNewGame, since it
 * creates the hint system and binds the events.
 */
#include "puzzle/controllers/OrvelGameController.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"
#include "progression/achievements/EAchivement.h"
#include "progression/player/EPlayerStatisticType.h"
#include "puzzle/assembly/LevelAssembly.h"
#include "puzzle/assembly/PipePooler.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/pieces/BoardElement_Valve.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "puzzle/registry/OrvelManager.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationStateId.h"
#include "shell/games/OrvelGame.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "toolkit/input/InputManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

OrvelGameController::OrvelGameController()
    : m_OrvelGameBoard(std::make_shared<OrvelGameBoard>()),
      m_MessagePraiseManager(std::make_unique<MessagePraiseManager>()) {
}

// Defined here because the header only forward-declares HintSystem and MessagePraiseManager, and
// the unique_ptr members need the complete types to delete them.
OrvelGameController::~OrvelGameController() = default;

void OrvelGameController::DescribeFields(Engine::Fields& fields) {
    GameController::DescribeFields(fields);
    fields.Optional("VfxController", m_VfxController);
    fields.Optional("PipePooler", m_PipePooler);
    fields.Optional("OrvelLevelLoader", m_OrvelLevelLoader);
    fields.Optional("AnimFlowController", m_AnimFlowController);
    fields.Optional("FluidSpriteMask", m_FluidSpriteMask);
    fields.Optional("LoadedLevel", m_LoadedLevel);
    fields.Optional("PreviousLevel", m_PreviousLevel);
}

// One tap goes to three counts: the level's own, which StartNewGame sets back to 0, the player's
// statistics, and the achievement.
void OrvelGameController::IncreasePipeTapCounter() {
    ++PipeTapCounter;
    OrvelApp& app = OrvelApp::Instance();
    app.GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::TapsCount, Engine::BigInt(1));
    app.GetAchievementManager().TryUpdateAchievement(EAchivement::TapsCount, 1);
}

// Reads the minimum stored with the level's data, 0 when there is none. OrvelTapTarget is a
// separate figure, which the hint system works out on the built board.
int OrvelGameController::GetSumOfRequiredTaps() {
    OrvelLevelLoader* loader = m_OrvelLevelLoader.Get();
    const LevelData* data = loader != nullptr ? loader->GetLevelData(m_GameMode, CurrentLevel) : nullptr;
    return data != nullptr ? data->minMovesRequired : 0;
}

// A missing loader counts as having no levels left, so StartNewGame raises OnLastLevelCompleted
// instead of building from nothing.
bool OrvelGameController::HasNoLevelsLeft(const OrvelGameData& gameData) {
    OrvelLevelLoader* loader = m_OrvelLevelLoader.Get();
    return loader == nullptr || !loader->ContainsLevel(gameData.Mode, gameData.Level, gameData.Stage);
}

void OrvelGameController::OnStart() {
    Initialize();
    StartNewGame(true);
}

void OrvelGameController::Initialize() {
    // The hint system comes first: BindEvents registers its address as a listener, and both
    // registries receive the same raw pointer, which this controller owns.
    m_HintSystem = std::make_unique<HintSystem>();
    BindEvents();
    if (VFXController* effects = m_VfxController.Get()) {
        effects->Initialize(this);
    }
    if (PipePooler* pooler = m_PipePooler.Get()) {
        pooler->Initialize();
    }
    for (OrvelManager* registry : {m_LoadedLevel.Get(), m_PreviousLevel.Get()}) {
        if (registry != nullptr) {
            registry->SetHintSystem(m_HintSystem.get());
        }
    }
    // The callback holds a handle instead of `this`, so a praise message that ends after the
    // controller is gone completes nothing.
    const Engine::Handle<OrvelGameController> self(this);
    m_MessagePraiseManager->Initalize(
        [self] {
            if (OrvelGameController* controller = self.Get()) {
                controller->CompleteLevel();
            }
        },
        true);
}

void OrvelGameController::BindEvents() {
    OrvelApp& app = OrvelApp::Instance();
    app.GetGlobalGameplayCore().OnGamePause.AddListener({this, &GameController::OnGamePause});
    if (const std::shared_ptr<OrvelGame>& game = app.GetGameInstancesManager().ActiveGameInstance) {
        // The game is remembered weakly, without keeping it alive. UnBindEvents then leaves this
        // very game even if another has become the active one by that time.
        m_BoundGame = game;
        game->OnLevelLoaded.AddListener({m_HintSystem.get(), &HintSystem::SetHintPack});
        game->OnLevelLoaded.AddListener({&app.GetRateAppController(), &RateAppController::ShowRatePanel});
    }
    ZarnTools::InputManager::Instance().OnBackAction.AddListener(BackListener());
}

// Listeners are matched by object and method, so the hint system must still be the one that
// BindEvents registered; UnInitialize therefore does not release it. A game that has already gone
// needs no removal.
void OrvelGameController::UnBindEvents() {
    OrvelApp& app = OrvelApp::Instance();
    app.GetGlobalGameplayCore().OnGamePause.RemoveListener({this, &GameController::OnGamePause});
    if (const std::shared_ptr<OrvelGame> game = m_BoundGame.lock()) {
        game->OnLevelLoaded.RemoveListener({m_HintSystem.get(), &HintSystem::SetHintPack});
        game->OnLevelLoaded.RemoveListener({&app.GetRateAppController(), &RateAppController::ShowRatePanel});
    }
    m_BoundGame.reset();
    ZarnTools::InputManager::Instance().OnBackAction.RemoveListener(BackListener());
}

void OrvelGameController::HandleClosePressed() {
    if (const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance) {
        game->OnBackToMainHub.Invoke(*game);
    }
    AdsManager::Instance().ShowInterstitialAd(false);
}

void OrvelGameController::OnCreate() {
    GameController::OnCreate();
    // Every piece of a level asks for the controller as it is made; a search of the scene each time would cost
    // more than building the level.
    GetRuntime().SetService<OrvelGameController>(this);
}

void OrvelGameController::OnDestroy() {
    // The entry is cleared only while it still names this controller, so one that registered later
    // keeps its place.
    if (GetRuntime().GetService<OrvelGameController>() == this) {
        GetRuntime().SetService<OrvelGameController>(nullptr);
    }
    UnInitialize();
    GameController::OnDestroy();
}

void OrvelGameController::UnInitialize() {
    UnBindEvents();
    m_MessagePraiseManager->UnInitalize();
    if (LevelAnimationFlowController* camera = m_AnimFlowController.Get()) {
        camera->Cleanup();
    }
    // On teardown only the tutorial is cleared; the pieces are not moved to the previous level's
    // root.
    ClearOldLevel(false);
}

// Resets the level's counters, clears the old board, then builds the level that the game data
// names. It stops early without an owner or game data, past the last level, or when the record is
// refused; in these cases input is not opened here.
void OrvelGameController::StartNewGame(bool isFirstStart) {
    PipeTapCounter = 0;
    GoldCollectedOnLevel = 0;
    SetCanLevelSkip(false);
    ClearOldLevel(true);
    LevelWasFinished = false;
    m_StageCompleted = false;

    OrvelGame* owner = GameOwner();
    const auto* gameData = owner != nullptr ? owner->GameData() : nullptr;
    if (gameData == nullptr) {
        return;
    }
    // On the first start level 0 stands for a game without a won level, which plays level 1.
    OrvelGameData tested = *gameData;
    if (isFirstStart && tested.Level < 1) {
        tested.Level = 1;
    }
    if (HasNoLevelsLeft(tested)) {
        OnLastLevelCompleted.Invoke();
        return;
    }
    // The game data may move while the level starts; the start works on what it named here.
    const OrvelGameData data = *gameData;
    // InitGameMode is virtual and returns nothing, so a refusal comes back through this flag. It
    // is cleared first so that an earlier refusal cannot stop this start.
    m_RecordRefused = false;
    InitGameMode(data, isFirstStart);
    if (m_RecordRefused) {
        // The record could not be played; the game is on its way back to the hub.
        return;
    }
    InitializeNewLevelBoard(BoardDimentions);
    // The first level has no board to travel from, so it skips the move between levels and goes
    // straight to the zoom.
    if (isFirstStart) {
        StartNewOrvelGame(BoardDimentions, false);
        return;
    }
    if (OrvelManager* loaded = m_LoadedLevel.Get()) {
        // Places the root so that the board's centre lies at the start offset. With corners (0, 0,
        // 0) and (6, 8, 0) the centre is (3, 4, 0), and an offset of 916 puts the root at (913,
        // -4, 0).
        const Engine::Vec3 centre = (m_OrvelGameBoard->BottomLeftPos() + m_OrvelGameBoard->TopRightPos()) * 0.5f;
        loaded->GetObject().SetLocalPosition({m_NewLevelStartOffset() - centre.x, -centre.y, -centre.z});
    }
    StartGameAnimation();
}

// The tutorial is cleared on every call; the pieces are handed to the previous level's root only
// when `clearAll` is true. They are not destroyed here but in DestroyPreviousLevelPieces, once the
// camera has left them.
void OrvelGameController::ClearOldLevel(bool clearAll) {
    if (FlowchartsManager* flowcharts = FlowchartsManager::Instance()) {
        flowcharts->DestroyFlowchart(CurrentFlowchartName);
    }
    // Once the game state is left the dialog is the hub's tutorial's: the level's own went with the level panels,
    // and the game scene goes only after the hub has opened.
    const ServiceLinks& links = ServiceLinks::Get();
    // An unset state link counts as being outside the game, and the dialog is then left alone.
    const bool inGame = links.applicationState && links.applicationState() == StateNumber(ApplicationStateId::Game);
    if (UIManager* ui = UIManager::Existing(); ui != nullptr && inGame) {
        if (ui->GetPanel(PanelID::TutorialDialog) != nullptr) {
            ui->ClosePanel(PanelID::TutorialDialog);
        }
    }
    if (!clearAll) {
        return;
    }
    OrvelManager* loaded = m_LoadedLevel.Get();
    OrvelManager* previous = m_PreviousLevel.Get();
    if (loaded == nullptr || previous == nullptr) {
        Log::Error("Something went terribly wrong");
        return;
    }
    // The previous root takes the loaded root's place before the pieces change parent, because
    // StartNewGame later moves the loaded root to the new level's offset.
    previous->GetObject().SetWorldPosition(loaded->GetObject().WorldPosition());
    // An empty registry, as on a first start, has nothing to hand over.
    if (loaded->OrvelInLevel().empty()) {
        return;
    }
    // Events and registrations are undone while the registry still lists the elements;
    // ClearPipeManager comes after them.
    loaded->UnBindPipeEvents();
    for (OrvelGameBoardElement* element : loaded->OrvelInLevel()) {
        element->Deregister();
    }
    // The pieces go whole: each piece root, with every part under it, moves under the previous level's root.
    std::vector<Engine::Object*> pieces;
    for (std::size_t i = 0; i < loaded->GetObject().ChildCount(); ++i) {
        Engine::Object& child = loaded->GetObject().Child(i);
        if (child.GetComponent<PipePoolHolder>() != nullptr) {
            pieces.push_back(&child);
        }
    }
    for (Engine::Object* piece : pieces) {
        piece->SetParent(&previous->GetObject(), true);
    }
    loaded->ClearPipeManager();
    if (VFXController* effects = m_VfxController.Get()) {
        effects->DisableAllUsedParticles();
    }
}

void OrvelGameController::InitGameMode(const OrvelGameData& gameData, bool isFirstStart) {
    m_GameMode = gameData.Mode;
    CurrentLevel = isFirstStart && gameData.Level < 1 ? 1 : gameData.Level;
    CurrentStage = gameData.Stage;
    OrvelLevelLoader* loader = m_OrvelLevelLoader.Get();
    // Without a loader the record is a default one, and it passes through the same check. A
    // refused record returns before any piece is placed and before the game instance or the
    // analytics hear of a level start.
    const LevelDefiniton record =
        loader != nullptr ? loader->GetLevelDefiniton(m_GameMode, CurrentLevel, CurrentStage) : LevelDefiniton{};
    if (!IsPlayableRecord(record, gameData)) {
        m_RecordRefused = true;
        return;
    }
    SetupLoadedLevel(record);
    if (OrvelGame* owner = GameOwner()) {
        owner->SetLevelLoaded(gameData.Level);
    }
    OrvelApp::Instance().GetAnalytics().LogLevelStart(GameModeName(gameData.Mode), gameData.Level);
}

void OrvelGameController::SetupLoadedLevel(const LevelDefiniton& record) {
    PipePooler* pooler = m_PipePooler.Get();
    OrvelManager* loaded = m_LoadedLevel.Get();
    if (pooler == nullptr || loaded == nullptr) {
        return;
    }
    LevelAssembly::AssembleStage(*pooler, *loaded, record);
}

void OrvelGameController::InitializeNewLevelBoard(Vec2Int gameBoardDimensions) {
    // Input stays blocked from here until OnAfterCameraZoomInAnimation, so no pipe turns while the
    // board is being set up or the camera moves.
    BlockInput = true;
    OrvelManager* loaded = m_LoadedLevel.Get();
    if (loaded == nullptr) {
        return;
    }
    OnOrvelManagerSet.Invoke(*loaded);
    m_OrvelGameBoard->InitBoard(gameBoardDimensions, false);
    // Each element gets its board and controller first, then its rotation and position, and
    // registers last, when all of these are settled.
    for (OrvelGameBoardElement* element : loaded->OrvelInLevel()) {
        element->SetBoard(m_OrvelGameBoard);
        element->SetController(this);
        element->ApplyInitRotation();
        element->GenerateAutomaticPosition();
        element->Register();
    }
    loaded->SetBoardResolutionInfo();
    loaded->BindPipeEvents();
    // Taken once the pieces are registered and before the first tap, because the rating needs the
    // moves that the untouched board requires. It is 0 without a hint system.
    OrvelTapTarget = m_HintSystem ? m_HintSystem->GetMovesRequiredToCompleteLevel() : 0;
}

void OrvelGameController::StartGameAnimation() {
    LevelAnimationFlowController* camera = m_AnimFlowController.Get();
    Engine::Camera* renderCamera = RenderCamera();
    // Without a level camera or render camera the move is skipped and the level starts at once, so
    // a missing animation cannot leave the game waiting.
    if (camera == nullptr || renderCamera == nullptr) {
        StartNewOrvelGame(BoardDimentions, false);
        return;
    }
    const Engine::Handle<OrvelGameController> self(this);
    camera->PlayLevelAnimation(*renderCamera, [self] {
        if (OrvelGameController* controller = self.Get()) {
            controller->StartNewOrvelGame(BoardDimentions, false);
        }
    });
}

IGameLevelEvents* OrvelGameController::GameLevelEvents() const {
    return GameOwner();
}

// Both parameters are ignored here; they are there for overrides.
void OrvelGameController::StartNewOrvelGame(Vec2Int /*gameBoardDimensions*/, bool /*isFirstStart*/) {
    if (OrvelGame* owner = GameOwner()) {
        owner->OnLevelStart.Invoke();
    }
    // The camera has finished its move by now, so the old pieces that stayed in place during it
    // can go.
    DestroyPreviousLevelPieces();
    LevelAnimationFlowController* camera = m_AnimFlowController.Get();
    OrvelManager* loaded = m_LoadedLevel.Get();
    // Without the camera controller or the loaded level there is no zoom to wait for, so its
    // follow-up runs directly.
    if (camera == nullptr || loaded == nullptr) {
        OnAfterCameraZoomInAnimation();
        return;
    }
    const Engine::Handle<OrvelGameController> self(this);
    camera->PlayZoomInCameraToLevel(*loaded, *m_OrvelGameBoard, [self] {
        if (OrvelGameController* controller = self.Get()) {
            controller->OnAfterCameraZoomInAnimation();
        }
    });
}

void OrvelGameController::DestroyPreviousLevelPieces() {
    OrvelManager* previous = m_PreviousLevel.Get();
    if (previous == nullptr) {
        return;
    }
    // The holders are gathered before the first Destroy, so the search does not run over a
    // changing tree. Only the pieces go; the previous root stays to receive the next level's.
    std::vector<PipePoolHolder*> holders;
    previous->GetObject().GetComponentsInChildren(holders, true);
    for (PipePoolHolder* holder : holders) {
        holder->GetObject().Destroy();
    }
}

// The last step of a start, where the level becomes playable: the fluid starts first, then
// skipping and taps are allowed, and the tutorial comes last, over a running board.
void OrvelGameController::OnAfterCameraZoomInAnimation() {
    InitAllFlows();
    SetCanLevelSkip(true);
    BlockInput = false;
    TryShowTutorial();
}

void OrvelGameController::InitAllFlows() {
    if (OrvelManager* loaded = m_LoadedLevel.Get()) {
        for (BoardElement_Valve* valve : loaded->Valves()) {
            valve->InitFlow();
        }
    }
    // Raised even when no level is loaded and no valve has started.
    OnAfterInitAllFlows.Invoke(*this);
}

void OrvelGameController::TryShowTutorial() {
    // The name is kept so that CleanTutorial and ClearOldLevel can remove the same flowchart
    // later; level 12 gives "Tutorial_Level12". StartNewGame clears the old flowchart before this
    // line replaces its name.
    CurrentFlowchartName = Engine::FormatText("Tutorial_Level{0}", CurrentLevel);
    if (FlowchartsManager* flowcharts = FlowchartsManager::Instance()) {
        flowcharts->SpawnFlowchart(CurrentFlowchartName);
    }
}

void OrvelGameController::CleanTutorial() {
    if (FlowchartsManager* flowcharts = FlowchartsManager::Instance()) {
        flowcharts->DestroyFlowchart(CurrentFlowchartName);
    }
}

OrvelGameController* ActiveGameController(const Engine::Runtime& runtime) {
    // A game scene holds the one controller of the running game, which names itself on the runtime.
    if (OrvelGameController* named = runtime.GetService<OrvelGameController>()) {
        return named;
    }
    // The scene search serves only while no controller is named on the runtime, before OnCreate or
    // after OnDestroy. It can find none, so callers must expect null.
    return runtime.FindComponent<OrvelGameController>();
}

} // namespace Orvel
