/*
 * Runs one visit to a game. Entry turns the app's starting data into a game instance, listens to
 * it, and loads its scene or, when the scene is already there, goes straight to the fade. The
 * scene manager's events then carry control on: the loaded scene hands its manager to the app, the
 * end of loading starts the fade, and the end of the fade shows waiting patch notes.
 * m_CanReturnToMainHub guards the way back throughout. Leaving undoes this in turn and finishes
 * once the scene has been unloaded.
 */
#include "shell/flow/AppGameState.h"

#include "platform/log/Log.h"
#include "progression/rate/PatchNotesManager.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/GameSceneManager.h"
#include "shell/flow/GlobalEventsManager.h"
#include "shell/flow/OrvelSceneManager.h"
#include "shell/games/OrvelGameKinds.h"
#include "toolkit/audio/AudioManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

// The listeners hold a pointer to this object, so they must go before it does, even when it is
// destroyed in the middle of a load. The scene manager may already be gone by then.
AppGameState::~AppGameState() {
    UnbindEvents();
    GlobalEventsManager::OnGameSceneLoaded().RemoveListener(SceneLoadedListener());
    if (OrvelSceneManager* scenes = OrvelSceneManager::Instance()) {
        scenes->OnSceneLoadingFinished.RemoveListener(LoadingFinishedListener());
    }
}

void AppGameState::OnEnterState(int prevState) {
    BaseApplicationState::OnEnterState(prevState);
    // Raised before a fade can be started, so that each fade carries the number of its own visit.
    ++m_Visit;
    SetupGameInstance();
    // Needs the instance from SetupGameInstance, and comes before the scene load so that a level
    // loaded early is still heard.
    BindEvents();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetBackgroundPlaylist(std::make_shared<OrvelGamePlaylist>());
    }
    ProcessGameSceneLoad();
}

void AppGameState::SetupGameInstance() {
    OrvelApp& app = OrvelApp::Instance();
    // The cast gives null both when no data was set and when it is of another type. Either way a
    // default Level game is made and stored back in the app, so that other readers of the starting
    // data see the same game.
    auto data = std::dynamic_pointer_cast<OrvelGameData>(app.GameStartingData());
    if (!data) {
        data = std::make_shared<OrvelGameData>(EGameMode::Level, 1, 0, 0);
        app.SetGameStartingData(data);
    }
    PrepareGameMode(data->Mode, data->GameID);
    m_GameInstance->Initialize();
    m_GameInstance->SetGameData(data);
    // Made active last, so code that finds the game through the manager gets one that is
    // initialized and has its data.
    app.GetGameInstancesManager().SetActiveGameInstance(m_GameInstance);
}

void AppGameState::PrepareGameMode(EGameMode mode, int gameId) {
    Log::Info("Current gamemode :{}", GameModeName(mode));
    switch (mode) {
    case EGameMode::TimeChallenge:
        m_GameInstance = std::make_shared<OrvelGame_Challenge>(gameId);
        break;
    case EGameMode::TapChallenge:
        m_GameInstance = std::make_shared<OrvelGame_TapChallenge>(gameId);
        break;
    case EGameMode::Hard:
        m_GameInstance = std::make_shared<OrvelGame_Hard>(gameId);
        break;
    default:
        m_GameInstance = std::make_shared<OrvelGame_Standard>(gameId);
        break;
    }
}

void AppGameState::BindEvents() {
    if (m_GameInstance) {
        m_GameInstance->OnBackToMainHub.AddListener({this, &AppGameState::HandleBackToMainHub});
        m_GameInstance->OnLevelLoaded.AddListener({this, &AppGameState::HandleLevelLoaded});
    }
}

// Names the same object and method pairs as BindEvents; a listener added there has to be removed
// here too.
void AppGameState::UnbindEvents() {
    if (m_GameInstance) {
        m_GameInstance->OnBackToMainHub.RemoveListener({this, &AppGameState::HandleBackToMainHub});
        m_GameInstance->OnLevelLoaded.RemoveListener({this, &AppGameState::HandleLevelLoaded});
    }
}

void AppGameState::ProcessGameSceneLoad() {
    const std::string_view name = m_GameInstance->GameSceneName();
    OrvelSceneManager* scenes = OrvelSceneManager::Instance();
    // Without a scene manager nothing can be loaded, so that case takes the path below, as does a
    // scene that is already loaded.
    if (scenes != nullptr && !scenes->HasSceneLoadedAdditive(name)) {
        LoadGameScene(name);
        return;
    }
    if (OrvelApp::Instance().GetGameSceneManager() == nullptr) {
        Log::Error("GameSceneManager is null ! This should never happen");
    }
    m_CanReturnToMainHub = false;
    if (UIManager* ui = UIManager::Instance()) {
        const int visit = m_Visit;
        ui->BlackScreenFadeOut([this, visit] {
            // A fade begun in visit 1 that ends after the state was entered again finds m_Visit at
            // 2 and does nothing.
            if (visit == m_Visit) {
                AfterScreenFadeOut();
            }
        });
    }
}

void AppGameState::LoadGameScene(std::string_view name) {
    OrvelSceneManager* scenes = OrvelSceneManager::Instance();
    if (scenes == nullptr) {
        return;
    }
    // Both listeners are in place before the load is requested, so a load that reports at once is
    // not missed.
    scenes->OnSceneLoadingFinished.AddListener(LoadingFinishedListener());
    GlobalEventsManager::OnGameSceneLoaded().AddListener(SceneLoadedListener());
    // Leaving while the scene loads would leave the load running: the next game would find the loader busy and never
    // get its scene.
    m_CanReturnToMainHub = false;
    scenes->LoadSceneAdditive(name);
}

// Serves one load: it stores the scene's manager in the app and stops listening, so a later scene
// does not arrive here twice.
void AppGameState::HandleGameSceneLoaded(GameSceneManager& sceneManager) {
    OrvelApp::Instance().SetGameSceneManager(&sceneManager.GetObject());
    GlobalEventsManager::OnGameSceneLoaded().RemoveListener(SceneLoadedListener());
}

void AppGameState::HandleSceneLoadingFinished(const std::string& /*sceneName*/) {
    if (OrvelSceneManager* scenes = OrvelSceneManager::Instance()) {
        scenes->OnSceneLoadingFinished.RemoveListener(LoadingFinishedListener());
    }
    // Leaving is allowed as soon as the load is over, without waiting for the fade.
    m_CanReturnToMainHub = true;
    if (UIManager* ui = UIManager::Instance()) {
        const int visit = m_Visit;
        ui->BlackScreenFadeOut([this, visit] {
            if (visit == m_Visit) {
                AfterScreenFadeOut();
            }
        });
    }
}

void AppGameState::AfterScreenFadeOut() {
    PatchNotesManager& notes = PatchNotesManager::Instance();
    if (notes.HasPatchNoteWaiting()) {
        notes.ProcessPatchNotes();
    }
    // Opens the way back for a scene that was already loaded, where HandleSceneLoadingFinished
    // does not run.
    m_CanReturnToMainHub = true;
}

void AppGameState::HandleLevelLoaded(int level) {
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    // The threshold itself counts: with a value of 5, level 4 asks for no banner and level 5 does.
    // Without a remote configuration no banner is asked for.
    if (remote && level >= remote->ShowBannerLevel()) {
        AdsManager::Instance().ShowBannerAd();
    }
}

void AppGameState::HandleBackToMainHub(OrvelGame& /*game*/) {
    // A request made too early is dropped, not kept for later, so it has to be made again.
    if (!m_CanReturnToMainHub) {
        return;
    }
    TransitionParent(ApplicationStateId::MainHub);
    OrvelApp::Instance().GetAnalytics().LogApplicationStateEntered(
        ApplicationStateName(StateNumber(ApplicationStateId::MainHub)));
}

void AppGameState::HandleGamePaused(bool paused) {
    Log::Info(paused ? "Game paused" : "Game is on");
}

void AppGameState::OnLeaveState(int newState) {
    // Copied into a string because GameSceneName gives a view, which may not outlive the instance
    // released below.
    const std::string name(m_GameInstance ? m_GameInstance->GameSceneName() : std::string_view());
    UnbindEvents();
    AdsManager::Instance().HideBannerAd();
    if (m_GameInstance) {
        m_GameInstance->Uninitialize();
    }
    m_GameInstance.reset();
    OrvelSceneManager* scenes = OrvelSceneManager::Instance();
    if (scenes == nullptr) {
        BaseApplicationState::OnLeaveState(newState);
        return;
    }
    // The base class's leave step waits for the unload to report back; without a scene manager it
    // runs directly above.
    scenes->UnloadScene(name, [this, newState] { BaseApplicationState::OnLeaveState(newState); });
}

} // namespace Orvel
