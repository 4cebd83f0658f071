#pragma once

namespace Orvel {

/// Where the frame-rate choices of the settings go: the engine's host and its quality settings.
class IFrameRateTarget {
public:
    /// The platform's own rate.
    static constexpr int PLATFORM_DEFAULT_FRAME_RATE = -1;

    virtual ~IFrameRateTarget() = default;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetVSyncCount(int count) = 0;
};

} // namespace Orvel
