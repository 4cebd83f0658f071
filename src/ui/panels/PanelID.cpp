/*
 * Converts panel ids to names and back by scanning one table of pairs. Both directions read the
 * same table, so the name PanelIdName gives for a listed id leads back to that id through
 * PanelIdFromName. An id or name outside the table is no error: it gets a fallback, digits in one
 * direction and Invalid in the other. The functions keep no state and can be called in any order.
 */
#include "ui/panels/PanelID.h"

#include <array>
#include <utility>

namespace Orvel {
namespace PanelIdNames {

// The size is written out, so a new panel needs both an entry and a higher size. Too many entries
// for the size do not compile; too few leave zero-valued pairs with empty names at the end, which
// the scans would also visit. Ids and names must stay unique, because a scan stops at its first
// match and a repeat further down would not be found.
constexpr std::array<std::pair<PanelID, std::string_view>, 81> NAMES{{
    {PanelID::Invalid, "Invalid"},
    {PanelID::IntroScreen, "IntroScreen"},
    {PanelID::LoadingScreen, "LoadingScreen"},
    {PanelID::LoginPanel, "LoginPanel"},
    {PanelID::Settings, "Settings"},
    {PanelID::Shop, "Shop"},
    {PanelID::Quests, "Quests"},
    {PanelID::RewardsPopup, "RewardsPopup"},
    {PanelID::SimplePopup, "SimplePopup"},
    {PanelID::QuestRewardPanel, "QuestRewardPanel"},
    {PanelID::MenuBackground, "MenuBackground"},
    {PanelID::MenuSnow, "MenuSnow"},
    {PanelID::MainMenu, "MainMenu"},
    {PanelID::BoxChest, "BoxChest"},
    {PanelID::PlayerProfile, "PlayerProfile"},
    {PanelID::AdvertisingBox, "AdvertisingBox"},
    {PanelID::OptionsMenu, "OptionsMenu"},
    {PanelID::UINotificationPanel, "UINotificationPanel"},
    {PanelID::GameOver, "GameOver"},
    {PanelID::GameOverTapChallenge, "GameOverTapChallenge"},
    {PanelID::GameOverTimeChallenge, "GameOverTimeChallenge"},
    {PanelID::MainHubGameSection, "MainHubGameSection"},
    {PanelID::MainHubProfileSection, "MainHubProfileSection"},
    {PanelID::MainHub, "MainHub"},
    {PanelID::LevelMenu, "LevelMenu"},
    {PanelID::TimeChallengeLevelMenu, "TimeChallengeLevelMenu"},
    {PanelID::TimeChallengeInfoPanel, "TimeChallengeInfoPanel"},
    {PanelID::TapChallengeLevelMenu, "TapChallengeLevelMenu"},
    {PanelID::TapChallengeInfoPanel, "TapChallengeInfoPanel"},
    {PanelID::ChallengeSelectionPanel, "ChallengeSelectionPanel"},
    {PanelID::BackgroundPanel, "BackgroundPanel"},
    {PanelID::RewardPanelCaseAdd, "RewardPanelCaseAdd"},
    {PanelID::AdvertisingPanel, "AdvertisingPanel"},
    {PanelID::ResetPanel, "ResetPanel"},
    {PanelID::VelloritePanel, "VelloritePanel"},
    {PanelID::BricktorMenu, "BricktorMenu"},
    {PanelID::HighscorePanel, "HighscorePanel"},
    {PanelID::Credits, "Credits"},
    {PanelID::GameModeSelectPanel, "GameModeSelectPanel"},
    {PanelID::EnergyInfo, "EnergyInfo"},
    {PanelID::PlayerInfo, "PlayerInfo"},
    {PanelID::AdventStory, "AdventStory"},
    {PanelID::GameSelectMenu, "GameSelectMenu"},
    {PanelID::Calendar, "Calendar"},
    {PanelID::CalendarDayGame, "CalendarDayGame"},
    {PanelID::CalendarReward, "CalendarReward"},
    {PanelID::CalendarRewardPanel, "CalendarRewardPanel"},
    {PanelID::RewardPanel, "RewardPanel"},
    {PanelID::SpinningWheel, "SpinningWheel"},
    {PanelID::RewardWheelPanel, "RewardWheelPanel"},
    {PanelID::OrvelGamePanel, "OrvelGamePanel"},
    {PanelID::OrvelGameTapChallengePanel, "OrvelGameTapChallengePanel"},
    {PanelID::OrvelGameTimeChallengePanel, "OrvelGameTimeChallengePanel"},
    {PanelID::TimeChallengeCountdownPanel, "TimeChallengeCountdownPanel"},
    {PanelID::HintsPanel, "HintsPanel"},
    {PanelID::EnergyBars, "EnergyBars"},
    {PanelID::ScreenEffects, "ScreenEffects"},
    {PanelID::FloatingLabels, "FloatingLabels"},
    {PanelID::BlackScreen, "BlackScreen"},
    {PanelID::DialogBox, "DialogBox"},
    {PanelID::TutorialDialog, "TutorialDialog"},
    {PanelID::PauseGame, "PauseGame"},
    {PanelID::VictoryPanel, "VictoryPanel"},
    {PanelID::VFXSplinePanel, "VFXSplinePanel"},
    {PanelID::NoConnection, "NoConnection"},
    {PanelID::ChargesRewardPanel, "ChargesRewardPanel"},
    {PanelID::NoChargesLeftPanel, "NoChargesLeftPanel"},
    {PanelID::StarterPackLowPanel, "StarterPackLowPanel"},
    {PanelID::RvShop, "RvShop"},
    {PanelID::ShadowTutorialPanel, "ShadowTutorialPanel"},
    {PanelID::CalendarUnlockedPopup, "CalendarUnlockedPopup"},
    {PanelID::GoldInstant, "GoldInstant"},
    {PanelID::MessageSmallerMirelda, "MessageSmallerMirelda"},
    {PanelID::AvatarEditor, "AvatarEditor"},
    {PanelID::ChargesAddedPopup, "ChargesAddedPopup"},
    {PanelID::GoldRewardPanel, "GoldRewardPanel"},
    {PanelID::PageAnimationPanel, "PageAnimationPanel"},
    {PanelID::PayPerPlayPanel, "PayPerPlayPanel"},
    {PanelID::AdditionalAttemptPanel, "AdditionalAttemptPanel"},
    {PanelID::CarouselMainMenu, "CarouselMainMenu"},
    {PanelID::BoardEditor, "BoardEditor"},
}};

} // namespace PanelIdNames

std::string PanelIdName(PanelID id) {
    for (const auto& [value, name] : PanelIdNames::NAMES) {
        if (value == id) {
            return std::string(name);
        }
    }
    // An id without an entry still gets a printable text for logs: an unlisted value of 5000 gives
    // "5000". That text does not convert back, since PanelIdFromName compares names and does not
    // parse numbers.
    return std::to_string(static_cast<int>(id));
}

// The whole name must match, including case: "Shop" gives PanelID::Shop, while "shop" and "Shop "
// give Invalid.
PanelID PanelIdFromName(std::string_view name) {
    for (const auto& [value, valueName] : PanelIdNames::NAMES) {
        if (valueName == name) {
            return value;
        }
    }
    // Invalid is also a listed name, so the result alone does not tell the text "Invalid" from an
    // unknown one.
    return PanelID::Invalid;
}

} // namespace Orvel
