#pragma once

#include <string_view>
#include <vector>

#include "engine/values/TimeSpan.h"

namespace Orvel {

/// What one row of the advert ladder pays.
enum class KindAdvertisingReward { None = 0, Gold = 1, DisableAdd = 2 };

/// One row of the advert ladder.
struct AdRewardItem {
    AdRewardItem(int gold, KindAdvertisingReward kind) : GoldCurrency(gold), KindAdvertisingReward(kind) {}

    int GoldCurrency = 0;
    Orvel::KindAdvertisingReward KindAdvertisingReward = Orvel::KindAdvertisingReward::None;
};

/// The ladder's rows and the saved index of the row that can be claimed now.
class AdvertisingPanelProperties {
public:
    static constexpr std::string_view IndexDataItems = "index_data_items";
    /// The index before any row was chosen.
    static constexpr int NO_INDEX = -1;

    /// The advert-free period that the last row grants.
    static Engine::TimeSpan TimeAddNoAdsStatus() { return Engine::TimeSpan::FromHours(2); }
    /// 100, 300 and 500 gold, then the advert-free period.
    static const std::vector<AdRewardItem>& AdvertisingItems();

    /// The saved index; `NO_INDEX` when the key is absent or unreadable.
    static int LoadIndexData();
    static void SetIndexData(int index);
    static void ClearAllSavedData();
};

} // namespace Orvel
