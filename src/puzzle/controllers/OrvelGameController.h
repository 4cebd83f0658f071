#pragma once

#include <memory>
#include <string>

#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/controllers/GameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/levels/EGameMode.h"
#include "puzzle/levels/LevelDefiniton.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "toolkit/audio/AudioEventSources.h"

namespace Orvel {

class HintSystem;
class MessagePraiseManager;
class LevelAnimationFlowController;
class OrvelLevelLoader;
class OrvelManager;
class PipePooler;
struct OrvelGameData;

/// The puzzle's game controller: it runs one level after another for the game instance that owns it. For each
/// level it builds the board from the level record, animates the camera onto it, starts the fluid, opens input,
/// counts the taps, tests victory when an exit fills, rates the level, records it through the game instance,
/// moves the camera away and then offers the wheel of fortune or the won panel.
class OrvelGameController : public GameController, public IGameLevelEventsHolder {
public:
    static constexpr Vec2Int BoardDimentions{BOARD_COLUMNS, BOARD_ROWS};

    /// Raised with the loaded level's registry at each board set-up, before the pieces register.
    ZarnTools::Event<OrvelManager&> OnOrvelManagerSet;
    /// Raised at the end of `CompleteLevel`.
    ZarnTools::Event<OrvelGameController&> OnLevelCompleted;
    /// Raised after every valve of the level has started.
    ZarnTools::Event<OrvelGameController&> OnAfterInitAllFlows;

    int CurrentLevel = 1;
    int CurrentStage = 0;
    /// Set when the level has been completed; a finished level ignores further victory tests.
    bool LevelWasFinished = false;
    std::string CurrentFlowchartName;
    /// The player's rotations in this level.
    int PipeTapCounter = 0;
    /// The moves still needed when the board has just been built: the target of the star rating.
    int OrvelTapTarget = 0;

    OrvelGameController();
    ~OrvelGameController() override;

    void DescribeFields(Engine::Fields& fields) override;
    /// The owning game instance's level events, which the level sounds follow; null before it is known.
    IGameLevelEvents* GameLevelEvents() const override;

    // Counting and queries
    void IncreasePipeTapCounter();
    void ResetPipeTapCounter() { PipeTapCounter = 0; }
    int GetSumOfRequiredTaps();
    bool HasNoLevelsLeft(const OrvelGameData& gameData);

    // Life cycle
    void Initialize();
    void UnInitialize();
    void HandleClosePressed();
    void StartNewGame(bool isFirstStart);
    void ClearOldLevel(bool clearAll);
    void SetupLoadedLevel(const LevelDefiniton& record);
    void InitializeNewLevelBoard(Vec2Int gameBoardDimensions);
    void InitAllFlows();
    void CompleteLevel();
    void HandleAnimationToNextLevelCompleted();
    void OnGameQuit();

    // The mode's variations, in slot order
    virtual bool AreAllStagesCompleted() const { return false; }
    virtual bool EnableTutorial() const { return true; }
    virtual float m_NewLevelStartOffset() const { return 916; }
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void StartGameAnimation();
    virtual void TryShowTutorial();
    virtual void CleanTutorial();
    virtual void StartNewOrvelGame(Vec2Int gameBoardDimensions, bool isFirstStart);
    virtual void InitGameMode(const OrvelGameData& gameData, bool isFirstStart);
    virtual void OnAfterCameraZoomInAnimation();
    /// Called by an exit that has just filled.
    virtual void CheckVictoryCondition();
    virtual void PraiseMessageCompleteLevel();
    virtual void SetStarsNumber();
    virtual void StartNextLevel();

    void OnGameRestart() override;
    void OnGameOver() override;
    void OnGameWon() override;

    /// The stars of the standard and hard modes for `taps` against a target of `target` moves.
    static int StandardStars(int target, int taps);
    /// Whether the wheel of fortune opens after level `level`, for the remote first level and interval.
    static bool IsWheelLevel(int level, int firstLevel, int interval);

    OrvelManager* LoadedLevel() const { return m_LoadedLevel.Get(); }
    OrvelManager* PreviousLevel() const { return m_PreviousLevel.Get(); }
    const std::shared_ptr<OrvelGameBoard>& GetOrvelGameBoard() const { return m_OrvelGameBoard; }
    VFXController* GetVFXController() const { return m_VfxController.Get(); }
    void SetVFXController(VFXController* controller) { m_VfxController = controller; }
    MoveableFluidSpriteMask* FluidSpriteMask() const { return m_FluidSpriteMask.Get(); }
    HintSystem* GetHintSystem() const { return m_HintSystem.get(); }
    MessagePraiseManager* GetMessagePraiseManager() const { return m_MessagePraiseManager.get(); }
    OrvelLevelLoader* LevelLoader() const { return m_OrvelLevelLoader.Get(); }
    EGameMode GetGameMode() const { return m_GameMode; }
    void SetGameMode(EGameMode mode) { m_GameMode = mode; }

    /// The board camera's moves, which the level panel tells how much of the screen it takes.
    LevelAnimationFlowController* AnimFlowController() const { return m_AnimFlowController.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    EGameMode m_GameMode = EGameMode::Level;

private:
    /// Checks the stage's record before any piece is placed; a record that cannot be played is named in the log
    /// and the game returns to the hub.
    bool IsPlayableRecord(const LevelDefiniton& record, const OrvelGameData& gameData);
    std::string StagePath(const OrvelGameData& gameData);
    void DestroyPreviousLevelPieces();
    ZarnTools::Callback<> BackListener() { return {this, &OrvelGameController::HandleClosePressed}; }

    Engine::Handle<VFXController> m_VfxController;
    Engine::Handle<PipePooler> m_PipePooler;
    Engine::Handle<OrvelLevelLoader> m_OrvelLevelLoader;
    Engine::Handle<LevelAnimationFlowController> m_AnimFlowController;
    Engine::Handle<MoveableFluidSpriteMask> m_FluidSpriteMask;
    Engine::Handle<OrvelManager> m_LoadedLevel;
    Engine::Handle<OrvelManager> m_PreviousLevel;
    std::shared_ptr<OrvelGameBoard> m_OrvelGameBoard;
    std::unique_ptr<HintSystem> m_HintSystem;
    std::unique_ptr<MessagePraiseManager> m_MessagePraiseManager;
    /// The game instance whose events `BindEvents` joined, so that the same ones are left.
    std::weak_ptr<OrvelGame> m_BoundGame;
    /// Set when the stage being played has been completed: a stage completes once, however often its exits fill.
    bool m_StageCompleted = false;
    /// Set when the stage's record was refused as unplayable.
    bool m_RecordRefused = false;
};

/// The controller of the running game, which the pieces take on their first frame; none outside a game.
OrvelGameController* ActiveGameController(const Engine::Runtime& runtime);

} // namespace Orvel
