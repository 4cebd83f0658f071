#include "toolkit/device/DeviceManager.h"

#include <chrono>
#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"

namespace ZarnTools {
namespace DeviceIds {

constexpr std::string_view USER_ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int USER_ID_LENGTH = 20;

struct UtcParts {
    int year, month, day, hour, minute, second, millisecond;
};

UtcParts Split(std::int64_t utcMicros) {
    using namespace std::chrono;
    const sys_time<microseconds> time{microseconds(utcMicros)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<milliseconds>(time - day)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::int64_t MachineUtcMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace DeviceIds

DeviceManager::DeviceManager(const Platform::DeviceInfo* device, Clock clock)
    : m_Device(device), m_Clock(std::move(clock)) {
    if (!m_Clock) {
        m_Clock = &DeviceIds::MachineUtcMicros;
    }
}

void DeviceManager::Initialize() {
    const Platform::DeviceInfo* device = m_Device;
    if (device == nullptr) {
        if (const ToolkitServices* services = ToolkitServices::FindCurrent()) {
            device = services->Device;
        }
    }
    if (device != nullptr) {
        m_DeviceUniqueId = device->GetDeviceUniqueId();
        m_DeviceType = device->GetPlatformName();
    }
}

void DeviceManager::CalculateUniqueUserId() const {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    const std::int64_t now = m_Clock();
    const DeviceIds::UtcParts t = DeviceIds::Split(now);
    std::string userId;
    for (int i = 0; i < DeviceIds::USER_ID_LENGTH; ++i) {
        const int pick = runtime != nullptr
                             ? runtime->GetRandom().Range(0, static_cast<int>(DeviceIds::USER_ID_CHARACTERS.size()))
                             : 0;
        userId.push_back(DeviceIds::USER_ID_CHARACTERS[static_cast<std::size_t>(pick)]);
    }
    userId += fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const std::string timeId = fmt::format("{:02}{:02}{:04}{:02}{:02}{:02}{:04}", t.day, t.month, t.year, t.hour,
                                           t.minute, t.second, t.millisecond);
    Log::Error("UserID : {}", userId);
    Log::Error("UserID2 : {}", timeId);
    Log::Error("DeviceID : {}", m_DeviceUniqueId);
    Log::Error("UtcNow Hash : {}", std::hash<std::int64_t>{}(now));
    Log::Error("Frame count : {}", runtime != nullptr ? runtime->GetTime().FrameCount() : 0);
}

} // namespace ZarnTools
