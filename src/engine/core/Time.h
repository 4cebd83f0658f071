#pragma once

#include <cstdint>

namespace Engine {

/// Frame time as components read it. The runtime advances it once per frame.
class Time {
public:
    static constexpr float MAX_FRAME_SECONDS = 1.0f / 3.0f;

    float DeltaTime() const { return m_Delta * m_Scale; }
    float UnscaledDeltaTime() const { return m_Delta; }
    double TimeSinceStart() const { return m_Scaled; }
    double UnscaledTimeSinceStart() const { return m_Unscaled; }
    std::int64_t FrameCount() const { return m_Frames; }
    float TimeScale() const { return m_Scale; }
    void SetTimeScale(float scale) { m_Scale = scale; }

    /// Starts a frame of the given length, capped at a third of a second.
    void Advance(float seconds) {
        m_Delta = seconds > MAX_FRAME_SECONDS ? MAX_FRAME_SECONDS : (seconds < 0 ? 0 : seconds);
        m_Unscaled += m_Delta;
        m_Scaled += static_cast<double>(m_Delta) * m_Scale;
        ++m_Frames;
    }

private:
    float m_Delta = 0;
    float m_Scale = 1;
    double m_Scaled = 0;
    double m_Unscaled = 0;
    std::int64_t m_Frames = 0;
};

} // namespace Engine
