/*
 * Sends a haptic pulse when the exit tile on the same object reports that it has filled.
 */
#include "puzzle/effects/OrvelVibration.h"

#include "puzzle/pieces/BoardElement_PipeExit.h"
#include "services/device/VibrationAnimationController.h"

namespace Orvel {

void OrvelVibration::OnStart() {
    // Kept as a handle because the exit may be gone before OnDestroy runs.
    m_Exit = GetObject().GetComponent<BoardElement_PipeExit>();
    if (BoardElement_PipeExit* exit = m_Exit.Get()) {
        exit->OnPipeFilled.AddListener({this, &OrvelVibration::Vibrate});
    }
}

void OrvelVibration::Vibrate() {
    // With no vibration controller at hand the fill passes without a pulse.
    if (VibrationAnimationController* haptics = VibrationAnimationController::Existing()) {
        haptics->ExitPipeFilledVibration();
    }
}

void OrvelVibration::OnDestroy() {
    // The exit's fill listeners go with it, not only this one.
    if (BoardElement_PipeExit* exit = m_Exit.Get()) {
        exit->OnPipeFilled.RemoveAllListeners();
    }
}

} // namespace Orvel
