/*
 * Matches device languages and enum values to the codes of the available list. A device language
 * outside the six yields nothing, leaving the fallback to the caller, and codes match exactly, so
 * "EN_US" is not available.
 */
#include "toolkit/localization/Language.h"

#include <algorithm>

namespace Orvel {

std::optional<std::string_view> Language::SystemLanguageMapping(Platform::SystemLanguage language) {
    switch (language) {
    case Platform::SystemLanguage::English:
        return en_us;
    case Platform::SystemLanguage::Polish:
        return pl_pl;
    case Platform::SystemLanguage::German:
        return de_de;
    case Platform::SystemLanguage::Russian:
        return ru_ru;
    case Platform::SystemLanguage::Spanish:
        return es_es;
    case Platform::SystemLanguage::Portuguese:
        return pt_pt;
    default:
        return std::nullopt;
    }
}

bool Language::IsAvailable(std::string_view code) {
    return std::find(AvailableLanguagesList.begin(), AvailableLanguagesList.end(), code) !=
           AvailableLanguagesList.end();
}

// The value is used directly as an index, so it must be one of the six enumerators: de_de is 2 and
// picks the third entry.
std::string_view Language::Name(ELanguage language) {
    return AvailableLanguagesList[static_cast<std::size_t>(language)];
}

} // namespace Orvel
