/*
 * Spins the wheel from angle 0 at constant speed, then eases it to a fixed final angle. Twist
 * starts a spin, each OnUpdate advances it and Reset returns it to rest. After the stop
 * m_IsRotating stays true and the final angle is held.
 */
#include "progression/wheel/WheelOfFortuneSpinner.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"

namespace Orvel {

void WheelOfFortuneSpinner::DescribeFields(Engine::Fields& fields) {
    fields.Optional("MainRotationSpeed", m_MainRotationSpeed);
    fields.Optional("StoppingDuration", m_StoppingDuration);
}

void WheelOfFortuneSpinner::Reset() {
    GetObject().SetLocalRotation(0);
    m_IsStopping = false;
    m_IsRotating = false;
    m_TargetLoops = 0;
    m_LoopsDone = 0;
    m_RotationSpeed = 0;
    m_Rotated = 0;
}

void WheelOfFortuneSpinner::Twist(int loops, int stopAngle) {
    m_Rotated = 0;
    m_TargetLoops = loops;
    m_IsStopping = false;
    m_IsRotating = true;
    m_RotationSpeed = m_MainRotationSpeed;
    m_LoopsDone = 0;
    m_StopAngle = stopAngle;
}

void WheelOfFortuneSpinner::OnUpdate() {
    UpdateMovement(GetRuntime().GetTime().DeltaTime());
}

void WheelOfFortuneSpinner::UpdateMovement(float deltaTime) {
    if (!m_IsRotating) {
        return;
    }
    // Whole turns so far, halves to the even neighbour, as the turn count was always taken.
    m_LoopsDone = static_cast<int>(std::nearbyint(m_Rotated / 360.0f));
    m_Rotated += m_RotationSpeed * deltaTime;
    GetObject().SetLocalRotation(m_Rotated);
    // The count rounds, so a turn counts from just past its half: with 3 loops the stop starts on
    // the frame after m_Rotated exceeds 900, because 2.5 rounds to 2.
    if (m_LoopsDone >= m_TargetLoops && !m_IsStopping) {
        m_StoppingProgress = 0;
        m_IsStopping = true;
        m_StartedStoppingAngle = m_Rotated;
        // Drops the partial turn, then adds two whole turns and the stop angle: from 912 with stop
        // angle 90, 912 + 720 - 192 + 90 gives 1530, four turns and 90.
        m_ToFinalAngle = m_Rotated + 720 - std::fmod(m_Rotated, 360.0f) + static_cast<float>(m_StopAngle);
    }
    if (!m_IsStopping) {
        return;
    }
    m_RotationSpeed = 0;
    m_StoppingProgress = Engine::Clamp01(m_StoppingProgress + deltaTime / m_StoppingDuration);
    const float eased = Engine::Clamp01(OutQuint(m_StoppingProgress));
    m_Rotated = m_StartedStoppingAngle + (m_ToFinalAngle - m_StartedStoppingAngle) * eased;
    GetObject().SetLocalRotation(m_Rotated);
    // With the default duration of 7 seconds this point comes after 6.44 seconds.
    if (m_StoppingProgress >= STOPPED_PROGRESS && !m_RewardClaimed) {
        m_RewardClaimed = true;
        OnWheelStopped.Invoke(m_RotationSpeed);
    }
}

} // namespace Orvel
