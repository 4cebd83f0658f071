/*
 * Works out what each star asks in the time and tap challenge popups and supplies their texts.
 * Both panels load the level asset for m_Level, scale one of its values by a constant per star and
 * write the result to the label from StarLabel. SetLevelIndex has to store the level before either
 * Prepare method runs.
 */
#include <cmath>
#include <optional>

#include "engine/values/CompositeFormat.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "screens/challenges/UIChallengeInfoPanel.h"
#include "toolkit/core/ToolkitServices.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

/// The level asset of a challenge's data folder, by the name format of that challenge.
std::optional<LevelData> ChallengeInfoLevelAsset(std::string_view folder, std::string_view nameFormat, int level) {
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    // An empty result makes the callers blank their star labels instead of failing.
    if (services == nullptr || services->Paths == nullptr) {
        return std::nullopt;
    }
    std::string path(folder);
    path += Engine::FormatText(nameFormat, level);
    return OrvelLevelLoader::LoadLevelDataAsset(*services->Paths, path);
}

} // namespace

std::string UITimeChallengeInfoPanel::TimeText(int seconds) {
    const int minutes = seconds / SECONDS;
    const int rest = seconds - SECONDS * minutes;
    // The format has no padding of its own, so a leading zero is added by hand: 125 seconds gives
    // 2 minutes and a rest of 5, which reads "2:05".
    const std::string restText = rest < 10 ? Engine::FormatText("0{0}", rest) : Engine::FormatText("{0}", rest);
    return Engine::FormatText(TIME_FORMAT, minutes, restText);
}

void UITimeChallengeInfoPanel::OnStart() {
    SetTexts("challenge_selection_time_challenge", "game_mode_challenge_time_desc");
}

void UITimeChallengeInfoPanel::PrepareRequiredTimeForStars() {
    const std::optional<LevelData> level = ChallengeInfoLevelAsset(
        OrvelLevelLoader::LEVELDATA_PATH_TIME_CHALLENGE, OrvelLevelLoader::TIME_CHALL_LEVEL_DATA_FORMAT, m_Level);
    for (int stars = 1; stars <= 3; ++stars) {
        UILabel* label = StarLabel(stars);
        if (label == nullptr) {
            continue;
        }
        // Blanking the label keeps the figures of a previously shown level from standing under
        // this one.
        if (!level) {
            label->SetRawText("");
            continue;
        }
        // Stars count from 1 and the array from 0. A limit of 90 gives 27, 45 and 72.9 seconds,
        // shown as "0:27", "0:45" and, after rounding down, "1:12".
        const float left = level->challengeModeMaxTime * STAR_SHARES[stars - 1];
        label->SetRawText(TimeText(static_cast<int>(std::floor(left))));
    }
}

void UITimeChallengeInfoPanel::Play() {
    OnPlayPressed.Invoke();
}

void UITapChallengeInfoPanel::OnStart() {
    SetTexts("game_mode_challenge_tap_title", "game_mode_challenge_tap_desc");
}

void UITapChallengeInfoPanel::PrepareRequiredTaps() {
    const std::optional<LevelData> level = ChallengeInfoLevelAsset(
        OrvelLevelLoader::LEVELDATA_PATH_TAP_CHALLENGE, OrvelLevelLoader::TAP_CHALL_LEVEL_DATA_FORMAT, m_Level);
    for (int stars = 1; stars <= 3; ++stars) {
        UILabel* label = StarLabel(stars);
        if (label == nullptr) {
            continue;
        }
        if (!level) {
            label->SetRawText("");
            continue;
        }
        // Rounded down to whole taps: a minimum of 10 moves gives 17, 15 and 11.9, so three stars
        // show 11.
        const float taps = STAR_FACTORS[stars - 1] * static_cast<float>(level->minMovesRequired);
        label->SetRawText(Engine::FormatText("{0}", static_cast<int>(std::floor(taps))));
    }
}

void UITapChallengeInfoPanel::Play() {
    OnPlayPressed.Invoke();
}

} // namespace Orvel
