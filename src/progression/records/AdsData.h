#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvel::Network {

/// The stored count of adverts, under "ads_data".
struct AdsData {
    int AdsCount = 0;

    std::string ToJson() const;
    static std::string ToJson(const AdsData& record) { return record.ToJson(); }
    static std::optional<AdsData> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
