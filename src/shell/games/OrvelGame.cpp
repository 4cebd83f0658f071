/*
 * Carries a puzzle instance through its life, from waiting for a controller to recording results
 * and leaving. Whichever of activation and the controller's arrival comes second loads the panels
 * and binds their events, so the two may come in either order. `IsActivated` and `m_HasLoadedUI`
 * hold that progress, and teardown runs in reverse: events are unbound while the panel and
 * controller handles can still be followed, then the panels close. Level results go from
 * `CurrentGameData` and the controller into the progress records and the save, while requests to
 * leave end in `OnBackToMainHub`.
 */
#include "shell/games/OrvelGame.h"

#include <charconv>

#include "engine/values/CompositeFormat.h"
#include "progression/progress/GameType.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintSystem.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/GlobalEventsManager.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

OrvelGame::~OrvelGame() {
    // The event is global and outlives the instance, so a game destroyed before its controller
    // arrived must not stay subscribed.
    GlobalEventsManager::OnGameControllerCreated().RemoveListener({this, &OrvelGame::HandleGameControllerCreated});
}

void OrvelGame::Initialize() {
    GlobalEventsManager::OnGameControllerCreated().AddListener({this, &OrvelGame::HandleGameControllerCreated});
}

// Without a controller only the flag is set, and `HandleGameControllerCreated` loads the screen
// later. With one already assigned the screen is loaded here, because that handler skips loading
// for a game that is not yet activated.
void OrvelGame::Activate() {
    if (IsActivated) {
        return;
    }
    if (m_GameController) {
        ActivateCameraRendering();
        if (!m_HasLoadedUI) {
            LoadUI();
            BindEvents();
        }
    }
    IsActivated = true;
}

void OrvelGame::Deactivate() {
    UnbindEvents();
    UnloadUI();
    IsActivated = false;
}

void OrvelGame::ClearGame() {
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->DestroySelf();
    }
}

// Needs an instance owned by a `shared_ptr`, otherwise `shared_from_this` throws. The id and owner
// are set before the event, so its listeners receive a controller that already knows its game. The
// parameter type is written `Orvel::GameController` because the plain name finds the member
// function inside this class.
void OrvelGame::SetGameController(Orvel::GameController& controller) {
    m_GameController = &controller;
    controller.SetGameId(ID);
    controller.SetGameOwner(shared_from_this());
    OnGameControllerAssigned.Invoke(controller);
}

void OrvelGame::HandleGameControllerCreated(OrvelGameController& controller) {
    // The announcement reaches every subscribed instance, so the owner tells whether this
    // controller belongs to this one.
    if (controller.GameOwner() != this) {
        return;
    }
    // One controller is awaited per `Initialize`, so the subscription ends with the first match.
    GlobalEventsManager::OnGameControllerCreated().RemoveListener({this, &OrvelGame::HandleGameControllerCreated});
    if (IsActivated) {
        OnBeforeLevelStart.Invoke(CurrentGameData ? CurrentGameData->Level : 0);
        ActivateCameraRendering();
        LoadUI();
        BindEvents();
    }
}

// Null both when no controller is held and when the one held is not an `OrvelGameController`.
OrvelGameController* OrvelGame::GameController() const {
    return dynamic_cast<OrvelGameController*>(m_GameController.Get());
}

void OrvelGame::ActivateCameraRendering() {
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->SetCameraActive(true);
    }
}

void OrvelGame::DeactivateCameraRendering() {
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->SetCameraActive(false);
    }
}

void OrvelGame::LoadUI() {
    UIManager* ui = UIManager::Instance();
    // Returning here leaves `m_HasLoadedUI` false, so the panels do not count as loaded.
    if (ui == nullptr) {
        return;
    }
    m_OrvelGamePanel = ScreenView<LevelPanelView>(ui->CreatePanel(PanelID::OrvelGamePanel));
    m_HintsPanel = ScreenView<HintsPanelView>(ui->CreatePanel(PanelID::HintsPanel));
    if (UIPanel* hints = m_HintsPanel.GetScreen()) {
        hints->Hide();
    }
    m_HasLoadedUI = true;
}

void OrvelGame::UnloadUI() {
    if (UIManager* ui = UIManager::Existing()) {
        for (PanelID id :
             {PanelID::OrvelGamePanel, PanelID::TutorialDialog, PanelID::RewardWheelPanel, PanelID::SpinningWheel,
              PanelID::GameOver, PanelID::GameOverTapChallenge, PanelID::GameOverTimeChallenge}) {
            ui->ClosePanel(id);
        }
    }
    m_HasLoadedUI = false;
}

// Each source is bound only if it is present. `UnbindEvents` has to name the same object and
// method pairs, so a listener added here needs its removal there.
void OrvelGame::BindEvents() {
    if (LevelPanelView* panel = m_OrvelGamePanel.Get()) {
        panel->OnBackToMenu.AddListener({this, &OrvelGame::HandleBackToMenu});
    }
    if (HintsPanelView* hints = m_HintsPanel.Get()) {
        hints->OnHintPressed.AddListener({this, &OrvelGame::HandleHintsPressed});
    }
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->OnLastLevelCompleted.AddListener({this, &OrvelGame::HandleLastLevelCompleted});
    }
}

void OrvelGame::UnbindEvents() {
    if (LevelPanelView* panel = m_OrvelGamePanel.Get()) {
        panel->OnBackToMenu.RemoveListener({this, &OrvelGame::HandleBackToMenu});
    }
    if (HintsPanelView* hints = m_HintsPanel.Get()) {
        hints->OnHintPressed.RemoveListener({this, &OrvelGame::HandleHintsPressed});
    }
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->OnLastLevelCompleted.RemoveListener({this, &OrvelGame::HandleLastLevelCompleted});
    }
}

void OrvelGame::Uninitialize() {
    // Leaving settles the panels that end a level, so that no pause and no owed gold outlive the level.
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->CloseEndOfLevelPanels();
    }
    // Unbinding comes before the panels close and before the controller handle is reset, since it
    // reaches both through those handles.
    UnbindEvents();
    UnloadUI();
    AdsManager::Instance().HideBannerAd();
    GlobalEventsManager::OnGameControllerCreated().RemoveListener({this, &OrvelGame::HandleGameControllerCreated});
    m_GameController.Reset();
}

void OrvelGame::HandleHintsPressed() {
    if (HintsPanelView* hints = m_HintsPanel.Get()) {
        hints->SetHintArrowPosition();
    }
}

// The return to the hub waits for the player's answer to the message, which arrives in
// `HandleGameEndPopupResult`.
void OrvelGame::HandleLastLevelCompleted() {
    UIManager* ui = UIManager::Instance();
    UISimplePopup* popup = ui != nullptr ? ui->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->Initialize(EPopupMode::Ok, "game_mode_normal_end_title", "game_mode_normal_end_desc", true, true);
    popup->OnPopupResult.AddListener({this, &OrvelGame::HandleGameEndPopupResult});
}

// Any answer leads back to the hub. The listener is removed first because the simple popup is not
// this game's own, and a later message shown in it must not send the player to the hub.
void OrvelGame::HandleGameEndPopupResult(ESimplePopupResult /*result*/) {
    if (UIManager* ui = UIManager::Existing()) {
        if (auto* popup = ui->GetPanel<UISimplePopup>(PanelID::SimplePopup)) {
            popup->OnPopupResult.RemoveListener({this, &OrvelGame::HandleGameEndPopupResult});
        }
        ui->ClosePanel(PanelID::SimplePopup);
    }
    HandleBackToMenu();
}

void OrvelGame::SetLevelLoaded(int level) {
    CurrentlyLoadedLevel = level;
    OnLevelLoaded.Invoke(level);
}

// The enumerator's name becomes part of the stored key, so renaming a `GameType` value would cut
// the game off from its saved record. A number with no enumerator stays as digits: 9 would give
// "max_level_reached_9".
std::string OrvelGame::MaxLevelReachedKeyOfGame() const {
    std::string name = std::to_string(GameType());
    for (const auto& [each, value] : Engine::EnumNames<Orvel::GameType>::Names) {
        if (static_cast<int>(value) == GameType()) {
            name = std::string(each);
        }
    }
    return Engine::FormatText(MaxLevelReachedKey, name);
}

// Nothing is recorded unless the current data is an `OrvelGameData`. Without a controller the
// level still counts, with 0 stars and 0 gold. `OnLevelComplete` comes last, so its listeners find
// progress and the highest level already written.
void OrvelGame::SetLevelComplete() {
    const OrvelGameData* data = GameData();
    if (data == nullptr) {
        return;
    }
    OrvelApp& app = OrvelApp::Instance();
    const Orvel::GameController* controller = m_GameController.Get();
    GameProgressManager& progress = app.GetGameProgressManager();
    progress.SetLevelComplete(data->GameID, data->Level, controller != nullptr ? controller->CollectedStars : 0,
                              controller != nullptr ? controller->GoldCollectedOnLevel : 0);
    progress.SaveLocal();
    app.GetAnalytics().LogLevelEnd(GameModeName(data->Mode), data->Level);

    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    const std::string key = MaxLevelReachedKeyOfGame();
    const std::string stored = save.LoadString(key);
    int highest = 0;
    // Text that does not begin with a number, or one too large for an int, counts as 0.
    if (std::from_chars(stored.data(), stored.data() + stored.size(), highest).ec != std::errc{}) {
        highest = 0;
    }
    // Replaying an earlier level never lowers the record: with "12" stored, level 9 writes "12"
    // again and level 13 writes "13".
    save.SaveString(key, std::to_string(std::max(highest, data->Level)));
    OnLevelComplete.Invoke(data->Level);
}

// Changes the data object in place, so whoever shares it sees the new level too. This happens
// before the event, which therefore carries the new number.
void OrvelGame::ProceedToNextLevel(int nextLevelId, int nextStage) {
    if (CurrentGameData) {
        CurrentGameData->Level = nextLevelId;
        CurrentGameData->Stage = nextStage;
    }
    BeforeLevelStart();
}

void OrvelGame::BeforeLevelStart() {
    // Listeners get level 0 when no data is set.
    OnBeforeLevelStart.Invoke(CurrentGameData ? CurrentGameData->Level : 0);
}

void OrvelGame::SkipLevel() {
    OrvelGameController* controller = GameController();
    if (HintSystem* hints = controller != nullptr ? controller->GetHintSystem() : nullptr) {
        hints->SetAllOrvelCorrectPositions();
    }
}

void OrvelGame::HandleResumeGame() {
    if (Orvel::GameController* controller = m_GameController.Get()) {
        // `TogglePause` flips the state, so without this check resuming a running game would pause
        // it.
        if (controller->IsPaused) {
            controller->TogglePause();
        }
    }
}

} // namespace Orvel
