#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel {

/// Addresses and keys of the online services, read from a small JSON file ("services.json") in the profile
/// folder, or else next to the game. Every entry is optional; without the file the game runs fully offline.
struct ServiceSettings {
    static constexpr const char* FILE_NAME = "services.json";
    static constexpr int DEFAULT_REQUEST_TIMEOUT_MS = 15000;
    static constexpr std::uintmax_t DEFAULT_ANALYTICS_MAX_BYTES = std::uintmax_t{256} * 1024;

    /// The advert mediation service's application key.
    std::string advertAppKey = "3c5e7a20";
    /// The web backend's base address ("https://example.org/orvel"); empty: no backend.
    std::string backendAddress;
    /// The key that the web backend's score and profile requests carry.
    std::string backendRequestKey = "@_Z_R_T_N_4";
    /// The base address of the older form posts; empty: none.
    std::string formBackendAddress;
    /// Where the remote configuration is fetched from: an http(s) address or a file; empty: the defaults only.
    std::string remoteConfig;
    /// How long a backend request may wait before it is reported as timed out.
    int requestTimeoutMs = DEFAULT_REQUEST_TIMEOUT_MS;
    /// The largest size of the analytics file in the profile.
    std::uintmax_t analyticsMaxBytes = DEFAULT_ANALYTICS_MAX_BYTES;

    /// Whether any service is configured that needs the network.
    bool HasOnlineAddress() const;

    /// The settings of a JSON text; an entry of the wrong kind keeps its default and logs a warning naming it.
    static ServiceSettings FromJson(std::string_view text);
    /// Reads the first of `folders` that holds the file; the defaults when none does.
    static ServiceSettings Load(const std::vector<std::filesystem::path>& folders);

    /// The settings of this run (the defaults until the session sets them).
    static const ServiceSettings& Current();
    static void SetCurrent(ServiceSettings settings);
};

} // namespace Orvel
