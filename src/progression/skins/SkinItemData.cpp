/*
 * Derives a skin's ownership from a saved count of watched adverts, keeping both the count and the
 * flag under keys built from Id. For a positive Id the count decides: IsOwned rewrites the flag
 * from it on each query, so a flag saved by other means does not last. PerformAdWatched stores the
 * new count before it asks IsOwned.
 */
#include "progression/skins/SkinItemData.h"

#include <charconv>
#include <limits>

#include "progression/records/StoredNumbers.h"
#include "progression/skins/SkinsManager.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {

// Id 12 gives "skin_12_owned"; the 3 is the length of the placeholder.
std::string SkinItemData::OwnedKey() const {
    return std::string(OWNED_SAVE_STRING).replace(OWNED_SAVE_STRING.find("{0}"), 3, std::to_string(Id));
}

std::string SkinItemData::WatchedKey() const {
    return std::string(RVWATCHED_SAVE_STRING).replace(RVWATCHED_SAVE_STRING.find("{0}"), 3, std::to_string(Id));
}

int SkinItemData::RvsWatched() const {
    const std::string text = ZarnTools::SaveManager::Get().LoadString(WatchedKey());
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "5x" reads as 0. A number too big for 64 bits still
    // consumes all its digits, passes this check and is clamped below.
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument) {
        return 0;
    }
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? 0 : std::numeric_limits<int>::max();
    }
    return StoredNumbers::Saturate<int>(value);
}

bool SkinItemData::IsOwned() {
    if (Id <= 0) {
        return true;
    }
    UpdateState();
    return ZarnTools::SaveManager::Get().LoadBool(OwnedKey());
}

void SkinItemData::UpdateState() {
    ZarnTools::SaveManager::Get().SaveBool(OwnedKey(), RvsWatched() >= RvsToWatch);
}

void SkinItemData::PerformAdWatched(SkinsManager& gameplayCoreSkins) {
    gameplayCoreSkins.OnSkinAdWatchedReport.Invoke(Id);
    ZarnTools::SaveManager::Get().SaveString(WatchedKey(),
                                             std::to_string(StoredNumbers::AddSaturated(RvsWatched(), 1)));
    // With RvsToWatch at 3, the third advert raises both events, and so does each later one.
    if (IsOwned()) {
        gameplayCoreSkins.OnSkinStateChanged.Invoke();
        gameplayCoreSkins.OnSkinBoughtReport.Invoke(Id);
    }
}

void SkinItemData::ClearData() {
    if (Id <= 0) {
        ZarnTools::SaveManager::Get().SaveBool(OwnedKey(), true);
        return;
    }
    ZarnTools::SaveManager::Get().SaveBool(OwnedKey(), false);
    ZarnTools::SaveManager::Get().SaveString(WatchedKey(), "");
}

} // namespace Orvel
