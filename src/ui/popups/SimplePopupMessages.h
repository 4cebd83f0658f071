#pragma once

#include <string_view>

namespace Orvel {

/// The shared popup in OK mode with the texts of two keys, closed by its own answer.
void ShowOkPopup(std::string_view titleKey, std::string_view descrKey);
/// The popups after a rewarded advert that failed, or that the player closed before its end.
void ShowAdFailedPopup();
void ShowAdSkippedPopup();

} // namespace Orvel
