#include "puzzle/levels/idle/LevelUtils.h"

#include <charconv>
#include <string>

namespace Orvel {

bool LevelUtils::ExtractLevelNumberFromName(std::string_view path, std::string_view extention, int& level) {
    std::string name(path);
    const std::string suffix = "." + std::string(extention);
    for (std::string::size_type at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) {
        name.erase(at, suffix.size());
    }
    const std::string::size_type underscore = name.rfind('_');
    const std::string_view last =
        underscore == std::string::npos ? std::string_view(name) : std::string_view(name).substr(underscore + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
    if (last.empty() || error != std::errc() || end != last.data() + last.size()) {
        level = -1;
        return false;
    }
    level = value;
    return true;
}

} // namespace Orvel
