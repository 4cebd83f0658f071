#pragma once

#include "engine/data/Fields.h"
#include "toolkit/core/Singleton.h"

namespace Platform {
class Haptics;
}

namespace Orvel {

/// The game's two haptic effects: a strong one when an exit pipe fills, a soft one as each won star fills; only
/// while vibration is on in the player's settings.
class VibrationAnimationController final : public ZarnTools::Singleton<VibrationAnimationController> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.VibrationAnimationController";
    static constexpr int EXIT_PIPE_FILLED_MS = 80;
    static constexpr int EXIT_PIPE_FILLED_AMPLITUDE = 255;
    static constexpr float STAR_FILLING_MS_PER_UNIT = 40;
    static constexpr int STAR_FILLING_AMPLITUDE = 40;

    void DescribeFields(Engine::Fields& fields) override;

    void ExitPipeFilledVibration();
    void StarFillingVibration();
    void DisableVibration();

    bool VibrationsEnabled() const { return m_VibrationsEnabled; }
    void Initialize();
    void UnInitialize() { UnBindEvents(); }
    void BindEvents();
    void UnBindEvents();
    void HandleSettingsChanged();

    void SetStarFillVibrationDuration(float duration) { starFillVibrationDuration = duration; }
    /// Vibrates through the given device; the run's when unset.
    void SetHaptics(Platform::Haptics* haptics) { m_Haptics = haptics; }

protected:
    void OnStart() override { Initialize(); }
    void OnDestroy() override;

private:
    Platform::Haptics* Device() const;
    void Vibrate(int milliseconds, int amplitude);

    float starFillVibrationDuration = 1;
    bool m_VibrationsEnabled = true;
    bool m_Bound = false;
    Platform::Haptics* m_Haptics = nullptr;
};

} // namespace Orvel
