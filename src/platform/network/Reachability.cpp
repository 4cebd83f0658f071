/*
 * Answers from local state alone: the offline switch first, then whether a network is needed, then
 * the system's interface list.
 */
#include "platform/network/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {

bool DesktopReachability::IsInternetReachable() const {
    if (m_ForcedOffline && m_ForcedOffline()) {
        return false;
    }
    return !m_NeedsNetwork || HasNetworkInterface();
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    // The loop stops through the flag instead of returning, so the list is still freed. Entries
    // may lack an address and are passed over.
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        found = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return found;
}

} // namespace Platform
