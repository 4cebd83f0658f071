/*
 * Drives the bottom bar of the hub and keeps it in step with the carousel of sections. A press, or
 * a scroll the carousel reports to SetMenuState, reaches the same section handler, which asks the
 * gate, may raise the section's event and calls SetSelection. That moves the highlight and the
 * carousel and raises OnSelectionChanged. mainHubSelection holds the section last applied, while
 * currentMainHubSelection takes the requested one as soon as the gate agrees. Initialize sets
 * texts and badge; OnStart connects the buttons and the carousel.
 */
#include "screens/hub/UIMainHubPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/seasonal/EventSchedule.h"
#include "screens/hub/UICurrencyView.h"
#include "screens/hub/UINavigationMenuButtonView.h"
#include "screens/menu/UIMenuSnowPanel.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

PlayerActionsManager& HubPlayerActions() {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
}

void HubLabelButton(const Engine::Handle<UIButton>& button, std::string_view key) {
    if (UIButton* live = button.Get()) {
        if (UILabel* label = live->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

} // namespace

void UIMainHubPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("CoinAmountLabel", m_CoinAmountLabel);
    fields.Required("ShopButton", m_ShopButton);
    fields.Optional("ShopFreeIcon", m_ShopFreeIcon);
    fields.Required("ChallengeModeButton", m_ChallengeModeButton);
    fields.Required("GameSectionButton", m_GameSectionButton);
    fields.Required("QuestsSectionButton", m_QuestsSectionButton);
    fields.Required("ProfileSectionButton", m_ProfileSectionButton);
    fields.Required("BottomBar", m_BottomBar);
    fields.Optional("CurrencyViews", m_CurrencyViews);
    fields.Optional("NavigationMenuButtonView", m_NavigationMenuButtonView);
    fields.Required("HighlightTransform", m_HighlightTransform);
    fields.Optional("HighlightMoveDuration", highlightMoveDuration);
    fields.Optional("FirstButtonPos", firstButtonPos);
    fields.Optional("HighlightWidth", highlightWidth);
}

void UIMainHubPanel::Initialize() {
    if (Fade* bar = m_BottomBar.Get()) {
        bar->FadeIn(nullptr, false, 0, false);
    }
    const CountriesIdentifier& countries = OrvelApp::Instance().GetCountriesIdentifier();
    const CountryData* country = countries.GetCountryData();
    // A missing country record counts as not premium, which gives the shop button the bonuses
    // text.
    const bool premiumRow = country != nullptr && country->Tier == static_cast<int>(ETierType::Premium);
    HubLabelButton(m_ShopButton, premiumRow ? "main_hub_shop_button" : "bonuses_title");
    HubLabelButton(m_ChallengeModeButton, "main_hub_challenge_mode_button");
    HubLabelButton(m_GameSectionButton, "main_hub_game_button");
    HubLabelButton(m_QuestsSectionButton, "main_hub_quests_button");
    HubLabelButton(m_ProfileSectionButton, "main_hub_profile_button");
    if (Engine::Image* badge = m_ShopFreeIcon.Get()) {
        badge->GetObject().SetActive(countries.Type() != ETierType::Premium);
    }
    if (EventSchedule::CanSnowPanelBeCreated()) {
        UIManager* manager = UIManager::Instance();
        // A snow panel that is already open is kept, so a repeated Initialize doesn't create a
        // second one.
        if (manager != nullptr && manager->GetPanel<UIMenuSnowPanel>(PanelID::MenuSnow) == nullptr) {
            manager->CreatePanel(PanelID::MenuSnow);
        }
    }
}

void UIMainHubPanel::OnStart() {
    UIPanel::OnStart();
    // The scroll listener below needs this handle. The carousel has to be open by now for its
    // scrolling to be followed.
    LookUpCarousel();
    BindButton(m_ShopButton, &UIMainHubPanel::HandleShopPressed);
    BindButton(m_ChallengeModeButton, &UIMainHubPanel::HandleChallengePressed);
    BindButton(m_GameSectionButton, &UIMainHubPanel::HandleGamePressed);
    BindButton(m_QuestsSectionButton, &UIMainHubPanel::HandleQuestsPressed);
    BindButton(m_ProfileSectionButton, &UIMainHubPanel::HandleProfilePressed);
    if (UICarouselMenuPanel* carousel = m_CarouselPanel.Get()) {
        carousel->OnScrolled.AddListener(ZarnTools::Callback<EMainHubSelection>(this, &UIMainHubPanel::SetMenuState));
        m_ListensToCarousel = true;
    }
}

// The member pointer is captured with the panel, so one routine serves the five section buttons.
// The button is stored with its id for UnbindButtons; an absent button leaves no entry.
void UIMainHubPanel::BindButton(const Engine::Handle<UIButton>& button, void (UIMainHubPanel::*handler)()) {
    if (UIButton* live = button.Get()) {
        const auto id = live->OnClick.Connect(*this, [this, handler] { (this->*handler)(); });
        m_ButtonListeners.push_back({button, id});
    }
}

void UIMainHubPanel::UnbindButtons() {
    for (const ButtonListener& listener : m_ButtonListeners) {
        if (UIButton* live = listener.button.Get()) {
            live->OnClick.Disconnect(listener.id);
        }
    }
    m_ButtonListeners.clear();
}

void UIMainHubPanel::OnDestroy() {
    UnbindButtons();
    // The listener comes off before CloseSubPanels closes the carousel it sits on. The flag tells
    // whether one was added, which the handle alone can't, since it is also filled outside
    // OnStart.
    if (UICarouselMenuPanel* carousel = m_CarouselPanel.Get(); carousel != nullptr && m_ListensToCarousel) {
        carousel->OnScrolled.RemoveListener(
            ZarnTools::Callback<EMainHubSelection>(this, &UIMainHubPanel::SetMenuState));
    }
    m_ListensToCarousel = false;
    CloseSubPanels();
    UIPanel::OnDestroy();
}

void UIMainHubPanel::CloseSubPanels() {
    UIManager* manager = UIManager::Existing();
    if (manager == nullptr) {
        return;
    }
    if (manager->GetPanel(PanelID::MenuSnow) != nullptr) {
        manager->ClosePanel(PanelID::MenuSnow);
    }
    if (manager->GetPanel(PanelID::CarouselMainMenu) != nullptr) {
        manager->ClosePanel(PanelID::CarouselMainMenu);
    }
}

// Looks the panel up afresh, because the carousel may have been closed or replaced since the last
// use. With no manager or no open carousel the handle becomes empty, which SetSelection takes as
// the sign to create one.
void UIMainHubPanel::LookUpCarousel() {
    UIManager* manager = UIManager::Existing();
    m_CarouselPanel = Engine::Handle<UICarouselMenuPanel>(
        manager != nullptr ? manager->GetPanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu) : nullptr);
}

// A refused press returns false and changes neither the two selections nor previous. Otherwise
// previous gets the section still applied, so the handler can tell a change from a repeated press:
// going from Game to Shop it holds Game and the shop event is raised, but a press on Shop while
// there raises none. mainHubSelection is left for SetSelection, which needs the old value to see
// the change.
bool UIMainHubPanel::BeginSectionPress(EMainHubSelection section, EPlayerActionType gate, EMainHubSelection& previous) {
    if (!HubPlayerActions().CanPerformAction(gate)) {
        return false;
    }
    previous = mainHubSelection;
    currentMainHubSelection = section;
    return true;
}

void UIMainHubPanel::Notify(EPlayerActionType action) {
    HubPlayerActions().OnPlayerActionPerformed.Invoke(action);
}

void UIMainHubPanel::HandleShopPressed() {
    EMainHubSelection previous{};
    if (!BeginSectionPress(EMainHubSelection::Shop, EPlayerActionType::Shop, previous)) {
        return;
    }
    if (previous != EMainHubSelection::Shop) {
        OnShopPressed.Invoke();
    }
    Notify(EPlayerActionType::Shop);
    // Reads the member again rather than passing Shop: if a listener called above has selected
    // another section, that choice stands.
    SetSelection(currentMainHubSelection);
}

void UIMainHubPanel::HandleChallengePressed() {
    EMainHubSelection previous{};
    if (!BeginSectionPress(EMainHubSelection::Challenge, EPlayerActionType::Challenges, previous)) {
        return;
    }
    if (previous != EMainHubSelection::Challenge) {
        OnChallengeSelectionPressed.Invoke();
    }
    SetSelection(currentMainHubSelection);
    // Action listeners hear of a challenge press after the selection is applied; for shop and
    // quests they hear before it.
    Notify(EPlayerActionType::Challenges);
}

// A press on the section already applied raises no section event but still runs SetSelection,
// which sends the carousel to the game page. Unlike the other handlers, this one doesn't call
// Notify.
void UIMainHubPanel::HandleGamePressed() {
    EMainHubSelection previous{};
    if (!BeginSectionPress(EMainHubSelection::Game, EPlayerActionType::CustomGame, previous)) {
        return;
    }
    if (previous != EMainHubSelection::Game) {
        OnGameSectionPressed.Invoke();
    } else {
        LookUpCarousel();
    }
    SetSelection(currentMainHubSelection);
}

void UIMainHubPanel::HandleQuestsPressed() {
    EMainHubSelection previous{};
    if (!BeginSectionPress(EMainHubSelection::Quests, EPlayerActionType::Quests, previous)) {
        return;
    }
    if (previous != EMainHubSelection::Quests) {
        OnQuestsSectionPressed.Invoke();
    }
    Notify(EPlayerActionType::Quests);
    SetSelection(currentMainHubSelection);
}

void UIMainHubPanel::HandleProfilePressed() {
    EMainHubSelection previous{};
    if (!BeginSectionPress(EMainHubSelection::Profile, EPlayerActionType::PlayerProfile, previous)) {
        return;
    }
    // Comes before the section event and the selection, while Notify for the same action follows
    // both.
    HubPlayerActions().InformAboutAction(EPlayerActionType::PlayerProfile);
    if (previous != EMainHubSelection::Profile) {
        OnProfileSectionPressed.Invoke();
    }
    SetSelection(currentMainHubSelection);
    Notify(EPlayerActionType::PlayerProfile);
}

// The number behind the enum value is the button's place on the bar, so the enum has to keep the
// order of the buttons. With a first position of -200 and a width of 100, a selection of value 2
// lands at 0.
float UIMainHubPanel::HighlightPositionX(EMainHubSelection selection) const {
    return firstButtonPos + highlightWidth * static_cast<float>(selection);
}

void UIMainHubPanel::SetSelection(EMainHubSelection selection) {
    currentMainHubSelection = selection;
    // The highlight slides on a real change only; the carousel move and OnSelectionChanged below
    // run for a repeated selection too.
    if (mainHubSelection != selection) {
        mainHubSelection = selection;
        if (Engine::RectTransform* highlight = m_HighlightTransform.Get()) {
            // The tween may outlive the transform, so its functions hold a handle and check it at
            // each step.
            Engine::Handle<Engine::RectTransform> handle(highlight);
            // An unfinished slide has to end first, or two tweens would write the same position in
            // turn. SetTarget below is what lets this call find the tween.
            GetRuntime().Tweens().KillTweensOf(*highlight);
            GetRuntime()
                .Tweens()
                .To<float>([handle] { return handle ? handle->AnchoredPosition().x : 0.0f; },
                           [handle](const float& x) {
                               if (Engine::RectTransform* rect = handle.Get()) {
                                   rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                               }
                           },
                           HighlightPositionX(selection), highlightMoveDuration)
                .SetTarget(*highlight);
        }
    }
    LookUpCarousel();
    if (m_CarouselPanel.IsEmpty()) {
        if (UIManager* manager = UIManager::Instance()) {
            m_CarouselPanel = Engine::Handle<UICarouselMenuPanel>(
                manager->CreatePanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu));
        }
    }
    if (UICarouselMenuPanel* carousel = m_CarouselPanel.Get()) {
        // mainHubSelection is already up to date here, so if the move makes the carousel report
        // this section, the handler finds no change and doesn't raise the section event again.
        carousel->MoveToSelectedPanel(selection);
    }
    OnSelectionChanged.Invoke(selection);
}

// Scrolling takes the same path as a press, so the gate applies to it too: a refused section
// leaves the selection and the highlight as they were.
void UIMainHubPanel::SetMenuState(EMainHubSelection selection) {
    switch (selection) {
    case EMainHubSelection::Shop:
        HandleShopPressed();
        break;
    case EMainHubSelection::Challenge:
        HandleChallengePressed();
        break;
    case EMainHubSelection::Game:
        HandleGamePressed();
        break;
    case EMainHubSelection::Quests:
        HandleQuestsPressed();
        break;
    case EMainHubSelection::Profile:
        HandleProfilePressed();
        break;
    }
    LookUpCarousel();
}

// Goes straight to SetSelection, so neither the gate nor the section's own event takes part;
// OnSelectionChanged is still raised.
void UIMainHubPanel::SetHandleMenuState(EMainHubSelection selection) {
    if (UINavigationMenuButtonView* view = m_NavigationMenuButtonView.Get()) {
        if (UIButton* game = view->GetGameUIButton()) {
            view->StartButtonSelectionAnimation(game);
        }
    }
    SetSelection(selection);
}

void UIMainHubPanel::SetButtonsInteractableTo(bool interactable) {
    for (const auto* button : {&m_ChallengeModeButton, &m_ShopButton, &m_GameSectionButton}) {
        if (UIButton* live = button->Get()) {
            live->SetInteractable(interactable);
        }
    }
}

void UIMainHubPanel::ShowButtons() {
    SetButtonsInteractableTo(true);
    if (Fade* bar = m_BottomBar.Get()) {
        bar->FadeIn(nullptr, false, 0, true);
    }
    if (Engine::RectTransform* highlight = m_HighlightTransform.Get()) {
        highlight->GetObject().SetActive(true);
    }
}

// The highlight is switched off separately from the fading bar. The selection isn't touched, so
// ShowButtons brings the highlight back at the section applied by then.
void UIMainHubPanel::HideButtons() {
    SetButtonsInteractableTo(false);
    if (Fade* bar = m_BottomBar.Get()) {
        bar->FadeOut(nullptr, false, 0, true);
    }
    if (Engine::RectTransform* highlight = m_HighlightTransform.Get()) {
        highlight->GetObject().SetActive(false);
    }
}

void UIMainHubPanel::SetButtonsInteractable(bool interactable) {
    SetButtonsInteractableTo(interactable);
}

void UIMainHubPanel::SetButtonsTrigger(std::string_view trigger) {
    for (const auto* button : {&m_ChallengeModeButton, &m_ShopButton}) {
        if (UIButton* live = button->Get()) {
            if (Engine::Animator* animator = live->Animator()) {
                animator->SetTrigger(trigger);
            }
        }
    }
}

// Without a coin label this returns a default vector, so a caller can't tell a missing label from
// one at that position.
Engine::Vec3 UIMainHubPanel::GoldPosition() const {
    const UINumberLabel* label = m_CoinAmountLabel.Get();
    return label != nullptr ? label->GetObject().WorldPosition() : Engine::Vec3{};
}

} // namespace Orvel
