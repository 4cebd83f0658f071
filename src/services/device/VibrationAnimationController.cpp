/*
 * Plays short haptic pulses while the player's setting allows them. Initialize subscribes to the
 * settings-changed event and reads the setting into m_VibrationsEnabled; each raised event reads
 * it again, and finding it off cancels a running vibration. Both effects go through Vibrate, which
 * tests only that cached flag, so a change made without the event goes unseen until Initialize
 * runs again.
 */
#include "services/device/VibrationAnimationController.h"

#include "platform/haptics/Haptics.h"
#include "services/core/ServiceLinks.h"

namespace Orvel {

void VibrationAnimationController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("starFillVibrationDuration", starFillVibrationDuration);
}

Platform::Haptics* VibrationAnimationController::Device() const {
    return m_Haptics != nullptr ? m_Haptics : ServiceLinks::Get().haptics;
}

void VibrationAnimationController::Initialize() {
    BindEvents();
    const ServiceLinks& links = ServiceLinks::Get();
    // Without a settings source, vibration counts as on.
    m_VibrationsEnabled = links.vibrationsEnabled ? links.vibrationsEnabled() : true;
}

void VibrationAnimationController::BindEvents() {
    if (m_Bound) {
        return;
    }
    // When the event is missing, m_Bound stays false and a later call can still subscribe; once
    // bound, further calls add no second listener.
    if (ZarnTools::Event<>* changed = ServiceLinks::Get().settingsChanged) {
        changed->AddListener(ZarnTools::Callback<>(this, &VibrationAnimationController::HandleSettingsChanged));
        m_Bound = true;
    }
}

void VibrationAnimationController::UnBindEvents() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    if (ZarnTools::Event<>* changed = ServiceLinks::Get().settingsChanged) {
        changed->RemoveListener(ZarnTools::Callback<>(this, &VibrationAnimationController::HandleSettingsChanged));
    }
}

void VibrationAnimationController::HandleSettingsChanged() {
    const ServiceLinks& links = ServiceLinks::Get();
    m_VibrationsEnabled = links.vibrationsEnabled ? links.vibrationsEnabled() : true;
    if (!m_VibrationsEnabled) {
        DisableVibration();
    }
}

void VibrationAnimationController::DisableVibration() {
    if (Platform::Haptics* haptics = Device()) {
        haptics->Cancel();
    }
}

void VibrationAnimationController::Vibrate(int milliseconds, int amplitude) {
    if (!m_VibrationsEnabled) {
        return;
    }
    if (Platform::Haptics* haptics = Device()) {
        haptics->Vibrate(milliseconds, amplitude);
    }
}

void VibrationAnimationController::ExitPipeFilledVibration() {
    Vibrate(EXIT_PIPE_FILLED_MS, EXIT_PIPE_FILLED_AMPLITUDE);
}

void VibrationAnimationController::StarFillingVibration() {
    // The default duration 1 gives 1 * 40 = 40 ms. The cast drops the fraction, so 0.99 gives 39
    // ms.
    Vibrate(static_cast<int>(starFillVibrationDuration * STAR_FILLING_MS_PER_UNIT), STAR_FILLING_AMPLITUDE);
}

void VibrationAnimationController::OnDestroy() {
    Singleton::OnDestroy();
    UnBindEvents();
}

} // namespace Orvel
