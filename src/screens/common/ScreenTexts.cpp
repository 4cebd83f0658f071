/*
 * Formats localized texts and keeps whole numbers as decimal text in the save store, with no state
 * of its own.
 */
#include "screens/common/ScreenTexts.h"

#include <charconv>

#include "engine/values/CompositeFormat.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel::ScreenTexts {

std::string Localized(std::string_view key) {
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        return localization->GetLocalizedText(key);
    }
    // Without a manager the key itself fills the missing-text pattern, so a screen still shows
    // which text was wanted.
    return Engine::FormatText(LocalizationManager::MISSING_LOCALIZATION_FORMAT, std::string(key));
}

std::string LocalizedNumber(std::string_view key, int number) {
    return Engine::FormatText(Localized(key), number);
}

int LoadStoredInt(std::string_view key) {
    const std::string text = ZarnTools::SaveManager::Get().LoadString(key);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must parse: "12" gives 12, while "12a", an empty text or a number beyond the
    // range of int gives 0.
    return error == std::errc() && last == end ? value : 0;
}

void SaveStoredInt(std::string_view key, int value) {
    ZarnTools::SaveManager::Get().SaveString(key, std::to_string(value));
}

} // namespace Orvel::ScreenTexts
