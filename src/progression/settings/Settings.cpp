/*
 * Holds the player's switches in memory, mirrors them to the save as text and passes the frame
 * rate to an optional target. Setup loads the switches before applying the rate, because the
 * power-saving switch decides it. Every switch setter goes through SetSwitch, which saves all the
 * switches before raising the event, so listeners find the save up to date. Separately,
 * ValidateInitGameVersion fills InitGameVersion, which IsInitGameVersionNewerThan reads.
 */
#include "progression/settings/Settings.h"

#include <charconv>
#include <optional>

#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace SettingsText {

constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds the letters A to Z alone, so the result does not depend on the locale.
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// "TRUE" and "true" are accepted; "1" or "True" with a trailing space gives nothing, and
// LoadSwitch then leaves its value as it was.
std::optional<bool> ParseSwitch(std::string_view text) {
    if (EqualsIgnoringCase(text, TRUE_TEXT)) {
        return true;
    }
    if (EqualsIgnoringCase(text, FALSE_TEXT)) {
        return false;
    }
    return std::nullopt;
}

void LoadSwitch(std::string_view key, bool& value) {
    if (const auto stored = StoredDocument::Load<bool>(key, ParseSwitch)) {
        value = *stored;
    }
}

void SaveSwitch(std::string_view key, bool value) {
    ZarnTools::SaveManager::Get().SaveString(key, value ? TRUE_TEXT : FALSE_TEXT);
}

} // namespace SettingsText

void Settings::Setup() {
    LoadLocal();
    ApplyFrameRate();
    if (m_FrameRateTarget != nullptr) {
        m_FrameRateTarget->SetVSyncCount(VSyncCount);
    }
}

// Writes the members directly, so loading neither saves again nor raises OnSettingsChanged.
void Settings::LoadLocal() {
    SettingsText::LoadSwitch(ORE_HEALTHBAR_VISIBLE_KEY, m_OreHealthBarVisible);
    SettingsText::LoadSwitch(DAMAGE_DIGITS_VISIBLE_KEY, m_DamageDigitsVisible);
    SettingsText::LoadSwitch(INCOME_DIGITS_VISIBLE_KEY, m_IncomeDigitsVisible);
    SettingsText::LoadSwitch(POWER_SAVING_MODE_KEY, m_IsInPowerSavingMode);
    SettingsText::LoadSwitch(VFX_ENABLED, m_IsVFXEnabled);
    SettingsText::LoadSwitch(VIBRATIONS_ENABLED, m_IsVibrationsEnabled);
}

void Settings::SaveLocal() const {
    SettingsText::SaveSwitch(ORE_HEALTHBAR_VISIBLE_KEY, m_OreHealthBarVisible);
    SettingsText::SaveSwitch(DAMAGE_DIGITS_VISIBLE_KEY, m_DamageDigitsVisible);
    SettingsText::SaveSwitch(INCOME_DIGITS_VISIBLE_KEY, m_IncomeDigitsVisible);
    SettingsText::SaveSwitch(POWER_SAVING_MODE_KEY, m_IsInPowerSavingMode);
    SettingsText::SaveSwitch(VFX_ENABLED, m_IsVFXEnabled);
    SettingsText::SaveSwitch(VIBRATIONS_ENABLED, m_IsVibrationsEnabled);
}

void Settings::SetPowerSaveMode(bool enabled) {
    // Listeners run inside this call, before the rate is recomputed, so they still read the
    // previous TargetFramerate.
    SetSwitch(m_IsInPowerSavingMode, enabled);
    ApplyFrameRate();
}

void Settings::SetSwitch(bool& value, bool newValue) {
    value = newValue;
    SaveLocal();
    OnSettingsChanged.Invoke();
}

// TargetFramerate is updated even without a target. A target set later receives the rate at the
// next Setup or SetPowerSaveMode, not when it is set.
void Settings::ApplyFrameRate() {
    TargetFramerate = m_IsInPowerSavingMode ? POWER_SAVING_FRAME_RATE : IFrameRateTarget::PLATFORM_DEFAULT_FRAME_RATE;
    if (m_FrameRateTarget != nullptr) {
        m_FrameRateTarget->SetTargetFrameRate(TargetFramerate);
    }
}

void Settings::ValidateInitGameVersion(bool firstEnteranceCompleted, std::string_view applicationVersion) {
    auto& save = ZarnTools::SaveManager::Get();
    const std::string recorded = save.LoadString(INIT_GAME_VERSION);
    if (!firstEnteranceCompleted) {
        save.SaveString(INIT_GAME_VERSION, applicationVersion);
    } else if (recorded.empty()) {
        save.SaveString(INIT_GAME_VERSION, FIRST_RECORDED_GAME_VERSION);
    }
    // Reading the key back covers the case where neither branch wrote, so the member matches the
    // save in all three.
    InitGameVersion = save.LoadString(INIT_GAME_VERSION);
}

// With "1.14" recorded the result is true for 15 and false for 14. The number before the dot plays
// no part, and a version without a dot gives false.
bool Settings::IsInitGameVersionNewerThan(int minor) const {
    const std::size_t dot = InitGameVersion.find('.');
    if (dot == std::string::npos) {
        return false;
    }
    const char* begin = InitGameVersion.data() + dot + 1;
    const char* end = InitGameVersion.data() + InitGameVersion.size();
    int recordedMinor = 0;
    const auto [stop, error] = std::from_chars(begin, end, recordedMinor);
    // Parsing stops at the first character that is not a digit, which must be the end or another
    // dot: "1.14.2" reads as 14, while "1.14b" gives false.
    if (error != std::errc() || (stop != end && *stop != '.')) {
        return false;
    }
    return recordedMinor < minor;
}

} // namespace Orvel
