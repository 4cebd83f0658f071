/*
 * Connects a level panel to the running game: it finds the active game and its controller, hooks
 * up the buttons and the level-start event, and undoes this on destruction. OnStart runs
 * Initialize, which either binds at once or waits until the game is given a controller.
 * TakeController, BindEvents and HandleGameControllerAssigned are virtual, so a challenge can
 * narrow the controller and add listeners of its own. m_Bound keeps binding and unbinding paired.
 * The game is held weakly, so the panel does not keep it alive.
 */
#include "screens/level/UIOrvelGamePanelBase.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIOrvelGamePanelBase::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("MainHubButton", m_MainHubButton);
    fields.Required("SettingsButton", m_SettingsButton);
    fields.Optional("NoAdsButton", m_NoAdsButton);
    fields.Required("CoinImage", m_CoinImage);
    fields.Required("LevelLabel", m_LevelLabel);
    fields.Optional("LevelBackground", m_LevelBackground);
}

// A missing coin image gives the zero vector, which a caller cannot tell from an image at the
// origin.
Engine::Vec3 UIOrvelGamePanelBase::CoinImagePosition() const {
    const Engine::Image* coin = m_CoinImage.Get();
    return coin != nullptr ? coin->GetObject().WorldPosition() : Engine::Vec3{};
}

void UIOrvelGamePanelBase::OnStart() {
    UIPanel::OnStart();
    Initialize();
}

// UnBindEvents is a virtual call, so a challenge drops its own listeners too. The assignment
// listener is removed separately, because a panel destroyed while still waiting for a controller
// may never have been bound.
void UIOrvelGamePanelBase::OnDestroy() {
    UnBindEvents();
    if (OrvelGame* game = CurrentGame()) {
        game->OnGameControllerAssigned.RemoveListener({this, &UIOrvelGamePanelBase::HandleGameControllerAssigned});
    }
    UIPanel::OnDestroy();
}

void UIOrvelGamePanelBase::Initialize() {
    const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    m_CurrentGame = game;
    TakeController(game ? game->GameController() : nullptr);
    // Tests the stored handle, not the game's controller: an override of TakeController may have
    // refused a controller of another mode, and the panel then waits for an assignment as if there
    // were none.
    if (m_GameController) {
        BindEvents();
    } else if (game) {
        game->OnGameControllerAssigned.AddListener({this, &UIOrvelGamePanelBase::HandleGameControllerAssigned});
    }
}

void UIOrvelGamePanelBase::TakeController(OrvelGameController* controller) {
    m_GameController = Engine::Handle<OrvelGameController>(controller);
}

// Only stops listening, so a wait ends with its first assignment. The challenges call this first,
// then take the controller and bind.
void UIOrvelGamePanelBase::HandleGameControllerAssigned(GameController& /*controller*/) {
    if (OrvelGame* game = CurrentGame()) {
        game->OnGameControllerAssigned.RemoveListener({this, &UIOrvelGamePanelBase::HandleGameControllerAssigned});
    }
}

void UIOrvelGamePanelBase::BindEvents() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    if (UIButton* button = m_MainHubButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanelBase::HandleBackToMenu});
    }
    if (UIButton* button = m_SettingsButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanelBase::HandleSettingsPressed});
    }
    if (UIButton* button = m_NoAdsButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanelBase::HandleNoAdsButtonPressed});
    }
    if (OrvelGame* game = CurrentGame()) {
        game->OnBeforeLevelStart.AddListener({this, &UIOrvelGamePanelBase::HandleBeforeLevelStart});
        // The level may have begun before the listener was added, so the label is filled at once.
        // Without game data it is given level 0.
        HandleBeforeLevelStart(game->CurrentGameData ? game->CurrentGameData->Level : 0);
    }
}

void UIOrvelGamePanelBase::UnBindEvents() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    if (UIButton* button = m_MainHubButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanelBase::HandleBackToMenu});
    }
    if (UIButton* button = m_SettingsButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanelBase::HandleSettingsPressed});
    }
    if (UIButton* button = m_NoAdsButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanelBase::HandleNoAdsButtonPressed});
    }
    if (OrvelGame* game = CurrentGame()) {
        game->OnBeforeLevelStart.RemoveListener({this, &UIOrvelGamePanelBase::HandleBeforeLevelStart});
    }
}

void UIOrvelGamePanelBase::HandleBeforeLevelStart(int level) {
    if (UILabel* label = m_LevelLabel.Get()) {
        label->SetRawText(std::to_string(level));
    }
}

void UIOrvelGamePanelBase::ShowLevelTitle(int level) {
    UILabel* label = m_LevelLabel.Get();
    if (label == nullptr) {
        return;
    }
    label->SetLocalizationKey(LEVEL_TITLE_KEY);
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager the pattern is a bare {0}, so level 12 reads "12"; with the
    // pattern "Level {0}" it reads "Level 12". The raw text is written after the key, so the
    // numbered text comes last.
    const std::string title =
        localization != nullptr ? localization->GetLocalizedText(LEVEL_TITLE_KEY) : std::string("{0}");
    label->SetRawText(Engine::FormatText(title, level));
}

void UIOrvelGamePanelBase::HandleBackToMenu(UIButton& /*button*/) {
    PlayerActionsManager& actions = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    if (!actions.CanPerformAction(EPlayerActionType::MinesHub)) {
        return;
    }
    // The event goes out before the action is reported. After it only the local reference is used,
    // none of the panel's fields.
    OnBackToMenu.Invoke();
    actions.InformAboutAction(EPlayerActionType::MinesHub);
}

void UIOrvelGamePanelBase::HandleSettingsPressed(UIButton& /*button*/) {
    PlayerActionsManager& actions = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    UIManager* ui = UIManager::Instance();
    if (!actions.CanPerformAction(EPlayerActionType::SettingsMenu) || ui == nullptr) {
        return;
    }
    if (UIPanel* settings = ui->CreatePanel(PanelID::Settings)) {
        settings->Show();
    }
}

void UIOrvelGamePanelBase::HandleNoAdsButtonPressed(UIButton& /*button*/) {
    UIManager* ui = UIManager::Instance();
    // A missing manager and a panel that could not be created both end as a null offer, and the
    // press then does nothing.
    if (UIPanel* offer = ui != nullptr ? ui->CreatePanel(PanelID::StarterPackLowPanel) : nullptr) {
        offer->Show();
    }
}

} // namespace Orvel
