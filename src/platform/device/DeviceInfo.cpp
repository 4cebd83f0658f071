/*
 * Works out the device's language and region from a locale string. The DesktopDeviceInfo
 * constructor reads the environment once and keeps the parsed result, so later changes to the
 * variables do not show.
 */
#include "platform/device/DeviceInfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Platform {
namespace DeviceLocale {

// Codes are in lower case because ParseLocale lowers its input before comparing. A new entry needs
// the array size raised with it.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 16> LANGUAGE_CODES{{
    {"en", SystemLanguage::English},
    {"pl", SystemLanguage::Polish},
    {"de", SystemLanguage::German},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"pt", SystemLanguage::Portuguese},
    {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},
    {"nl", SystemLanguage::Dutch},
    {"cs", SystemLanguage::Czech},
    {"uk", SystemLanguage::Ukrainian},
    {"tr", SystemLanguage::Turkish},
    {"sv", SystemLanguage::Swedish},
    {"ja", SystemLanguage::Japanese},
    {"zh", SystemLanguage::Chinese},
    {"ko", SystemLanguage::Korean},
}};

constexpr std::size_t CODE_LENGTH = 2;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast matters: tolower is undefined for a negative char, which bytes outside ASCII
        // can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace DeviceLocale

LocaleParts ParseLocale(std::string_view locale) {
    // language[_REGION][.codeset][@modifier]; "C" and "POSIX" name no language.
    const std::size_t end = locale.find_first_of(".@");
    // Without a dot or at sign, end is npos and the whole text stays. "PT_br.UTF-8" is cut to
    // "PT_br" and ends as Portuguese and "BR".
    const std::string_view name = locale.substr(0, end);
    const std::size_t separator = name.find_first_of("_-");
    const std::string language = DeviceLocale::Lower(name.substr(0, separator));
    LocaleParts parts;
    for (const auto& [code, value] : DeviceLocale::LANGUAGE_CODES) {
        if (code == language) {
            parts.language = value;
        }
    }
    if (separator != std::string_view::npos) {
        const std::string_view region = name.substr(separator + 1);
        // Anything but two characters leaves the region empty: "zh_Hans_CN" gives "Hans_CN" here,
        // so only the language is kept.
        if (region.size() == DeviceLocale::CODE_LENGTH) {
            parts.region = DeviceLocale::Upper(region);
        }
    }
    return parts;
}

DesktopDeviceInfo::DesktopDeviceInfo(Environment environment) {
    if (!environment) {
        environment = [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        };
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset. The first one with text decides even
        // if it names no language: LC_ALL=C hides LANG=pl_PL and leaves the language Unknown.
        if (auto value = environment(variable); value && !value->empty()) {
            m_Locale = ParseLocale(*value);
            break;
        }
    }
}

// Android is tested first because its compilers define __linux__ as well.
std::string DesktopDeviceInfo::GetPlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}

} // namespace Platform
