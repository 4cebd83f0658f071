#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/progress/GameType.h"
#include "progression/settings/IFrameRateTarget.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The start options that the scene hands over, the frame-rate choices, the first installed version and the
/// player's saved switches. Every setter saves at once.
class Settings {
public:
    static constexpr std::string_view INIT_GAME_VERSION = "init_game_version";
    static constexpr std::string_view ORE_HEALTHBAR_VISIBLE_KEY = "orehealthbarvisible";
    static constexpr std::string_view DAMAGE_DIGITS_VISIBLE_KEY = "damagedigitsvisible";
    static constexpr std::string_view INCOME_DIGITS_VISIBLE_KEY = "incomedigitsvisible";
    static constexpr std::string_view POWER_SAVING_MODE_KEY = "powersavingmode";
    static constexpr std::string_view VFX_ENABLED = "vfxenabled";
    static constexpr std::string_view VIBRATIONS_ENABLED = "vibrations_enabled";
    /// Recorded for players who completed the first entrance before the version was kept.
    static constexpr std::string_view FIRST_RECORDED_GAME_VERSION = "1.14";
    static constexpr int POWER_SAVING_FRAME_RATE = 15;

    /// Raised after every change of a switch.
    ZarnTools::Event<> OnSettingsChanged;

    bool StartWithIntro = true;
    std::vector<GameType> EnabledGames;
    int TargetFramerate = IFrameRateTarget::PLATFORM_DEFAULT_FRAME_RATE;
    int VSyncCount = 0;
    std::string InitGameVersion = "1.0";
    /// Never saved.
    bool UseUIAspectFit = true;

    explicit Settings(IFrameRateTarget* frameRateTarget = nullptr) : m_FrameRateTarget(frameRateTarget) {}
    void SetFrameRateTarget(IFrameRateTarget* target) { m_FrameRateTarget = target; }

    /// Loads the switches, then gives the engine the frame rate and the vertical-sync count.
    void Setup();
    /// A stored switch reads "True" or "False" in any letter case; a missing one keeps its value.
    void LoadLocal();
    void SaveLocal() const;

    bool OreHealthBarVisible() const { return m_OreHealthBarVisible; }
    bool DamageDigitsVisible() const { return m_DamageDigitsVisible; }
    bool IncomeDigitsVisible() const { return m_IncomeDigitsVisible; }
    bool IsInPowerSavingMode() const { return m_IsInPowerSavingMode; }
    bool IsVibrationsEnabled() const { return m_IsVibrationsEnabled; }
    bool IsVFXEnabled() const { return m_IsVFXEnabled; }

    void SetOreHealthBarVisible(bool visible) { SetSwitch(m_OreHealthBarVisible, visible); }
    void SetDamageDigitsVisible(bool visible) { SetSwitch(m_DamageDigitsVisible, visible); }
    void SetIncomeDigitsVisible(bool visible) { SetSwitch(m_IncomeDigitsVisible, visible); }
    void SetVFXEnabled(bool enabled) { SetSwitch(m_IsVFXEnabled, enabled); }
    void SetVibrationsEnabled(bool enabled) { SetSwitch(m_IsVibrationsEnabled, enabled); }
    /// Also applies the frame rate again.
    void SetPowerSaveMode(bool enabled);

    /// Until the first entrance is completed the running version is recorded on every start; from then on the
    /// recorded version stays (a player without one gets "1.14").
    void ValidateInitGameVersion(bool firstEnteranceCompleted, std::string_view applicationVersion);
    /// Whether the number after the first dot of the recorded version is below `minor`.
    bool IsInitGameVersionNewerThan(int minor) const;

private:
    void SetSwitch(bool& value, bool newValue);
    void ApplyFrameRate();

    IFrameRateTarget* m_FrameRateTarget = nullptr;
    bool m_OreHealthBarVisible = true;
    bool m_DamageDigitsVisible = true;
    bool m_IncomeDigitsVisible = true;
    bool m_IsInPowerSavingMode = false;
    bool m_IsVibrationsEnabled = true;
    bool m_IsVFXEnabled = true;
};

} // namespace Orvel
