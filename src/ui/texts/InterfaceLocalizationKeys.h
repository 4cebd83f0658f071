/*
 * Gathers the interface's text keys as compile-time views over string literals, then repeats them
 * in one array that can be walked as a whole. Lookups depend on the quoted text, not on the
 * constant's name, and the two differ in several places, so a key has to be read from its value.
 * The array is kept by hand: a key added, removed or moved above needs the same change in `ALL`,
 * and its size has to follow.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvel {

/// The interface's text keys, named once.
struct InterfaceLocalizationKeys {
    // The first key is `ALL[0]`, and the array follows the order of declaration from here on. Each
    // view points at a literal that lives as long as the program, so copies of it can be kept
    // without owning any text.
    static constexpr std::string_view CURRENCY_COINS = "currency_coins";
    static constexpr std::string_view CURRENCY_DIAMONDS = "currency_diamonds";
    static constexpr std::string_view CURRENCY_ENERGY = "currency_energy";
    static constexpr std::string_view LOADING_SCREEN_LOADING = "loading_screen_loading";
    // The number in the name is part of the key, and the three tips sit side by side in the array:
    // tip n is `ALL[3 + n]`, so tip 1 is `ALL[4]` and tip 3 is `ALL[6]`. A key inserted before
    // them shifts those positions.
    static constexpr std::string_view LOADING_SCREEN_TIP_1 = "loading_screen_tip_1";
    static constexpr std::string_view LOADING_SCREEN_TIP_2 = "loading_screen_tip_2";
    static constexpr std::string_view LOADING_SCREEN_TIP_3 = "loading_screen_tip_3";
    static constexpr std::string_view QUIT_TITLE = "quit_title";
    static constexpr std::string_view QUIT_DESCRIPTION = "quit_description";
    // This key and the next write "mainhub" as one word, while the shop, challenge mode, game,
    // quests and profile keys below write "main_hub". A key put together from a common prefix
    // would miss one of the two groups, so use the constants.
    static constexpr std::string_view MAINHUB_PLAY_GAME_BUTTON = "mainhub_play_game_button";
    static constexpr std::string_view MAINHUB_LEVELS_MENU_BUTTON = "mainhub_levels_menu_button";
    // From here the prefix in the text is "main_hub", although the constant keeps `MAINHUB`.
    // Lowercasing the constant's name would give "mainhub_shop_button", which is a different key.
    static constexpr std::string_view MAINHUB_SHOP_BUTTON = "main_hub_shop_button";
    // The button borrows the key "bonuses_title", which has no main hub prefix. A search for main
    // hub keys by their text does not find it, and a changed translation of that key changes this
    // button too.
    static constexpr std::string_view MAINHUB_BONUSES_BUTTON = "bonuses_title";
    static constexpr std::string_view MAINHUB_CHALLENGE_MODE_BUTTON = "main_hub_challenge_mode_button";
    static constexpr std::string_view MAINHUB_GAME_BUTTON = "main_hub_game_button";
    static constexpr std::string_view MAINHUB_QUESTS_BUTTON = "main_hub_quests_button";
    static constexpr std::string_view MAINHUB_PROFILE_BUTTON = "main_hub_profile_button";
    static constexpr std::string_view SETTINGS_TITLE = "settings_title";
    static constexpr std::string_view SETTINGS_MUSIC = "settings_music";
    static constexpr std::string_view SETTINGS_EFFECTS = "settings_effects";
    static constexpr std::string_view SETTINGS_LANGUAGE = "settings_language";
    static constexpr std::string_view SETTINGS_QUALITY_LEVEL = "settings_quality_level";
    static constexpr std::string_view SETTINGS_INCOME_DIGITS_VISIBLE = "settings_income_digits_visible";
    static constexpr std::string_view SETTINGS_VFX_ENABLED = "settings_vfx_enabled";
    static constexpr std::string_view SETTINGS_POWER_SAVING = "settings_power_saving";
    static constexpr std::string_view SETTINGS_VIBRATIONS = "settings_vibrations";
    // This key stands alone between the settings and calendar groups; its prefix is "game_menu",
    // not the "game_over" or "game_mode" used by later groups.
    static constexpr std::string_view GAME_MENU_SELECT_LEVEL = "game_menu_select_level";
    static constexpr std::string_view CALENDAR_TITLE = "calendar_title";
    static constexpr std::string_view CALENDAR_DESCRIPTION = "calendar_description";
    // The unlocked pair has its own title and text beside the plain calendar pair above. Its
    // second key ends in "desc", while the plain one ends in "description", so the endings cannot
    // be swapped.
    static constexpr std::string_view CALENDAR_UNLOCKED_TITLE = "calendar_unlocked_title";
    static constexpr std::string_view CALENDAR_UNLOCKED_DESC = "calendar_unlocked_desc";
    // The words run the other way round here: the key starts with "unlock_calendar", so it does
    // not share the "calendar_" prefix of the keys above.
    static constexpr std::string_view UNLOCK_CALENDAR_CONFIRM = "unlock_calendar_confirm";
    static constexpr std::string_view SHOP_WATCH_AD = "shop_watch_ad";
    // The text puts "skipped" before "ad", the reverse of the constant's name.
    // `ShowAdSkippedPopup` passes the same two keys as literals of its own, so a key renamed here
    // has to be renamed there as well, or the popup keeps asking for the old one.
    static constexpr std::string_view SHOP_AD_SKIPPED_TITLE = "shop_skipped_ad_title";
    static constexpr std::string_view SHOP_AD_SKIPPED_DESCRIPTION = "shop_skipped_ad_descr";
    // The same reversal applies: the name says `AD_FAIL`, the text "fail_ad". `ShowAdFailedPopup`
    // repeats both strings as literals and does not read these constants.
    static constexpr std::string_view SHOP_AD_FAIL_TITLE = "shop_fail_ad_title";
    static constexpr std::string_view SHOP_AD_FAIL_DESCRIPTION = "shop_fail_ad_descr";
    // The gold payment pair ends in "title" and "desc", whereas the advert pairs above end in
    // "title" and "descr". One suffix rule for all shop popups would therefore build a wrong key
    // for one of the groups.
    static constexpr std::string_view SHOP_GOLD_PAYMENT_FAILED_TITLE = "shop_gold_payment_failed_title";
    static constexpr std::string_view SHOP_GOLD_PAYMENT_FAILED_DESC = "shop_gold_payment_failed_desc";
    static constexpr std::string_view SHOP_DAILY_CATEGORY_TITLE = "shop_daily_category_title";
    static constexpr std::string_view SHOP_DAILY_COLLECT_BUTTON = "shop_daily_collect_button";
    static constexpr std::string_view SHOP_CALENDAR_CATEGORY_TITLE = "shop_calendar_category_title";
    // Two separate keys differ only by the ending: "shop_calendar_button_title" here and
    // "shop_calendar_button" below. Matching by prefix would confuse them, so compare whole keys.
    static constexpr std::string_view SHOP_CALENDAR_BUTTON_TITLE = "shop_calendar_button_title";
    static constexpr std::string_view SHOP_CALENDAR_BUTTON = "shop_calendar_button";
    // The text drops the word "panel" that the constant carries: the key is "credits_title".
    static constexpr std::string_view CREDITS_PANEL_TITLE = "credits_title";
    // The three general answers carry the prefix "simple_" in their text. `UISimplePopup` declares
    // the same strings as `YES_KEY`, `NO_KEY` and `ACCEPT_KEY` and uses those for its buttons, so
    // both places have to change together.
    static constexpr std::string_view YES = "simple_yes";
    static constexpr std::string_view NO = "simple_no";
    static constexpr std::string_view ACCEPT = "simple_accept";
    static constexpr std::string_view CHALLENGE_SELECTION_TAP_CHALLENGE = "challenge_selection_tap_challenge";
    static constexpr std::string_view CHALLENGE_SELECTION_TIME_CHALLENGE = "challenge_selection_time_challenge";
    static constexpr std::string_view CHALLENGE_SELECTION_COMING_SOON = "challenge_selection_coming_soon";
    static constexpr std::string_view CALENDAR_DAY_GAME_TITLE = "calendar_day_game_title";
    static constexpr std::string_view CALENDAR_DAY_GAME_PLAY_BUTTON = "calendar_day_game_play_button";
    static constexpr std::string_view CALENDAR_REWARD_TITLE = "calendar_reward_title";
    static constexpr std::string_view CALENDAR_REWARD_DESCRIPTION = "calendar_reward_description";
    // Claim texts are kept apart by screen: this one, `REWARDS_PANEL_CLAIM_REWARD` and
    // `QUEST_CLAIM_REWARD` are three different keys, and changing one leaves the other two as they
    // are.
    static constexpr std::string_view CALENDAR_REWARD_CLAIM_BUTTON = "calendar_reward_claim_button";
    static constexpr std::string_view GAME_OVER_TITLE = "game_over_title";
    static constexpr std::string_view GAME_OVER_CONGRATS = "game_over_congrats";
    static constexpr std::string_view GAME_OVER_CONTINUE = "game_over_continue";
    static constexpr std::string_view GAME_OVER_BAD_GAME = "game_over_bad_game";
    static constexpr std::string_view GAME_OVER_WATCH_AD = "game_over_watch_ad";
    static constexpr std::string_view GAME_OVER_BONUS_CREDITS = "game_over_bonus_credits";
    static constexpr std::string_view GAME_OVER_CREDITS = "game_over_credits";
    static constexpr std::string_view GAME_OVER_MOVES = "game_over_moves";
    // The name and the text part ways here: the constant says `TIME_SPENT`, the key is
    // "game_over_time_chall". Searching for "time_spent" finds only the constant.
    static constexpr std::string_view GAME_OVER_TIME_SPENT = "game_over_time_chall";
    // The four energy keys have "energy_info_" in their text, where the constants say only
    // `ENERGY`. `CURRENCY_ENERGY` is a separate key with the "currency_" prefix.
    static constexpr std::string_view ENERGY_TITLE = "energy_info_title";
    static constexpr std::string_view ENERGY_HEADER = "energy_info_header";
    static constexpr std::string_view ENERGY_DESCRIPTION = "energy_info_description";
    static constexpr std::string_view ENERGY_TIMER_READY = "energy_info_timer_ready";
    // The constant and its text are spelled differently: `OPNION` in the name, "opinion" in the
    // key. Renaming the constant means changing its entry in `ALL` and its users, but leaves the
    // lookup untouched.
    static constexpr std::string_view ALT_SHARE_YOUR_OPNION = "alt_share_your_opinion";
    static constexpr std::string_view ALT_HELP_US = "alt_help_us";
    static constexpr std::string_view ALT_LATER = "alt_later";
    static constexpr std::string_view ALT_RATE = "alt_rate";
    // The text stops at "claim", without the "reward" of the constant's name.
    static constexpr std::string_view REWARDS_PANEL_CLAIM_REWARD = "rewards_panel_claim";
    static constexpr std::string_view REWARDS_PANEL_WATCH_AD = "rewards_panel_watch_ad";
    static constexpr std::string_view REWARDS_PANEL_WATCH_AD_EXPIRE = "rewards_panel_watch_ad_expire";
    // These two keys carry the extra prefix "orvel_", which their constants leave out, so a search
    // by "game_panel" at the start of the text misses them.
    static constexpr std::string_view GAME_PANEL_SKIP_BUTTON = "orvel_game_panel_skip_button";
    static constexpr std::string_view GAME_PANEL_HINT_BUTTON = "orvel_game_panel_hint_button";
    static constexpr std::string_view PLAYER_PROFILE_TITLE = "player_profile_title";
    static constexpr std::string_view PLAYER_PROFILE_ACHIEVEMENTS_TAB = "player_profile_achievements_tab";
    static constexpr std::string_view PLAYER_PROFILE_PROFILE_TAB = "player_profile_profile_tab";
    static constexpr std::string_view PLAYER_PROFILE_STATISTICS_TAB = "player_profile_statistics_tab";
    static constexpr std::string_view STATISTIC_GOLD_EARNED_TITLE = "statistic_gold_earned_title";
    static constexpr std::string_view STATISTIC_VELLORITE_EARNED_TITLE = "statistic_vellorite_earned_title";
    static constexpr std::string_view STATISTIC_DAMAGE_DEALT_TITLE = "statistic_damage_dealt_title";
    static constexpr std::string_view STATISTIC_LEVEL_COMPLETED_TITLE = "statistic_level_completed_title";
    static constexpr std::string_view ACHIEVEMENTS_BONUS_DESCRIPTION = "achievements_bonus_description";
    static constexpr std::string_view ACHIEVEMENTS_BONUS_TOTAL = "achievements_bonus_total";
    static constexpr std::string_view TIME_BOOST_TITLE = "time_boost_title";
    static constexpr std::string_view TIME_BOOST_DESC = "time_boost_desc";
    // The second description is a key of its own, not a variant picked by number: the first is
    // "time_boost_desc", with no 1 at the end.
    static constexpr std::string_view TIME_BOOST_DESC2 = "time_boost_desc2";
    static constexpr std::string_view PATCH_NOTES_TITLE = "patch_notes_title";
    static constexpr std::string_view PATCH_NOTES_DESCRIPTION = "patch_notes_description";
    static constexpr std::string_view NO_ADS_TITLE = "no_ads_title";
    // "SUCCES" has one final s in the constant and in the text alike, while the hard mode key
    // further down has "success". The text is what a lookup compares, so altering its spelling
    // here without the matching translation entry breaks the lookup.
    static constexpr std::string_view NO_ADS_POPUP_PAYMENT_SUCCES_TITLE = "no_ads_popup_payment_succes_title";
    static constexpr std::string_view NO_ADS_POPUP_PAYMENT_SUCCES_DESC = "no_ads_popup_payment_succes_desc";
    static constexpr std::string_view NO_ADS_POPUP_PAYMENT_FAILED_TITLE = "no_ads_popup_payment_failed_title";
    static constexpr std::string_view NO_ADS_POPUP_PAYMENT_FAILED_DESC = "no_ads_popup_payment_failed_desc";
    static constexpr std::string_view NO_ADS_POPUP_FREE_SKIP_DESC = "no_ads_popup_free_skip_desc";
    static constexpr std::string_view NO_ADS_THANKS_BUTTON = "no_ads_thanks_button";
    static constexpr std::string_view GAME_MODE_CHALLENGE_TAP_TITLE = "game_mode_challenge_tap_title";
    static constexpr std::string_view GAME_MODE_CHALLENGE_TAP_DESC = "game_mode_challenge_tap_desc";
    // The time challenge has a description in this group but no title beside it, unlike the tap
    // challenge above. The next key also turns the words round, to "time_challenge".
    static constexpr std::string_view GAME_MODE_CHALLENGE_TIME_DESC = "game_mode_challenge_time_desc";
    static constexpr std::string_view GAME_MODE_TIME_CHALLENGE_COUNTDOWN_START_MESSAGE =
        "game_mode_time_challenge_countdown_start_message";
    // Most keys from here to `FINISH_TIME_LEVEL_TASK_DESC` end in "task_desc", but quest and
    // reward keys are mixed in between them. The suffix, not the position in the list, tells a
    // task description apart.
    static constexpr std::string_view TAP_TASK_DESC = "tap_task_desc";
    static constexpr std::string_view LEVEL_PROGRESS_TASK_DESC = "level_progress_task_desc";
    static constexpr std::string_view COLLECT_CURRENCY_TASK_DESC = "collect_currency_task_desc";
    static constexpr std::string_view QUEST_TIME_REMAINING_DESC = "quest_time_remaining_desc";
    static constexpr std::string_view QUEST_QUESTS_COMPLETED = "quest_quests_completed";
    static constexpr std::string_view UPGRADES_TASK_DESC = "upgrades_task_desc";
    static constexpr std::string_view UNLOCK_BALL_TASK_DESC = "unlock_ball_task_desc";
    static constexpr std::string_view PERKS_TASK_DESC = "perks_task_desc";
    // The text reads "mulitiplier" where the constant reads `MULTIPLIER`. The key has to match its
    // translation entry letter for letter, so copy it from here and do not retype it.
    static constexpr std::string_view PU_MULTIPLIER_TASK_DESC = "pu_mulitiplier_task_desc";
    static constexpr std::string_view PU_FIREBALL_TASK_DESC = "pu_fireball_task_desc";
    static constexpr std::string_view PU_RANDOM_DESTROYER_TASK_DESC = "pu_random_destroyer_task_desc";
    static constexpr std::string_view DAILY_REWARD_TASK_DESC = "daily_reward_task_desc";
    static constexpr std::string_view BUY_MINE_TASK_DESC = "buy_mine_task_desc";
    static constexpr std::string_view RESET_TASK_DESC = "reset_task_desc";
    static constexpr std::string_view ACHIEVEMENT_TASK_DESC = "achievement_task_desc";
    static constexpr std::string_view DAMAGE_TASK_DESC = "damage_task_desc";
    static constexpr std::string_view QUEST_SHOW_TASKS = "quest_show_tasks";
    static constexpr std::string_view ALL_QUESTS_COMPLETED_DESC = "all_quests_completed_desc";
    static constexpr std::string_view QUEST_CLAIM_REWARD = "quest_claim_reward";
    // Three keys speak of remaining time: this one, `QUEST_TIME_REMAINING_DESC` above and the
    // general `TIME_REMAINING_DESC` below. Each has its own text, so choose by the full name.
    static constexpr std::string_view REMAINING_TIME_FOR_NEXT_QUEST = "remaining_time_for_next_quest";
    static constexpr std::string_view TELEPORT_FLUIDS_TASK_DESC = "teleport_fluids_task_desc";
    // Not the same key as `DAILY_REWARD_TASK_DESC`: this one begins with "collect" and has no
    // "task" in it.
    static constexpr std::string_view COLLECT_DAILY_REWARD_DESC = "collect_daily_reward_desc";
    static constexpr std::string_view FILL_PIPE_EXITS_DESC = "fill_pipe_exits_desc";
    static constexpr std::string_view REWARD_TITLE = "reward_title";
    static constexpr std::string_view COLLECT_STARS_TASK_DESC = "collect_stars_task_desc";
    static constexpr std::string_view FINISH_TIME_LEVEL_TASK_DESC = "finish_time_level_task_desc";
    // Eight numbered keys follow, counted from 1. Number n is `ALL[129 + n]`: 1 gives index 130
    // and 8 gives 137. An index of 0 based on the same sum would land on
    // `FINISH_TIME_LEVEL_TASK_DESC`.
    static constexpr std::string_view QUEST_NO_1 = "quest_no_1";
    static constexpr std::string_view QUEST_NO_2 = "quest_no_2";
    static constexpr std::string_view QUEST_NO_3 = "quest_no_3";
    static constexpr std::string_view QUEST_NO_4 = "quest_no_4";
    static constexpr std::string_view QUEST_NO_5 = "quest_no_5";
    static constexpr std::string_view QUEST_NO_6 = "quest_no_6";
    static constexpr std::string_view QUEST_NO_7 = "quest_no_7";
    static constexpr std::string_view QUEST_NO_8 = "quest_no_8";
    static constexpr std::string_view TIME_REMAINING_DESC = "time_remaining_desc";
    // The praise messages also count from 1 to 8, and message n is `ALL[138 + n]`, so 1 is at 139
    // and 8 at 146. Code that picks one by number must keep to that range, as the next entry
    // already belongs to the shortened set.
    static constexpr std::string_view PRAISE_MESSAGE_1 = "praise_message_1";
    static constexpr std::string_view PRAISE_MESSAGE_2 = "praise_message_2";
    static constexpr std::string_view PRAISE_MESSAGE_3 = "praise_message_3";
    static constexpr std::string_view PRAISE_MESSAGE_4 = "praise_message_4";
    static constexpr std::string_view PRAISE_MESSAGE_5 = "praise_message_5";
    static constexpr std::string_view PRAISE_MESSAGE_6 = "praise_message_6";
    static constexpr std::string_view PRAISE_MESSAGE_7 = "praise_message_7";
    static constexpr std::string_view PRAISE_MESSAGE_8 = "praise_message_8";
    // Only four shortened messages exist against eight full ones, so a number drawn for the full
    // set cannot be reused here: 5 to 8 have no shortened key. Message n is `ALL[146 + n]`, from
    // 147 to 150.
    static constexpr std::string_view PRAISE_SHORTENED_MESSAGE_1 = "praise_shortened_message_1";
    static constexpr std::string_view PRAISE_SHORTENED_MESSAGE_2 = "praise_shortened_message_2";
    static constexpr std::string_view PRAISE_SHORTENED_MESSAGE_3 = "praise_shortened_message_3";
    static constexpr std::string_view PRAISE_SHORTENED_MESSAGE_4 = "praise_shortened_message_4";
    static constexpr std::string_view WHEEL_OF_FORTUNE_CLAIM_DESC = "wheel_of_fortune_claim_desc";
    static constexpr std::string_view WHEEL_OF_FORTUNE_CLAIM_BONUS_DESC = "wheel_of_fortune_claim_bonus_desc";
    static constexpr std::string_view NO_CONNECTION_TITLE = "no_connection_title";
    static constexpr std::string_view CONNECTING_TITLE = "connecting_title";
    // From this key on, several texts have no screen prefix, such as "buy", "apply" and "unlock".
    // Any screen that uses one of them shares its translation with the others that do.
    static constexpr std::string_view TRY_AGAIN = "try_again";
    static constexpr std::string_view BUY = "buy";
    static constexpr std::string_view BUY_FREE = "buy_free";
    static constexpr std::string_view NO_CHARGES_LEFT_DESC = "no_charges_left_desc";
    static constexpr std::string_view WATCH_TO_PLAY = "watch_to_play";
    static constexpr std::string_view CONGRATS_CHARGES_DAILY = "congrats_charges_daily";
    static constexpr std::string_view ADD_CHARGES_POPUP_DESC = "add_charges_popup_desc";
    static constexpr std::string_view SAVING_AVATAR_WEARING_DONE_TITLE = "saving_avatar_wearing_done_title";
    static constexpr std::string_view SAVING_AVATAR_WEARING_DONE_DESCRIPTION = "saving_avatar_wearing_done_description";
    static constexpr std::string_view SAVING_USERNAME_DONE_TITLE = "saving_username_done_title";
    static constexpr std::string_view SAVING_USERNAME_DONE_DESCRIPTION = "saving_username_done_description";
    static constexpr std::string_view INSTANT_GOLD_BOOST_TITLE = "instant_gold_boost_title";
    static constexpr std::string_view PLAYER_PROFILE_EDITOR_AVATAR_BTN = "player_profile_editor_avatar_btn";
    static constexpr std::string_view BOARD_TITLE = "board_title";
    static constexpr std::string_view HARD_MODE_BUTTON = "hard_mode_button";
    // The success title and the request description below belong to different name groups,
    // "hard_mode_popup" and "hard_mode_request_popup", so they do not form a title and description
    // pair by name.
    static constexpr std::string_view HARD_MODE_POPUP_SUCCESS_TITLE = "hard_mode_popup_success_title";
    static constexpr std::string_view HARD_MODE_REQUEST_POPUP_DESCRIPTION = "hard_mode_request_popup_description";
    static constexpr std::string_view GIVE_UP = "give_up";
    // A third play key beside `MAINHUB_PLAY_GAME_BUTTON` and `CALENDAR_DAY_GAME_PLAY_BUTTON`; this
    // one is tied to no screen by its name.
    static constexpr std::string_view PLAY_BUTTON = "play_button";
    static constexpr std::string_view APPLY = "apply";
    // The last key is `ALL[175]`, the end of 176 entries. A new key has to be declared before the
    // array, since the array's initializer can only name members already declared. Adding the
    // entry without raising the size does not compile; raising the size without the entry does
    // compile and leaves an empty view at the end, which a check over the whole array would then
    // meet as a key.
    static constexpr std::string_view UNLOCK = "unlock";

    /// Every key above, in the same order, for checks over the whole interface.
    // clang-format off
    static constexpr std::array<std::string_view, 176> ALL{
        CURRENCY_COINS, CURRENCY_DIAMONDS, CURRENCY_ENERGY, LOADING_SCREEN_LOADING, LOADING_SCREEN_TIP_1,
        LOADING_SCREEN_TIP_2, LOADING_SCREEN_TIP_3, QUIT_TITLE, QUIT_DESCRIPTION, MAINHUB_PLAY_GAME_BUTTON,
        MAINHUB_LEVELS_MENU_BUTTON, MAINHUB_SHOP_BUTTON, MAINHUB_BONUSES_BUTTON, MAINHUB_CHALLENGE_MODE_BUTTON,
        MAINHUB_GAME_BUTTON, MAINHUB_QUESTS_BUTTON, MAINHUB_PROFILE_BUTTON, SETTINGS_TITLE, SETTINGS_MUSIC,
        SETTINGS_EFFECTS, SETTINGS_LANGUAGE, SETTINGS_QUALITY_LEVEL, SETTINGS_INCOME_DIGITS_VISIBLE,
        SETTINGS_VFX_ENABLED, SETTINGS_POWER_SAVING, SETTINGS_VIBRATIONS, GAME_MENU_SELECT_LEVEL,
        CALENDAR_TITLE, CALENDAR_DESCRIPTION, CALENDAR_UNLOCKED_TITLE, CALENDAR_UNLOCKED_DESC,
        UNLOCK_CALENDAR_CONFIRM, SHOP_WATCH_AD, SHOP_AD_SKIPPED_TITLE, SHOP_AD_SKIPPED_DESCRIPTION,
        SHOP_AD_FAIL_TITLE, SHOP_AD_FAIL_DESCRIPTION, SHOP_GOLD_PAYMENT_FAILED_TITLE,
        SHOP_GOLD_PAYMENT_FAILED_DESC, SHOP_DAILY_CATEGORY_TITLE, SHOP_DAILY_COLLECT_BUTTON,
        SHOP_CALENDAR_CATEGORY_TITLE, SHOP_CALENDAR_BUTTON_TITLE, SHOP_CALENDAR_BUTTON, CREDITS_PANEL_TITLE,
        YES, NO, ACCEPT, CHALLENGE_SELECTION_TAP_CHALLENGE, CHALLENGE_SELECTION_TIME_CHALLENGE,
        CHALLENGE_SELECTION_COMING_SOON, CALENDAR_DAY_GAME_TITLE, CALENDAR_DAY_GAME_PLAY_BUTTON,
        CALENDAR_REWARD_TITLE, CALENDAR_REWARD_DESCRIPTION, CALENDAR_REWARD_CLAIM_BUTTON, GAME_OVER_TITLE,
        GAME_OVER_CONGRATS, GAME_OVER_CONTINUE, GAME_OVER_BAD_GAME, GAME_OVER_WATCH_AD, GAME_OVER_BONUS_CREDITS,
        GAME_OVER_CREDITS, GAME_OVER_MOVES, GAME_OVER_TIME_SPENT, ENERGY_TITLE, ENERGY_HEADER,
        ENERGY_DESCRIPTION, ENERGY_TIMER_READY, ALT_SHARE_YOUR_OPNION, ALT_HELP_US, ALT_LATER, ALT_RATE,
        REWARDS_PANEL_CLAIM_REWARD, REWARDS_PANEL_WATCH_AD, REWARDS_PANEL_WATCH_AD_EXPIRE,
        GAME_PANEL_SKIP_BUTTON, GAME_PANEL_HINT_BUTTON, PLAYER_PROFILE_TITLE, PLAYER_PROFILE_ACHIEVEMENTS_TAB,
        PLAYER_PROFILE_PROFILE_TAB, PLAYER_PROFILE_STATISTICS_TAB, STATISTIC_GOLD_EARNED_TITLE,
        STATISTIC_VELLORITE_EARNED_TITLE, STATISTIC_DAMAGE_DEALT_TITLE, STATISTIC_LEVEL_COMPLETED_TITLE,
        ACHIEVEMENTS_BONUS_DESCRIPTION, ACHIEVEMENTS_BONUS_TOTAL, TIME_BOOST_TITLE, TIME_BOOST_DESC,
        TIME_BOOST_DESC2, PATCH_NOTES_TITLE, PATCH_NOTES_DESCRIPTION, NO_ADS_TITLE,
        NO_ADS_POPUP_PAYMENT_SUCCES_TITLE, NO_ADS_POPUP_PAYMENT_SUCCES_DESC, NO_ADS_POPUP_PAYMENT_FAILED_TITLE,
        NO_ADS_POPUP_PAYMENT_FAILED_DESC, NO_ADS_POPUP_FREE_SKIP_DESC, NO_ADS_THANKS_BUTTON,
        GAME_MODE_CHALLENGE_TAP_TITLE, GAME_MODE_CHALLENGE_TAP_DESC, GAME_MODE_CHALLENGE_TIME_DESC,
        GAME_MODE_TIME_CHALLENGE_COUNTDOWN_START_MESSAGE, TAP_TASK_DESC, LEVEL_PROGRESS_TASK_DESC,
        COLLECT_CURRENCY_TASK_DESC, QUEST_TIME_REMAINING_DESC, QUEST_QUESTS_COMPLETED, UPGRADES_TASK_DESC,
        UNLOCK_BALL_TASK_DESC, PERKS_TASK_DESC, PU_MULTIPLIER_TASK_DESC, PU_FIREBALL_TASK_DESC,
        PU_RANDOM_DESTROYER_TASK_DESC, DAILY_REWARD_TASK_DESC, BUY_MINE_TASK_DESC, RESET_TASK_DESC,
        ACHIEVEMENT_TASK_DESC, DAMAGE_TASK_DESC, QUEST_SHOW_TASKS, ALL_QUESTS_COMPLETED_DESC,
        QUEST_CLAIM_REWARD, REMAINING_TIME_FOR_NEXT_QUEST, TELEPORT_FLUIDS_TASK_DESC, COLLECT_DAILY_REWARD_DESC,
        FILL_PIPE_EXITS_DESC, REWARD_TITLE, COLLECT_STARS_TASK_DESC, FINISH_TIME_LEVEL_TASK_DESC, QUEST_NO_1,
        QUEST_NO_2, QUEST_NO_3, QUEST_NO_4, QUEST_NO_5, QUEST_NO_6, QUEST_NO_7, QUEST_NO_8, TIME_REMAINING_DESC,
        PRAISE_MESSAGE_1, PRAISE_MESSAGE_2, PRAISE_MESSAGE_3, PRAISE_MESSAGE_4, PRAISE_MESSAGE_5,
        PRAISE_MESSAGE_6, PRAISE_MESSAGE_7, PRAISE_MESSAGE_8, PRAISE_SHORTENED_MESSAGE_1,
        PRAISE_SHORTENED_MESSAGE_2, PRAISE_SHORTENED_MESSAGE_3, PRAISE_SHORTENED_MESSAGE_4,
        WHEEL_OF_FORTUNE_CLAIM_DESC, WHEEL_OF_FORTUNE_CLAIM_BONUS_DESC, NO_CONNECTION_TITLE, CONNECTING_TITLE,
        TRY_AGAIN, BUY, BUY_FREE, NO_CHARGES_LEFT_DESC, WATCH_TO_PLAY, CONGRATS_CHARGES_DAILY,
        ADD_CHARGES_POPUP_DESC, SAVING_AVATAR_WEARING_DONE_TITLE, SAVING_AVATAR_WEARING_DONE_DESCRIPTION,
        SAVING_USERNAME_DONE_TITLE, SAVING_USERNAME_DONE_DESCRIPTION, INSTANT_GOLD_BOOST_TITLE,
        PLAYER_PROFILE_EDITOR_AVATAR_BTN, BOARD_TITLE, HARD_MODE_BUTTON, HARD_MODE_POPUP_SUCCESS_TITLE,
        HARD_MODE_REQUEST_POPUP_DESCRIPTION, GIVE_UP, PLAY_BUTTON, APPLY, UNLOCK};
    // clang-format on
};

} // namespace Orvel
