#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// Turns the wheel: a few whole turns at full speed, then a long easing stop that settles on the stop angle. It
/// tells once, shortly before it stands still, that the wheel has stopped.
class WheelOfFortuneSpinner : public Engine::Component {
public:
    /// The part of the stop after which the wheel counts as stopped.
    static constexpr float STOPPED_PROGRESS = 0.92f;

    ZarnTools::Event<float> OnWheelStopped;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() { Reset(); }
    void Reset();
    void Twist(int loops, int stopAngle);
    void UpdateMovement(float deltaTime);

    static float InQuint(float t) { return t * t * t * t; }
    static float OutQuint(float t) { return 1 - (1 - t) * (1 - t) * (1 - t) * (1 - t); }

    bool IsRotating() const { return m_IsRotating; }
    bool IsStopping() const { return m_IsStopping; }
    float Rotated() const { return m_Rotated; }
    float FinalAngle() const { return m_ToFinalAngle; }
    float StoppingDuration() const { return m_StoppingDuration; }

protected:
    void OnUpdate() override;

private:
    float m_MainRotationSpeed = 350;
    float m_ToFinalAngle = 0;
    bool m_IsStopping = false;
    bool m_IsRotating = false;
    float m_RotationSpeed = 0;
    float m_Rotated = 0;
    int m_TargetLoops = 0;
    int m_LoopsDone = 0;
    int m_StopAngle = 0;
    bool m_RewardClaimed = false;
    float m_StoppingProgress = 0;
    float m_StartedStoppingAngle = 0;
    float m_StoppingDuration = 7;
};

} // namespace Orvel
