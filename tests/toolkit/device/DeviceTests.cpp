/*
 * Checks how a locale string is split into language and region, which environment variable
 * supplies it, and what the device manager records from the platform or derives from the time.
 * Environment and clock are passed in as functions, so the results do not depend on the machine
 * running the tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/device/DeviceManager.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

TEST(DeviceInfo, LocalesGiveLanguageAndRegion) {
    struct Case {
        std::string locale;
        Platform::SystemLanguage language;
        std::string region;
    };
    // Both separators are accepted, the region comes out in capitals and anything from a dot or @
    // on is dropped: "pt-br@euro" gives Portuguese and BR. The C locale and an empty string give
    // neither language nor region.
    const std::vector<Case> cases{
        {"pl_PL.UTF-8", Platform::SystemLanguage::Polish, "PL"},    {"de_AT", Platform::SystemLanguage::German, "AT"},
        {"pt-br@euro", Platform::SystemLanguage::Portuguese, "BR"}, {"fr", Platform::SystemLanguage::French, ""},
        {"C.UTF-8", Platform::SystemLanguage::Unknown, ""},         {"", Platform::SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases) {
        const auto parts = Platform::ParseLocale(c.locale);
        EXPECT_EQ(parts.language, c.language) << c.locale;
        EXPECT_EQ(parts.region, c.region) << c.locale;
    }
}

TEST(DeviceInfo, FirstSetLocaleVariableDecides) {
    // LC_ALL is set but empty and is passed over; LC_MESSAGES then wins over LANG.
    const std::map<std::string, std::string> environment{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}};
    const Platform::DesktopDeviceInfo info([&](const char* name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        return it != environment.end() ? std::optional<std::string>(it->second) : std::nullopt;
    });
    EXPECT_EQ(info.GetSystemLanguage(), Platform::SystemLanguage::Russian);
    EXPECT_EQ(info.GetRegion(), "RU");
}

using DeviceManagerTest = ToolkitFixture;

TEST_F(DeviceManagerTest, InitializeRecordsWhatThePlatformReports) {
    Platform::DesktopDeviceInfo device([](const char*) { return std::optional<std::string>("en_GB"); });
    device.SetDeviceUniqueId("abc-123");
    ZarnTools::ToolkitServices services;
    services.Device = &device;
    // Has to come before Initialize, which gets no device from the test directly.
    runtime->AddSystem(services);
    ZarnTools::DeviceManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.GetDeviceUniqueId(), "abc-123");
    EXPECT_EQ(manager.GetDeviceType(), device.GetPlatformName());
}

TEST_F(DeviceManagerTest, DiagnosticIdsUseTheGivenClock) {
    // Microseconds since the Unix epoch: 1,709,640,000 seconds are noon UTC on that day, and 123
    // milliseconds follow.
    constexpr std::int64_t NOON_2024_03_05_MICROS = 1'709'640'000'123'000;
    ZarnTools::DeviceManager manager(nullptr, [] { return NOON_2024_03_05_MICROS; });
    Log::Capture capture;
    manager.CalculateUniqueUserId();
    // Day, month, year, hour, minute and second, then the milliseconds in four digits: 05 03 2024
    // 12 00 00 0123.
    EXPECT_TRUE(capture.Contains("UserID2 : 050320241200000123"));
    EXPECT_TRUE(capture.Contains("2024-03-05 12:00:00"));
    // The ids are logged at error level, so five errors are the normal result here.
    EXPECT_EQ(capture.Count(Log::Level::Error), 5);
}

} // namespace ToolkitTests
