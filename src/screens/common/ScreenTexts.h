#pragma once

#include <string>
#include <string_view>

namespace Orvel {

/// Small readings that several screens share: localized texts with a number in them, and whole numbers that the
/// screens keep as text in the store.
namespace ScreenTexts {

/// The key's text in the current language ("[key]" when missing or without a localization manager).
std::string Localized(std::string_view key);
/// The key's text in the current language with {0} replaced by the number.
std::string LocalizedNumber(std::string_view key, int number);
/// The whole number stored as text under a key; 0 when the key is absent or does not hold a number.
int LoadStoredInt(std::string_view key);
void SaveStoredInt(std::string_view key, int value);

} // namespace ScreenTexts

} // namespace Orvel
