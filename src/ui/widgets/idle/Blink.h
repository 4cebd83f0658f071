#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// Switches its object on and off while blinking: shown for a while, hidden for a while, counted in game time
/// while the game is not paused.
class Blink : public Engine::Component {
public:
    static constexpr float MIN_FREQUENCY = 0.001f;
    static constexpr float DEFAULT_TIME = 0.5f;

    void DescribeFields(Engine::Fields& fields) override;

    void StartBlink();
    /// Shows the object and stops.
    void StopBlink();
    /// One step of the count; the time service calls it every frame.
    void Tick();

    float Frequency = 1;
    bool IsBlinking = false;
    float VisibleTime = DEFAULT_TIME;
    float InVisibleTime = DEFAULT_TIME;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    float m_TotalTime = 0;
    float m_ShiftTime = 0;
    bool m_Listening = false;
};

} // namespace Orvel
