#pragma once

#include <memory>

namespace Platform {

/// Vibration of the device for a time at a strength.
class Haptics {
public:
    static constexpr int MAX_AMPLITUDE = 255;

    virtual ~Haptics() = default;
    /// Vibrates for `milliseconds` at `amplitude` (1 to 255), replacing a vibration that runs.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void Cancel() = 0;
};

/// Rumble on the first device that has it (a game controller); nothing happens without one.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;
    bool HasDevice() const { return m_Device != nullptr; }

private:
    void* m_Device = nullptr;
    bool m_SubsystemStarted = false;
};

} // namespace Platform
