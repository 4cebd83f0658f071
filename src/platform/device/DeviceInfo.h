#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The languages a device may be set to, as far as the game tells them apart.
enum class SystemLanguage {
    Unknown,
    English,
    Polish,
    German,
    Russian,
    Spanish,
    Portuguese,
    French,
    Italian,
    Dutch,
    Czech,
    Ukrainian,
    Turkish,
    Swedish,
    Japanese,
    Chinese,
    Korean,
};

/// What the platform tells about the device the game runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual SystemLanguage GetSystemLanguage() const = 0;
    /// The two-letter region in upper case ("PL"), or empty when unknown.
    virtual std::string GetRegion() const = 0;
    /// A lasting identifier of this installation's device; empty until one is known.
    virtual std::string GetDeviceUniqueId() const = 0;
    /// The name of the platform ("Linux", "Android").
    virtual std::string GetPlatformName() const = 0;
};

/// A device locale split into language and region: "pl_PL.UTF-8" gives Polish and "PL".
struct LocaleParts {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string region;
};
LocaleParts ParseLocale(std::string_view locale);

/// The desktop's answers: language and region from LC_ALL, LC_MESSAGES or LANG (the first one set), the device
/// identifier as given by whoever keeps it in the profile.
class DesktopDeviceInfo final : public DeviceInfo {
public:
    using Environment = std::function<std::optional<std::string>(const char*)>;

    /// Reads the process environment, or the given lookup (for tests).
    explicit DesktopDeviceInfo(Environment environment = {});

    void SetDeviceUniqueId(std::string id) { m_DeviceUniqueId = std::move(id); }

    SystemLanguage GetSystemLanguage() const override { return m_Locale.language; }
    std::string GetRegion() const override { return m_Locale.region; }
    std::string GetDeviceUniqueId() const override { return m_DeviceUniqueId; }
    std::string GetPlatformName() const override;

private:
    LocaleParts m_Locale;
    std::string m_DeviceUniqueId;
};

} // namespace Platform
