#pragma once

#include <functional>

namespace Platform {

/// Whether the internet can be reached, as the device reports it. Sends nothing and never blocks.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsInternetReachable() const = 0;
};

/// The desktop's answer: reachable unless the game is told it is offline, or it has an online address to reach
/// and the machine has no network interface up besides loopback.
class DesktopReachability final : public Reachability {
public:
    using OfflineSwitch = std::function<bool()>;

    DesktopReachability(OfflineSwitch forcedOffline, bool needsNetwork)
        : m_ForcedOffline(std::move(forcedOffline)), m_NeedsNetwork(needsNetwork) {}

    bool IsInternetReachable() const override;

private:
    OfflineSwitch m_ForcedOffline;
    bool m_NeedsNetwork;
};

/// True when some interface other than loopback is up and has an address.
bool HasNetworkInterface();

} // namespace Platform
