#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {
class DeviceInfo;
}

namespace ZarnTools {

/// Records the device's unique identifier and the platform the game runs on, as the platform reports them.
class DeviceManager {
public:
    /// Microseconds since the Unix epoch, in UTC.
    using Clock = std::function<std::int64_t()>;

    /// Reads the given device, or else the one of the current runtime's toolkit services.
    explicit DeviceManager(const Platform::DeviceInfo* device = nullptr, Clock clock = {});

    void Initialize();
    void UnInitialize() {}

    const std::string& GetDeviceUniqueId() const { return m_DeviceUniqueId; }
    void SetDeviceUniqueId(std::string id) { m_DeviceUniqueId = std::move(id); }
    const std::string& GetDeviceType() const { return m_DeviceType; }
    void SetDeviceType(std::string type) { m_DeviceType = std::move(type); }

    /// Diagnostic: logs a random user id with the time, a time-based id, the device id, a hash of the time and
    /// the frame count, as errors so that they stand out.
    void CalculateUniqueUserId() const;

private:
    const Platform::DeviceInfo* m_Device;
    Clock m_Clock;
    std::string m_DeviceUniqueId;
    std::string m_DeviceType;
};

} // namespace ZarnTools
