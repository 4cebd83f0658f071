/*
 * Converts the stored advert count to and from a JSON object with the single member "adscount";
 * writing and reading share one name constant, so the two directions cannot drift apart on the
 * name.
 */
#include "progression/records/AdsData.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace AdsJsonNames {
constexpr const char* ADS_COUNT = "adscount";
} // namespace AdsJsonNames

std::string AdsData::ToJson() const {
    Json json = Json::object();
    json[AdsJsonNames::ADS_COUNT] = AdsCount;
    return RecordJson::Dump(json);
}

std::optional<AdsData> AdsData::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<AdsData>(text, [](const Json& json) {
        AdsData record;
        record.AdsCount = RecordJson::ReadInt(json, AdsJsonNames::ADS_COUNT);
        return record;
    });
}

} // namespace Orvel::Network
