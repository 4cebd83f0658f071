/*
 * Runs the level screen's controls: it shows the level number and the hint and skip counts, spends
 * charges on presses, locks both aid buttons during a cooldown and keeps the layout clear of the
 * ad banner. OnStart looks up the active game and binds the listeners at once, or waits until the
 * game assigns its controller. From then on, events from the game, the charge system, the ads
 * manager and the cooldown counters drive the panel, while OnUpdate refreshes the achievement
 * badge at intervals. The game is held weakly and the controller through a handle, so both are
 * checked at each use.
 */
#include "screens/level/UIOrvelGamePanel.h"

#include <charconv>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/achievements/AchievementUtils.h"
#include "progression/charges/ChargeSystem.h"
#include "progression/time/GameClock.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "screens/charges/UIDoubleChargeLimited.h"
#include "screens/charges/UINoChargesLeftPopup.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/flow/ApplicationStateId.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIButtonInfoView.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/ImageFillCounter.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace GamePanelDetail {

// `onState` is the look of an available button only; an unavailable one is set to Disabled
// whatever the caller passes.
void SetState(UIButton* button, bool available, EUIButtonState onState) {
    if (button != nullptr) {
        button->SetVisualState(available ? onState : EUIButtonState::Disabled, false);
    }
}

void ShowCount(const Engine::Handle<UILabel>& label, int count) {
    if (UILabel* l = label.Get()) {
        // A count of zero clears the label instead of printing 0.
        l->SetRawText(count > 0 ? std::to_string(count) : std::string());
    }
}

// Does nothing for a missing button or for one that has no Fade.
void FadeButton(UIButton* button, bool in) {
    Fade* fade = button != nullptr ? button->Fade() : nullptr;
    if (fade == nullptr) {
        return;
    }
    if (in) {
        fade->FadeIn(nullptr, false, 0, false);
    } else {
        fade->FadeOut(nullptr, false, 0, false);
    }
}

} // namespace GamePanelDetail

namespace PanelDetail = GamePanelDetail;

void UIOrvelGamePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("MainHubButton", m_MainHubButton);
    fields.Required("SettingsButton", m_SettingsButton);
    fields.Required("HintButton", m_HintButton);
    fields.Required("SkipLevelButton", m_SkipLevelButton);
    fields.Required("UiHeader", m_UiHeader);
    fields.Optional("RvIcon", m_RvIcon);
    fields.Required("HintsButtonCooldownCounter", m_HintsButtonCooldownCounter);
    fields.Required("SkillButtonCooldownCounter", m_SkillButtonCooldownCounter);
    fields.Required("LevelLabel", m_LevelLabel);
    fields.Required("CoinImage", m_CoinImage);
    fields.Optional("DoubleChargeIcon", m_DoubleChargeIcon);
    fields.Optional("DoubleChargeRoot", m_DoubleChargeRoot);
    fields.Required("HintsCountLabel", m_HintsCountLabel);
    fields.Required("SkipsCountLabel", m_SkipsCountLabel);
    fields.Required("BottomBarRoot", m_BottomBarRoot);
    fields.Optional("AchievementInfoView", m_AchievementInfoView);
    fields.Optional("DoubleChargesFrequency", m_DoubleChargesFrequency);
    fields.Optional("HintsWithBannerOffset", m_HintsWithBannerOffset);
    fields.Required("HintsDefaultOffset", m_HintsDefaultOffset);
    fields.Optional("TopWithBannerOffset", m_TopWithBannerOffset);
}

Engine::Vec3 UIOrvelGamePanel::CoinImagePosition() const {
    // Without the image, callers get the zero vector as the position.
    const Engine::Image* coin = m_CoinImage.Get();
    return coin != nullptr ? coin->GetObject().WorldPosition() : Engine::Vec3{};
}

void UIOrvelGamePanel::OnStart() {
    UIPanel::OnStart();
    // Has to come first: the calls below read the charge system and the controller it looks up.
    // Without the charge system both counts would read as zero and both aid buttons would be set
    // to Disabled.
    Initialize();
    UpdateButtonStates();
    UpdateHintAndSkipButtonsState();
    SetHintButtonPosition();
}

void UIOrvelGamePanel::Initialize() {
    OrvelApp& app = OrvelApp::Instance();
    const std::shared_ptr<OrvelGame>& game = app.GetGameInstancesManager().ActiveGameInstance;
    m_CurrentGame = game;
    // A game can exist before its controller does. The handle is then empty, and the branch
    // further down waits for the assignment instead of binding now.
    m_GameController = Engine::Handle<OrvelGameController>(game ? game->GameController() : nullptr);
    m_ChargeSystem = &app.GetGlobalGameplayCore().ChargeSystem();
    if (UIButton* skip = m_SkipLevelButton.Get(); skip != nullptr && skip->Label() != nullptr) {
        skip->Label()->SetLocalizationKey(SKIP_LABEL_KEY);
    }
    if (UIButton* hint = m_HintButton.Get(); hint != nullptr && hint->Label() != nullptr) {
        hint->Label()->SetLocalizationKey(HINT_LABEL_KEY);
    }
    if (Controller() != nullptr) {
        BindEvents();
    } else if (game) {
        game->OnGameControllerAssigned.AddListener({this, &UIOrvelGamePanel::HandleGameControllerAssigned});
    }
    if (Engine::Object* header = m_UiHeader.Get()) {
        const OrvelGameController* controller = Controller();
        // Only game ID 4 hides the header; while no controller is known it stays on. OnStart
        // positions the controls after this, and that step counts only active controls towards the
        // space reserved at the top.
        header->SetActive(controller == nullptr || controller->GetGameId() != 4);
    }
}

void UIOrvelGamePanel::HandleGameControllerAssigned(GameController& controller) {
    // The assignment is awaited once, so the listener takes itself off the event before anything
    // else happens.
    if (OrvelGame* game = CurrentGame()) {
        game->OnGameControllerAssigned.RemoveListener({this, &UIOrvelGamePanel::HandleGameControllerAssigned});
    }
    // Stored before the two calls below, since both read it: BindEvents subscribes to the
    // controller's skip event, and SetHintButtonPosition reaches the board camera through it. A
    // controller of another type leaves the handle empty, and both calls then pass over the parts
    // that need it.
    m_GameController = Engine::Handle<OrvelGameController>(dynamic_cast<OrvelGameController*>(&controller));
    BindEvents();
    SetHintButtonPosition();
}

void UIOrvelGamePanel::BindEvents() {
    // Both OnStart and a late controller assignment can lead here. The flag keeps a second call
    // from adding each listener twice, which would, for one, spend two hints on one press.
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    if (UIButton* button = m_MainHubButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanel::HandleBackToMenu});
    }
    if (UIButton* button = m_SettingsButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanel::HandleSettingsPressed});
    }
    if (UIButton* button = m_HintButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanel::HandleHintPressed});
    }
    if (UIButton* button = m_SkipLevelButton.Get()) {
        button->OnPressed.AddListener({this, &UIOrvelGamePanel::HandleSkipLevelPressed});
    }
    OrvelGame* game = CurrentGame();
    if (game != nullptr) {
        game->OnBeforeLevelStart.AddListener({this, &UIOrvelGamePanel::HandleBeforeLevelStart});
        game->OnLevelLoaded.AddListener({this, &UIOrvelGamePanel::DoubleChargesListener});
    }
    if (OrvelGameController* controller = Controller()) {
        controller->OnCanSkipLevelChanged.AddListener({this, &UIOrvelGamePanel::HandleCanSkipChanged});
    }
    // The level may have been announced before this panel was listening, so the label is filled
    // from the game's current data instead of staying as it was until the next level.
    if (game != nullptr && game->CurrentGameData) {
        HandleBeforeLevelStart(game->CurrentGameData->Level);
    }
    SetSkipButtonState(m_ChargeSystem != nullptr && m_ChargeSystem->CanAffordCharges(ETipType::SkipLevel, 1));
    if (m_ChargeSystem != nullptr) {
        m_ChargeSystem->OnChargesChanged.AddListener({this, &UIOrvelGamePanel::UpdateHintAndSkipButtonsState});
    }
    AdsManager::Instance().OnAdsBannerVisibilityChanged.AddListener(
        {this, &UIOrvelGamePanel::HandleAdsBannerVisibilityChanged});
}

// Removes more than BindEvents adds: the wait for a controller and the two cooldown listeners are
// dropped as well, so a panel destroyed before its controller came, or in the middle of a
// cooldown, is not called back afterwards. A listener added anywhere in this class to an object
// that can outlive the panel needs its counterpart here.
void UIOrvelGamePanel::UnBindEvents() {
    if (UIButton* button = m_MainHubButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanel::HandleBackToMenu});
    }
    if (UIButton* button = m_SettingsButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanel::HandleSettingsPressed});
    }
    if (UIButton* button = m_HintButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanel::HandleHintPressed});
    }
    if (UIButton* button = m_SkipLevelButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIOrvelGamePanel::HandleSkipLevelPressed});
    }
    if (OrvelGame* game = CurrentGame()) {
        game->OnBeforeLevelStart.RemoveListener({this, &UIOrvelGamePanel::HandleBeforeLevelStart});
        game->OnLevelLoaded.RemoveListener({this, &UIOrvelGamePanel::DoubleChargesListener});
        game->OnGameControllerAssigned.RemoveListener({this, &UIOrvelGamePanel::HandleGameControllerAssigned});
    }
    if (OrvelGameController* controller = Controller()) {
        controller->OnCanSkipLevelChanged.RemoveListener({this, &UIOrvelGamePanel::HandleCanSkipChanged});
    }
    if (m_ChargeSystem != nullptr) {
        m_ChargeSystem->OnChargesChanged.RemoveListener({this, &UIOrvelGamePanel::UpdateHintAndSkipButtonsState});
    }
    AdsManager::Instance().OnAdsBannerVisibilityChanged.RemoveListener(
        {this, &UIOrvelGamePanel::HandleAdsBannerVisibilityChanged});
    if (ImageFillCounter* counter = m_HintsButtonCooldownCounter.Get()) {
        counter->OnTimerComplete.RemoveListener({this, &UIOrvelGamePanel::HandleHintCooldownTimerEnd});
    }
    if (ImageFillCounter* counter = m_SkillButtonCooldownCounter.Get()) {
        counter->OnTimerComplete.RemoveListener({this, &UIOrvelGamePanel::HandleSkipCooldownTimerEnd});
    }
    // Cleared so that a later BindEvents would subscribe again.
    m_Bound = false;
}

void UIOrvelGamePanel::OnDestroy() {
    // Runs before the base class is torn down, while the handles to the buttons and counters can
    // still be resolved.
    UnBindEvents();
    UIPanel::OnDestroy();
}

void UIOrvelGamePanel::HandleBeforeLevelStart(int level) {
    // Past the last level the game closes with its popup, and the label keeps the level just won.
    const OrvelGameController* controller = Controller();
    OrvelLevelLoader* levels = controller != nullptr ? controller->LevelLoader() : nullptr;
    const OrvelGame* game = CurrentGame();
    if (levels != nullptr && game != nullptr && game->CurrentGameData) {
        const EGameMode mode = game->CurrentGameData->Mode;
        // With 50 levels in a mode, a call with 51 finds no level 51 but does find level 50, so it
        // returns and the label stays at 50. If neither level is found, the number is written as
        // given.
        if (!levels->ContainsLevel(mode, level, 0) && levels->ContainsLevel(mode, level - 1, 0)) {
            return;
        }
    }
    if (UILabel* label = m_LevelLabel.Get()) {
        label->SetRawText(std::to_string(level));
    }
}

// `canSkip` governs both aid buttons, not just the skip: they fade in or out together and are
// enabled or disabled together. The looks differ, though: the skip needs `canSkip` and a charge,
// while the hint needs only a charge.
void UIOrvelGamePanel::SetSkipButtonState(bool canSkip) {
    UIButton* skip = m_SkipLevelButton.Get();
    UIButton* hint = m_HintButton.Get();
    PanelDetail::FadeButton(skip, canSkip);
    PanelDetail::FadeButton(hint, canSkip);
    const bool skipAffordable = m_ChargeSystem != nullptr && m_ChargeSystem->CanAffordCharges(ETipType::SkipLevel, 1);
    const bool hintAffordable = m_ChargeSystem != nullptr && m_ChargeSystem->CanAffordCharges(ETipType::Hint, 1);
    PanelDetail::SetState(skip, canSkip && skipAffordable, EUIButtonState::Idle);
    PanelDetail::SetState(hint, hintAffordable, EUIButtonState::Idle);
    // Follows `canSkip` and not the charges, because a press without a charge has a purpose of its
    // own: it opens the no-charges popup.
    SetAidButtonsInteractable(canSkip);
}

void UIOrvelGamePanel::SetAidButtonsInteractable(bool interactable) {
    for (UIButton* button : {m_SkipLevelButton.Get(), m_HintButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

// The amounts are read from the charge system and the argument is ignored, so the method serves
// both as a listener for charge changes and as a plain refresh. It gives an available button the
// Selected look where SetSkipButtonState gives Idle, so whichever of the two runs last decides
// what is seen.
void UIOrvelGamePanel::UpdateHintAndSkipButtonsState(int /*charges*/) {
    const int skips = m_ChargeSystem != nullptr ? m_ChargeSystem->SkipLevelAmount() : 0;
    const int hints = m_ChargeSystem != nullptr ? m_ChargeSystem->Hints() : 0;
    PanelDetail::SetState(m_SkipLevelButton.Get(), skips >= 1, EUIButtonState::Selected);
    PanelDetail::SetState(m_HintButton.Get(), hints >= 1, EUIButtonState::Selected);
    PanelDetail::ShowCount(m_HintsCountLabel, hints);
    PanelDetail::ShowCount(m_SkipsCountLabel, skips);
}

// Both counters start together whichever aid was used, as hint and skip share one cooldown. The
// caller adds an end listener only to the counter of the button that was pressed, so the
// cooldown's end is handled once.
void UIOrvelGamePanel::RestartCooldowns() {
    for (ImageFillCounter* counter : {m_HintsButtonCooldownCounter.Get(), m_SkillButtonCooldownCounter.Get()}) {
        if (counter != nullptr) {
            counter->StartTimer(0);
        }
    }
}

void UIOrvelGamePanel::OpenNoChargesPopup(int tipType) {
    UIManager* ui = UIManager::Instance();
    // A popup that is already open is left as it is, even if it was opened for the other kind of
    // charge.
    if (ui == nullptr || ui->GetPanel(PanelID::NoChargesLeftPanel) != nullptr) {
        return;
    }
    if (auto* popup = ui->CreatePanel<UINoChargesLeftPopup>(PanelID::NoChargesLeftPanel)) {
        popup->Show();
        popup->Initialize(static_cast<ETipType>(tipType));
    }
}

void UIOrvelGamePanel::HandleHintPressed(UIButton& /*button*/) {
    OrvelGameController* controller = Controller();
    if (m_ChargeSystem != nullptr && m_ChargeSystem->CanAffordCharges(ETipType::Hint, 1)) {
        if (controller != nullptr) {
            controller->IncreasePipeTapCounter();
        }
        m_ChargeSystem->ConsumeCharges(ETipType::Hint, 1);
        if (HintSystem* hints = controller != nullptr ? controller->GetHintSystem() : nullptr) {
            hints->SetSingleProperPipe();
        }
        // Locks the skip as well as the hint until HandleHintCooldownTimerEnd sets both buttons
        // again.
        SetAidButtonsInteractable(false);
        RestartCooldowns();
        if (ImageFillCounter* counter = m_HintsButtonCooldownCounter.Get()) {
            // Added for each use and removed by the handler itself. The lock above keeps the
            // button from being pressed again while the listener is waiting.
            counter->OnTimerComplete.AddListener({this, &UIOrvelGamePanel::HandleHintCooldownTimerEnd});
        }
        UpdateHintAndSkipButtonsState();
        OrvelApp::Instance().GetAnalytics().LogHintUsed();
    } else {
        OpenNoChargesPopup(static_cast<int>(ETipType::Hint));
    }
    UpdateHintAndSkipButtonsState();
}

// A press has three outcomes. With a charge and the controller's permission, one charge is spent
// and the level is skipped; without a charge the popup opens; with a charge but no permission only
// the counts and looks are refreshed.
void UIOrvelGamePanel::HandleSkipLevelPressed(UIButton& /*button*/) {
    OrvelGameController* controller = Controller();
    const bool affordable = m_ChargeSystem != nullptr && m_ChargeSystem->CanAffordCharges(ETipType::SkipLevel, 1);
    if (controller != nullptr && controller->CanSkipLevel && affordable) {
        m_ChargeSystem->ConsumeCharges(ETipType::SkipLevel, 1);
        if (OrvelGame* game = CurrentGame()) {
            game->SkipLevel();
        }
        // Fades the buttons in and sets their looks by what is left after the spending: if that
        // was the last skip, the skip button turns Disabled. It also makes both buttons
        // interactable, so the lock on the next line must follow it, or the cooldown would not
        // block presses.
        SetSkipButtonState(true);
        SetAidButtonsInteractable(false);
        RestartCooldowns();
        if (ImageFillCounter* counter = m_SkillButtonCooldownCounter.Get()) {
            counter->OnTimerComplete.AddListener({this, &UIOrvelGamePanel::HandleSkipCooldownTimerEnd});
        }
        OrvelApp::Instance().GetAnalytics().LogSkipUsed();
    } else if (!affordable) {
        OpenNoChargesPopup(static_cast<int>(ETipType::SkipLevel));
    }
    UpdateHintAndSkipButtonsState();
}

// Ends the lock set by HandleHintPressed. The controller comes from the app's active game and not
// from the panel's own handle, so the permission applied is that of the game being played when the
// timer runs out.
void UIOrvelGamePanel::HandleHintCooldownTimerEnd(ImageFillCounter& counter) {
    counter.OnTimerComplete.RemoveListener({this, &UIOrvelGamePanel::HandleHintCooldownTimerEnd});
    const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    if (OrvelGameController* controller = game ? game->GameController() : nullptr) {
        UpdateHintAndSkipButtonsState();
        // Comes after the refresh so that its Idle and Disabled looks are the ones that stay, and
        // so that the buttons accept presses again if the controller allows skipping.
        SetSkipButtonState(controller->CanSkipLevel);
    }
}

void UIOrvelGamePanel::HandleSkipCooldownTimerEnd(ImageFillCounter& counter) {
    counter.OnTimerComplete.RemoveListener({this, &UIOrvelGamePanel::HandleSkipCooldownTimerEnd});
    const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    if (OrvelGameController* controller = game ? game->GameController() : nullptr) {
        // Unlike the hint's handler this needs no refresh of the counts, which
        // HandleSkipLevelPressed already updated after spending the charge.
        SetSkipButtonState(controller->CanSkipLevel);
    }
}

bool UIOrvelGamePanel::IsDoubleChargeDue(int level, int frequency, int storedMinute, int currentMinute) {
    // A frequency of zero turns the offer off and, being tested first, keeps the remainder from
    // dividing by zero. With frequency 7, stored minute 41 and current minute 42, level 14 is due
    // and level 15 is not; with 42 stored as well, level 14 is not due either.
    return frequency != 0 && level % frequency == 0 && storedMinute != currentMinute;
}

void UIOrvelGamePanel::DoubleChargesListener(int /*levelId*/) {
    const OrvelGameController* controller = Controller();
    // The level comes from the controller, not from the event's argument.
    const int level = controller != nullptr ? controller->CurrentLevel : 0;
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    const std::string stored = save.LoadString(LAST_DOUBLE_CHARGE_DISPLAY_KEY);
    int storedMinute = 0;
    // Text that does not start with a number, or holds one too large for an int, counts as minute
    // 0.
    if (std::from_chars(stored.data(), stored.data() + stored.size(), storedMinute).ec != std::errc{}) {
        storedMinute = 0;
    }
    const int minute = GameClock().UtcNow().Minute();
    Engine::Object* root = m_DoubleChargeRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    // Everything the offer needs is checked before the minute is saved, so a missing root,
    // template or loader does not use up the offer.
    if (!IsDoubleChargeDue(level, m_DoubleChargesFrequency, storedMinute, minute) || root == nullptr ||
        m_DoubleChargeIcon.empty() || loader == nullptr) {
        return;
    }
    Engine::Object* offer = loader->Instantiate(m_DoubleChargeIcon, root);
    if (auto* limited = offer != nullptr ? offer->GetComponent<UIDoubleChargeLimited>() : nullptr) {
        limited->Initialize();
    }
    // If a level is loaded again within this same minute, the stored and current values match and
    // no second offer appears.
    save.SaveString(LAST_DOUBLE_CHARGE_DISPLAY_KEY, std::to_string(minute));
}

void UIOrvelGamePanel::HandleBackToMenu(UIButton& /*button*/) {
    OrvelApp& app = OrvelApp::Instance();
    PlayerActionsManager& actions = app.GetGlobalGameplayCore().PlayerActionsManager();
    // A refused action ends here, before the network is looked at.
    if (!actions.CanPerformAction(EPlayerActionType::MinesHub)) {
        return;
    }
    // This way out goes to the Intro state instead of the hub: OnBackToMenu is not raised and the
    // action is not reported.
    if (PlayerProfile::HasReturned() && !app.GetNetworkManager().IsConnected()) {
        if (ApplicationFlowController* flow = ApplicationFlowController::Instance()) {
            flow->StateMachine().TransitionTo(StateNumber(ApplicationStateId::Intro));
        }
        app.GetAnalytics().LogNetworkDisconnected();
        return;
    }
    OnBackToMenu.Invoke();
    // Reported only after the listeners of OnBackToMenu have run.
    actions.InformAboutAction(EPlayerActionType::MinesHub);
}

void UIOrvelGamePanel::HandleSettingsPressed(UIButton& /*button*/) {
    PlayerActionsManager& actions = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    UIManager* ui = UIManager::Instance();
    if (!actions.CanPerformAction(EPlayerActionType::SettingsMenu) || ui == nullptr) {
        return;
    }
    // Back and settings are both locked before the panel is created, so a second press cannot open
    // settings twice or leave the level beneath them.
    for (UIButton* button : {m_SettingsButton.Get(), m_MainHubButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    if (UIPanel* settings = ui->CreatePanel(PanelID::Settings)) {
        settings->Show();
        settings->OnPanelClose.AddListener({this, &UIOrvelGamePanel::HandleSettingsClosed});
    } else {
        // With no panel there will be no close event, so the handler is called directly; otherwise
        // both buttons would stay locked.
        HandleSettingsClosed(PanelID::Settings);
    }
}

void UIOrvelGamePanel::HandleSettingsClosed(PanelID /*id*/) {
    for (UIButton* button : {m_SettingsButton.Get(), m_MainHubButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(true);
        }
    }
}

void UIOrvelGamePanel::OnUpdate() {
    UpdateButtonStates();
}

void UIOrvelGamePanel::UpdateButtonStates() {
    if (Engine::Object* icon = m_RvIcon.Get()) {
        icon->SetActive(true);
    }
    // Counts calls, not time. It starts at 0, so the call from OnStart refreshes the badge at
    // once; the next 10 calls only count down and the one after them refreshes again. This spares
    // a search through the achievements in every frame.
    if (m_UpdateButtonStatesTimer > 0) {
        --m_UpdateButtonStatesTimer;
        return;
    }
    m_UpdateButtonStatesTimer = BADGE_REFRESH_FRAMES;
    if (UIButtonInfoView* badge = m_AchievementInfoView.Get()) {
        OrvelApp& app = OrvelApp::Instance();
        badge->SetVisibility(
            AchievementUtils::HasUnclaimedAchievements(app.GetAchievementManager(), app.LifetimeStatisticReader()));
    }
}

void UIOrvelGamePanel::SetHintButtonPosition() {
    const bool banner = AdsManager::Instance().IsBannerAdVisible();
    if (Engine::RectTransform* bar = m_BottomBarRoot.Get()) {
        // With the default offsets the bar sits at 128 while the banner shows and at 0 otherwise;
        // its x is left alone.
        const float y = banner ? m_HintsWithBannerOffset : m_HintsDefaultOffset;
        bar->SetAnchoredPosition({bar->AnchoredPosition().x, y});
    }
    // Must follow the move of the bar, because the space reserved at the bottom is worked out from
    // the bar's new position.
    PlaceTopBarAndReserveScreen(banner);
}

void UIOrvelGamePanel::PlaceTopBarAndReserveScreen(bool banner) {
    // Filled on the first call, before any control has been shifted, so the stored heights are
    // those of the layout. Each later move starts from them and shifts never add up: a control at
    // -40 with a shift of 100 goes to -140 however often the banner event comes, and back to -40
    // when the banner hides.
    if (m_TopControls.empty()) {
        for (Engine::Object* object :
             {m_UiHeader.Get(), m_MainHubButton.Get() != nullptr ? &m_MainHubButton->GetObject() : nullptr,
              m_SettingsButton.Get() != nullptr ? &m_SettingsButton->GetObject() : nullptr}) {
            if (Engine::RectTransform* rect =
                    object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr) {
                m_TopControls.emplace_back(Engine::Handle<Engine::RectTransform>(*rect), rect->AnchoredPosition().y);
            }
        }
    }
    const float shift = banner ? m_TopWithBannerOffset : 0;
    float top = 0;
    for (const auto& [handle, ownY] : m_TopControls) {
        if (Engine::RectTransform* rect = handle.Get()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, ownY - shift});
            // Hidden controls are moved too, so they are in place if shown later, but they reserve
            // no space. For an active one at -60 with pivot 0.5 and height 80, the result is 40 +
            // 60 = 100; a shift of 100 makes it 200. The largest value wins.
            if (rect->GetObject().IsActiveSelf()) {
                // Top-anchored: the bottom edge lies this far below the top of the screen.
                top = std::max(top, rect->Pivot().y * rect->Size().y - (ownY - shift));
            }
        }
    }
    // Stays 0 without a bar. A bar of height 200 with pivot 0, raised to 128 for the banner, gives
    // 128 + 200 = 328.
    float bottom = 0;
    if (const Engine::RectTransform* bar = m_BottomBarRoot.Get()) {
        // Bottom-anchored: the top edge lies this far above the bottom of the screen.
        bottom = bar->AnchoredPosition().y + (1 - bar->Pivot().y) * bar->Size().y;
    }
    // Before a controller is assigned there is no camera to tell; HandleGameControllerAssigned
    // repeats the whole placement, so the values still arrive.
    OrvelGameController* controller = m_GameController.Get();
    if (LevelAnimationFlowController* camera = controller != nullptr ? controller->AnimFlowController() : nullptr) {
        camera->SetReservedScreen(top, bottom);
    }
}

} // namespace Orvel
