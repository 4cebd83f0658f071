/*
 * Finds the device's region in a JSON country table and keeps the matching row and its tier. Load
 * reads the text, parses it, looks up the region, falls back to the "NONE" row, and tells the
 * listeners the result even when nothing was found. The region and the table text can each come
 * from an injected function instead of the device and the shipped resource.
 */
#include "services/country/CountriesIdentifier.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "services/core/ServiceLinks.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

std::optional<Countries> Countries::Parse(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("CountriesData") || !document["CountriesData"].is_array()) {
        return std::nullopt;
    }
    Countries countries;
    for (const nlohmann::json& row : document["CountriesData"]) {
        if (!row.is_object()) {
            continue;
        }
        CountryData data;
        // The presence test must come first, since indexing a const JSON object with a missing key
        // is undefined.
        if (row.contains("Id") && row["Id"].is_number_integer()) {
            data.Id = row["Id"].get<int>();
        }
        if (row.contains("IsoCode") && row["IsoCode"].is_string()) {
            data.IsoCode = row["IsoCode"].get<std::string>();
        }
        if (row.contains("CountryName") && row["CountryName"].is_string()) {
            data.CountryName = row["CountryName"].get<std::string>();
        }
        if (row.contains("Tier") && row["Tier"].is_number_integer()) {
            data.Tier = row["Tier"].get<int>();
        }
        countries.CountriesData.push_back(std::move(data));
    }
    return countries;
}

void CountriesIdentifier::Initialize() {
    // Tests the held row, not whether a load has run, so a load that found no row is tried again
    // on the next call.
    if (!m_CountryData) {
        Load();
    }
}

void CountriesIdentifier::Load() {
    const std::optional<std::string> text = m_Table ? m_Table() : ReadServiceResource(RESOURCES_PATH);
    std::optional<Countries> table = text ? Countries::Parse(*text) : std::nullopt;
    if (!table) {
        Log::Error("The country table {} could not be read", RESOURCES_PATH);
        // An empty table lets the lookups below fail normally, and the event is still raised.
        table = Countries{};
    }
    m_Countries = std::move(*table);

    if (const CountryData* found = GetCountryDataByIsoCode(CurrentRegion())) {
        // Copied, because the pointer leads into the table, which the next load replaces.
        m_CountryData = *found;
        // Only a listed region sets the tier; on the "NONE" row it keeps its earlier value, 0 at
        // first.
        m_Type = static_cast<ETierType>(found->Tier);
    } else if (const CountryData* none = GetCountryDataByIsoCode(NOT_VALID_CODE)) {
        m_CountryData = *none;
    } else {
        m_CountryData.reset();
    }
    OnCountryLoaded.Invoke(GetCountryData());
}

void CountriesIdentifier::UnInitialize() {
    // The row and tier stay, so a later Initialize with a row held neither loads nor raises the
    // event.
    OnCountryLoaded.RemoveAllListeners();
}

const CountryData* CountriesIdentifier::GetCountryDataByIsoCode(std::string_view code) const {
    // The match is exact, case included, and the first of several equal codes wins.
    for (const CountryData& row : m_Countries.CountriesData) {
        if (row.IsoCode == code) {
            return &row;
        }
    }
    return nullptr;
}

std::string CountriesIdentifier::CurrentRegion() const {
    if (m_Region) {
        return m_Region();
    }
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    return services != nullptr && services->Device != nullptr ? services->Device->GetRegion() : std::string();
}

} // namespace Orvel
