/*
 * Supplies the fixed reward rows and keeps one row index as decimal text under a single save key,
 * so an absent entry can be told from row 0.
 */
#include "progression/adverts/AdvertisingLadder.h"

#include <charconv>
#include <string>

#include "toolkit/save/SaveManager.h"

namespace Orvel {

// Built on the first call and shared afterwards, so the reference stays valid.
const std::vector<AdRewardItem>& AdvertisingPanelProperties::AdvertisingItems() {
    static const std::vector<AdRewardItem> items{
        {100, KindAdvertisingReward::Gold},
        {300, KindAdvertisingReward::Gold},
        {500, KindAdvertisingReward::Gold},
        {0, KindAdvertisingReward::DisableAdd},
    };
    return items;
}

int AdvertisingPanelProperties::LoadIndexData() {
    const std::string text = ZarnTools::SaveManager::Get().LoadString(IndexDataItems);
    int index = NO_INDEX;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, index);
    // The whole text must be a number: "2" gives 2, while "2x" stops early and gives NO_INDEX.
    return !text.empty() && error == std::errc() && last == end ? index : NO_INDEX;
}

void AdvertisingPanelProperties::SetIndexData(int index) {
    ZarnTools::SaveManager::Get().SaveString(IndexDataItems, std::to_string(index));
}

void AdvertisingPanelProperties::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().DeleteKey(IndexDataItems);
}

} // namespace Orvel
