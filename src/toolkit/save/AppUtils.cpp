/*
 * Decides whether this is the first run by reading a start counter as text through the save facade
 * and parsing it strictly; it never writes the counter.
 */
#include "toolkit/save/AppUtils.h"

#include <charconv>
#include <string>

#include "toolkit/save/SaveManager.h"

namespace Orvel::AppUtils {
namespace AppUtilsKeys {
constexpr std::string_view PLAYER_RETURN_COUNT = "PLAYER_RETURN_COUNT";
}

bool IsFirstStart() {
    const std::string text = ZarnTools::SaveManager::Get().LoadString(AppUtilsKeys::PLAYER_RETURN_COUNT);
    std::string_view digits = text;
    // `std::from_chars` accepts neither leading blanks nor a plus sign, so both are stripped
    // first: " +3 " is read as 3.
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) {
        digits.remove_suffix(1);
    }
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    long long count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole text must be a number: "3x" stops before the end and an overflowing value sets
    // `error`, so both count as a first start.
    const bool parsed = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    return !parsed || count <= 0;
}

} // namespace Orvel::AppUtils
