/*
 * Ties enumeration values to the text that flowchart data uses for them, one table per
 * enumeration, and turns a value back into its text. Each table is a specialisation of
 * Engine::EnumNames holding pairs of name and value, so the enumeration type alone picks the
 * table. EnumText() searches that table from the top, and the wait commands build their summaries
 * with it. In these tables the text equals the enumerator's identifier, so renaming an enumerator
 * raises the question of data that still holds the old text. The tables are kept in step with
 * their enumerations by hand.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "progression/achievements/EAchivement.h"
#include "shell/core/PlayerActionType.h"
#include "ui/panels/PanelID.h"

// The names that flowchart data gives the values of the enumerations its commands are set with.

template <> struct Engine::EnumNames<Orvel::PanelID> {
    // The size is written out and has to match the rows. One row too many does not compile, while
    // one too few leaves a last pair with an empty name and the value zero. A new panel therefore
    // needs both its row and 82 in place of 81. The order of the rows does not change which value
    // a name stands for, so a row may be added anywhere. The outer braces belong to std::array,
    // the inner ones to the array it wraps.
    static constexpr std::array<std::pair<std::string_view, Orvel::PanelID>, 81> Names{{
        {"Invalid", Orvel::PanelID::Invalid},
        {"IntroScreen", Orvel::PanelID::IntroScreen},
        {"LoadingScreen", Orvel::PanelID::LoadingScreen},
        {"LoginPanel", Orvel::PanelID::LoginPanel},
        {"Settings", Orvel::PanelID::Settings},
        {"Shop", Orvel::PanelID::Shop},
        {"Quests", Orvel::PanelID::Quests},
        {"RewardsPopup", Orvel::PanelID::RewardsPopup},
        {"SimplePopup", Orvel::PanelID::SimplePopup},
        {"QuestRewardPanel", Orvel::PanelID::QuestRewardPanel},
        {"MenuBackground", Orvel::PanelID::MenuBackground},
        {"MenuSnow", Orvel::PanelID::MenuSnow},
        {"MainMenu", Orvel::PanelID::MainMenu},
        {"BoxChest", Orvel::PanelID::BoxChest},
        {"PlayerProfile", Orvel::PanelID::PlayerProfile},
        {"AdvertisingBox", Orvel::PanelID::AdvertisingBox},
        {"OptionsMenu", Orvel::PanelID::OptionsMenu},
        {"UINotificationPanel", Orvel::PanelID::UINotificationPanel},
        {"GameOver", Orvel::PanelID::GameOver},
        {"GameOverTapChallenge", Orvel::PanelID::GameOverTapChallenge},
        {"GameOverTimeChallenge", Orvel::PanelID::GameOverTimeChallenge},
        {"MainHubGameSection", Orvel::PanelID::MainHubGameSection},
        {"MainHubProfileSection", Orvel::PanelID::MainHubProfileSection},
        {"MainHub", Orvel::PanelID::MainHub},
        {"LevelMenu", Orvel::PanelID::LevelMenu},
        {"TimeChallengeLevelMenu", Orvel::PanelID::TimeChallengeLevelMenu},
        {"TimeChallengeInfoPanel", Orvel::PanelID::TimeChallengeInfoPanel},
        {"TapChallengeLevelMenu", Orvel::PanelID::TapChallengeLevelMenu},
        {"TapChallengeInfoPanel", Orvel::PanelID::TapChallengeInfoPanel},
        {"ChallengeSelectionPanel", Orvel::PanelID::ChallengeSelectionPanel},
        {"BackgroundPanel", Orvel::PanelID::BackgroundPanel},
        {"RewardPanelCaseAdd", Orvel::PanelID::RewardPanelCaseAdd},
        {"AdvertisingPanel", Orvel::PanelID::AdvertisingPanel},
        {"ResetPanel", Orvel::PanelID::ResetPanel},
        {"VelloritePanel", Orvel::PanelID::VelloritePanel},
        {"BricktorMenu", Orvel::PanelID::BricktorMenu},
        {"HighscorePanel", Orvel::PanelID::HighscorePanel},
        {"Credits", Orvel::PanelID::Credits},
        {"GameModeSelectPanel", Orvel::PanelID::GameModeSelectPanel},
        {"EnergyInfo", Orvel::PanelID::EnergyInfo},
        {"PlayerInfo", Orvel::PanelID::PlayerInfo},
        {"AdventStory", Orvel::PanelID::AdventStory},
        {"GameSelectMenu", Orvel::PanelID::GameSelectMenu},
        {"Calendar", Orvel::PanelID::Calendar},
        {"CalendarDayGame", Orvel::PanelID::CalendarDayGame},
        {"CalendarReward", Orvel::PanelID::CalendarReward},
        {"CalendarRewardPanel", Orvel::PanelID::CalendarRewardPanel},
        {"RewardPanel", Orvel::PanelID::RewardPanel},
        {"SpinningWheel", Orvel::PanelID::SpinningWheel},
        {"RewardWheelPanel", Orvel::PanelID::RewardWheelPanel},
        {"OrvelGamePanel", Orvel::PanelID::OrvelGamePanel},
        {"OrvelGameTapChallengePanel", Orvel::PanelID::OrvelGameTapChallengePanel},
        {"OrvelGameTimeChallengePanel", Orvel::PanelID::OrvelGameTimeChallengePanel},
        {"TimeChallengeCountdownPanel", Orvel::PanelID::TimeChallengeCountdownPanel},
        {"HintsPanel", Orvel::PanelID::HintsPanel},
        {"EnergyBars", Orvel::PanelID::EnergyBars},
        {"ScreenEffects", Orvel::PanelID::ScreenEffects},
        {"FloatingLabels", Orvel::PanelID::FloatingLabels},
        {"BlackScreen", Orvel::PanelID::BlackScreen},
        {"DialogBox", Orvel::PanelID::DialogBox},
        {"TutorialDialog", Orvel::PanelID::TutorialDialog},
        {"PauseGame", Orvel::PanelID::PauseGame},
        {"VictoryPanel", Orvel::PanelID::VictoryPanel},
        {"VFXSplinePanel", Orvel::PanelID::VFXSplinePanel},
        {"NoConnection", Orvel::PanelID::NoConnection},
        {"ChargesRewardPanel", Orvel::PanelID::ChargesRewardPanel},
        {"NoChargesLeftPanel", Orvel::PanelID::NoChargesLeftPanel},
        {"StarterPackLowPanel", Orvel::PanelID::StarterPackLowPanel},
        {"RvShop", Orvel::PanelID::RvShop},
        {"ShadowTutorialPanel", Orvel::PanelID::ShadowTutorialPanel},
        {"CalendarUnlockedPopup", Orvel::PanelID::CalendarUnlockedPopup},
        {"GoldInstant", Orvel::PanelID::GoldInstant},
        {"MessageSmallerMirelda", Orvel::PanelID::MessageSmallerMirelda},
        {"AvatarEditor", Orvel::PanelID::AvatarEditor},
        {"ChargesAddedPopup", Orvel::PanelID::ChargesAddedPopup},
        {"GoldRewardPanel", Orvel::PanelID::GoldRewardPanel},
        {"PageAnimationPanel", Orvel::PanelID::PageAnimationPanel},
        {"PayPerPlayPanel", Orvel::PanelID::PayPerPlayPanel},
        {"AdditionalAttemptPanel", Orvel::PanelID::AdditionalAttemptPanel},
        {"CarouselMainMenu", Orvel::PanelID::CarouselMainMenu},
        {"BoardEditor", Orvel::PanelID::BoardEditor},
    }};
};

// The specialisation stands outside namespace Orvel because a template of Engine can be
// specialised only from a namespace that encloses it; that is why the types are written with their
// full names. It must also be declared before anything uses EnumNames for this type, so code that
// reads or prints these values includes this header first.
template <> struct Engine::EnumNames<Orvel::EPlayerActionType> {
    // Shop, Quests, Calendar and PlayerProfile are rows of the panel table too. They do not clash,
    // because a search stays within the table of its own type. "CloseGlobalpgrades" follows its
    // enumerator letter for letter, and text spelled differently would not equal it.
    static constexpr std::array<std::pair<std::string_view, Orvel::EPlayerActionType>, 28> Names{{
        {"None", Orvel::EPlayerActionType::None},
        {"TapOre", Orvel::EPlayerActionType::TapOre},
        {"HammerOre", Orvel::EPlayerActionType::HammerOre},
        {"Fireball", Orvel::EPlayerActionType::Fireball},
        {"SplitBall", Orvel::EPlayerActionType::SplitBall},
        {"RandomDestroyer", Orvel::EPlayerActionType::RandomDestroyer},
        {"GlobalUpgrades", Orvel::EPlayerActionType::GlobalUpgrades},
        {"MineUpgrades", Orvel::EPlayerActionType::MineUpgrades},
        {"MinesHub", Orvel::EPlayerActionType::MinesHub},
        {"EnterMine", Orvel::EPlayerActionType::EnterMine},
        {"MinesHubSubMenu", Orvel::EPlayerActionType::MinesHubSubMenu},
        {"EnterResetMenu", Orvel::EPlayerActionType::EnterResetMenu},
        {"TimeBoost", Orvel::EPlayerActionType::TimeBoost},
        {"PlayerProfile", Orvel::EPlayerActionType::PlayerProfile},
        {"SettingsMenu", Orvel::EPlayerActionType::SettingsMenu},
        {"EnterVelloriteMenu", Orvel::EPlayerActionType::EnterVelloriteMenu},
        {"NoAdsPanel", Orvel::EPlayerActionType::NoAdsPanel},
        {"OreRefineryPanel", Orvel::EPlayerActionType::OreRefineryPanel},
        {"Shop", Orvel::EPlayerActionType::Shop},
        {"Quests", Orvel::EPlayerActionType::Quests},
        {"Calendar", Orvel::EPlayerActionType::Calendar},
        {"Challenges", Orvel::EPlayerActionType::Challenges},
        {"CustomGame", Orvel::EPlayerActionType::CustomGame},
        {"AdvertisingBoxes", Orvel::EPlayerActionType::AdvertisingBoxes},
        {"UnlockHardMode", Orvel::EPlayerActionType::UnlockHardMode},
        {"CloseGlobalpgrades", Orvel::EPlayerActionType::CloseGlobalpgrades},
        {"CloseMineUpgrades", Orvel::EPlayerActionType::CloseMineUpgrades},
        {"PerformReset", Orvel::EPlayerActionType::PerformReset},
    }};
};

// None also appears among the player actions; the type asked for decides which of the two values
// is meant.
template <> struct Engine::EnumNames<Orvel::EGameAction> {
    // A static constexpr member is implicitly inline, so several source files can include this
    // header without defining the table twice. Being constant, it also needs no set-up at run time
    // and can be read during the start of the program.
    static constexpr std::array<std::pair<std::string_view, Orvel::EGameAction>, 2> Names{{
        {"None", Orvel::EGameAction::None},
        {"BotAgent", Orvel::EGameAction::BotAgent},
    }};
};

// A new enumerator compiles without a row here. Until it gets one, EnumText() has no name for it
// and returns empty text, so the enumeration and this table are best changed together.
template <> struct Engine::EnumNames<Orvel::EAchivement> {
    // Undefined and Count have rows like the achievements themselves, so EnumText() gives text for
    // them as well. FirstEnterance and Enterance are separate values, and so are WelcomeTutorial
    // and TutorialCompleted; the names are told apart by their whole text.
    static constexpr std::array<std::pair<std::string_view, Orvel::EAchivement>, 22> Names{{
        {"Undefined", Orvel::EAchivement::Undefined},
        {"WelcomeTutorial", Orvel::EAchivement::WelcomeTutorial},
        {"EnterShop", Orvel::EAchivement::EnterShop},
        {"TutorialCompleted", Orvel::EAchivement::TutorialCompleted},
        {"LevelCompleted", Orvel::EAchivement::LevelCompleted},
        {"GoldEarned", Orvel::EAchivement::GoldEarned},
        {"TapCurvedOrvel", Orvel::EAchivement::TapCurvedOrvel},
        {"TapsCount", Orvel::EAchivement::TapsCount},
        {"IDLE_MINE", Orvel::EAchivement::IDLE_MINE},
        {"FirstEnterance", Orvel::EAchivement::FirstEnterance},
        {"BuyFirstUpgrade", Orvel::EAchivement::BuyFirstUpgrade},
        {"BuyFirstMine", Orvel::EAchivement::BuyFirstMine},
        {"PerformFirstReset", Orvel::EAchivement::PerformFirstReset},
        {"ExplosionSkillCompleted", Orvel::EAchivement::ExplosionSkillCompleted},
        {"BasicUpgrades", Orvel::EAchivement::BasicUpgrades},
        {"AdvancedUpgrades", Orvel::EAchivement::AdvancedUpgrades},
        {"FireballSkillCompleted", Orvel::EAchivement::FireballSkillCompleted},
        {"MultiplySkillCompleted", Orvel::EAchivement::MultiplySkillCompleted},
        {"Enterance", Orvel::EAchivement::Enterance},
        {"VelloriteEarned", Orvel::EAchivement::VelloriteEarned},
        {"DamageDealt", Orvel::EAchivement::DamageDealt},
        {"Count", Orvel::EAchivement::Count},
    }};
};
namespace Orvel {

/// The data name of an enumeration's value; empty for a value without one.
template <class E> std::string_view EnumText(E value) {
    // A plain search, at most 81 comparisons for the tables above, which suits summaries better
    // than code run many times a frame. It works for an enumeration from another header too,
    // provided its EnumNames is declared where the function is used; without a table the call does
    // not compile.
    for (const auto& [name, named] : Engine::EnumNames<E>::Names) {
        // The first match wins: PanelID::Invalid is found at the first row, and two enumerators
        // sharing one number would both get the name of the earlier row.
        if (named == value) {
            // The view refers to a string literal, so it stays valid for the whole program and
            // callers need not copy it to keep it.
            return name;
        }
    }
    // In a summary such a value shows as a gap: an unlisted action reads "Wait for " with nothing
    // after it.
    return {};
}

} // namespace Orvel
