#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/events/Event.h"

namespace Orvel {

/// The advert tiers of countries.
enum class ETierType { Premium = 1, Medium = 2, Low = 3 };

/// One row of the country table.
struct CountryData {
    int Id = 0;
    /// The two-letter region code as the platform reports it, or "NONE" for the row of unlisted regions.
    std::string IsoCode;
    std::string CountryName;
    /// An `ETierType` value.
    int Tier = 0;
};

struct Countries {
    std::vector<CountryData> CountriesData;

    /// The table of a JSON text ({"CountriesData": [...]}); rows that are not objects are skipped, members of the
    /// wrong kind keep their defaults. Nothing for a text that is not such an object.
    static std::optional<Countries> Parse(std::string_view json);
};

/// Sorts the player into an advert tier by the device's region, looked up in the shipped country table.
class CountriesIdentifier {
public:
    static constexpr std::string_view RESOURCES_PATH = "CountriesIdentification/Data/CountriesData";
    static constexpr std::string_view NOT_VALID_CODE = "NONE";

    /// Raised with the identified row (or the "NONE" row, or none) after every identification.
    ZarnTools::Event<const CountryData*> OnCountryLoaded;

    /// Identifies the country unless a row is already held.
    void Initialize();
    /// Reads the table, identifies the region, sets the row and the tier, raises `OnCountryLoaded`.
    void Load();
    void UnInitialize();

    const CountryData* GetCountryDataByIsoCode(std::string_view code) const;

    /// The tier of a listed region; 0 until one has been identified.
    ETierType Type() const { return m_Type; }
    /// The identified row, the "NONE" row for an unlisted region, or none.
    const CountryData* GetCountryData() const { return m_CountryData ? &*m_CountryData : nullptr; }

    /// Where the region code comes from; the device's region when unset.
    void SetRegionSource(std::function<std::string()> region) { m_Region = std::move(region); }
    /// The table text; the shipped resource when unset.
    void SetTableSource(std::function<std::optional<std::string>()> table) { m_Table = std::move(table); }

private:
    std::string CurrentRegion() const;

    ETierType m_Type = static_cast<ETierType>(0);
    std::optional<CountryData> m_CountryData;
    Countries m_Countries;
    std::function<std::string()> m_Region;
    std::function<std::optional<std::string>()> m_Table;
};

} // namespace Orvel
