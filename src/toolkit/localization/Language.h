#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "platform/device/DeviceInfo.h"

namespace Orvel {

/// The six languages; a value's name is its code, and the numbering is the order of the available list.
enum class ELanguage { pl_pl = 0, en_us = 1, de_de = 2, ru_ru = 3, es_es = 4, pt_pt = 5 };

/// The codes of the languages the game is translated into.
struct Language {
    static constexpr std::string_view en_us = "en_us";
    static constexpr std::string_view pl_pl = "pl_pl";
    static constexpr std::string_view de_de = "de_de";
    static constexpr std::string_view ru_ru = "ru_ru";
    static constexpr std::string_view es_es = "es_es";
    static constexpr std::string_view pt_pt = "pt_pt";

    /// In the numbering of `ELanguage`, which the settings switcher relies on.
    static constexpr std::array<std::string_view, 6> AvailableLanguagesList{pl_pl, en_us, de_de, ru_ru, es_es, pt_pt};

    /// The code of a device language; nothing for a language the game is not translated into.
    static std::optional<std::string_view> SystemLanguageMapping(Platform::SystemLanguage language);
    static bool IsAvailable(std::string_view code);
    /// The name of a value, which is its code.
    static std::string_view Name(ELanguage language);
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ELanguage> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ELanguage>, 6> Names{{
        {"pl_pl", Orvel::ELanguage::pl_pl},
        {"en_us", Orvel::ELanguage::en_us},
        {"de_de", Orvel::ELanguage::de_de},
        {"ru_ru", Orvel::ELanguage::ru_ru},
        {"es_es", Orvel::ELanguage::es_es},
        {"pt_pt", Orvel::ELanguage::pt_pt},
    }};
};
