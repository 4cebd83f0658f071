/*
 * Picks sample contents by panel identifier and hands them over through the panel's own setters,
 * so that the texts and amounts take the same path as in play. The values are fixed, which keeps a
 * panel's look the same from run to run. Nothing is opened or closed here, except that the praise
 * message starts its own opening tween.
 */
#include "shell/driver/PanelSamples.h"

#include <memory>

#include "engine/values/BigInt.h"
#include "progression/charges/ChargeSystem.h"
#include "progression/unlocks/PayPerPlayData.h"
#include "screens/charges/UIAdditionalAttemptPopup.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "screens/charges/UINoChargesLeftPopup.h"
#include "screens/levels/UILevelMenuBase.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "screens/unlocks/PayPerPlayPanel.h"
#include "shell/menus/MainMenuState.h"
#include "shell/menus/MenuScreens.h"
#include "ui/panels/UIPanel.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel::PanelSamples {

namespace {

/// A reward as a calendar day or a quest pays it.
constexpr int PANEL_SAMPLE_GOLD = 250;
constexpr int PANEL_SAMPLE_CHARGES = 3;

} // namespace

// The identifier chooses the sample, and a dynamic_cast then confirms the class. A panel whose
// class does not match its identifier is left unfilled instead of being treated as the wrong type.
// A new panel that needs contents gets a case here, with the same check.
void Fill(UIPanel& panel, PanelID id) {
    switch (id) {
    case PanelID::GoldRewardPanel:
        if (auto* reward = dynamic_cast<UIGoldRewardPanel*>(&panel)) {
            reward->SetRewardCurrencyValue(std::to_string(PANEL_SAMPLE_GOLD));
            reward->InitializeButtons(true, PanelID::Calendar);
        }
        break;
    case PanelID::QuestRewardPanel:
        if (auto* reward = dynamic_cast<UIOrvelQuestRewardPanel*>(&panel)) {
            // This panel takes the amount as a BigInt along with an icon, where the gold panels
            // take finished text.
            reward->SetUpEarnedRewardInfo(Engine::SpriteName{"ui/icon_flask"}, Engine::BigInt(PANEL_SAMPLE_GOLD));
        }
        break;
    case PanelID::RewardPanelCaseAdd:
        if (auto* reward = dynamic_cast<UIRewardPanelCaseAdd*>(&panel)) {
            reward->SetRewardCurrencyValue(std::to_string(PANEL_SAMPLE_GOLD));
            reward->InitializeButtons(false, PanelID::AdvertisingPanel);
        }
        break;
    case PanelID::SimplePopup:
        if (auto* popup = dynamic_cast<UISimplePopup*>(&panel)) {
            popup->Initialize(EPopupMode::YesNo, "quit_title", "quit_description", true, true);
        }
        break;
    case PanelID::ChargesRewardPanel:
        if (auto* charges = dynamic_cast<UIChargesRewardPanel*>(&panel)) {
            charges->InitializeLabels(UIChargesRewardPanel::ADDED_TITLE_KEY);
            // Hint is the sample kind here and in the panel for having no charges left, so the two
            // screens can be compared.
            charges->SetReward(PANEL_SAMPLE_CHARGES, ETipType::Hint);
        }
        break;
    case PanelID::NoChargesLeftPanel:
        if (auto* popup = dynamic_cast<UINoChargesLeftPopup*>(&panel)) {
            popup->Initialize(ETipType::Hint);
        }
        break;
    case PanelID::PayPerPlayPanel:
        if (auto* offer = dynamic_cast<PayPerPlayPanel*>(&panel)) {
            // The product and the price come from MainMenuState's constants, so the sample offer
            // follows a change of the hard mode price without an edit here.
            offer->Initialize(std::make_shared<PayPerPlayData>(
                                  MainMenuState::HARD_MODE_PRODUCT_ID, "hard_mode",
                                  Currency(ECurrencyType::Gold, Engine::BigInt(MainMenuState::HARD_MODE_GOLD_PRICE))),
                              "hard_mode_request_popup_description");
        }
        break;
    case PanelID::MessageSmallerMirelda:
        if (auto* message = dynamic_cast<UIMessageSmallerMirelda*>(&panel)) {
            // The text key is set before the tween starts, so the message does not begin to open
            // without its text.
            message->SetTextKey("praise_shortened_message_1");
            message->TweenOpen();
        }
        break;
    case PanelID::AdditionalAttemptPanel:
        if (auto* attempt = dynamic_cast<UIAdditionalAttemptPopup*>(&panel)) {
            attempt->Initialize();
        }
        break;
    case PanelID::Calendar:
        if (auto* calendar = dynamic_cast<CalendarView*>(&panel)) {
            calendar->Initialize();
        }
        break;
    case PanelID::TimeChallengeInfoPanel:
    case PanelID::TapChallengeInfoPanel:
        // As the challenge menu shows it for the first level.
        if (auto* info = dynamic_cast<ChallengeInfoView*>(&panel)) {
            // The level is written before the calls that prepare the view, so they run with level
            // 1 in place.
            info->m_Level = 1;
            info->SetRvState(1);
            // Both challenge identifiers share this branch, and the actual class decides which
            // limits are prepared: times for the stars in one, numbers of taps in the other.
            if (auto* time = dynamic_cast<TimeChallengeInfoView*>(info)) {
                time->PrepareRequiredTimeForStars();
            }
            if (auto* taps = dynamic_cast<TapChallengeInfoView*>(info)) {
                taps->PrepareRequiredTaps();
            }
        }
        break;
    default:
        // The level menus build their buttons from the player's progress, as their menu state asks.
        if (auto* levels = dynamic_cast<UILevelMenuBase*>(&panel)) {
            levels->Initialize();
            levels->ShowLevelButtons();
        }
        break;
    }
}

} // namespace Orvel::PanelSamples
