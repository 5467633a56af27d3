/*
 * Reads and writes IPv4 addresses and lists those of this machine. Numbers are kept in host byte
 * order, so conversion happens where system structures are read. Three functions ask the device
 * whether it keeps to loopback, and so decide what is listed, bound and reached.
 */
#include "engine/net/address.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

#include "engine/device/device.h"

namespace qv {
namespace {

// The caller must have checked that the address is AF_INET and not null.
Address addressOf(const sockaddr* socketAddress) {
    return {ntohl(reinterpret_cast<const sockaddr_in*>(socketAddress)->sin_addr.s_addr)};
}

NetworkInterface describe(const ifaddrs& entry) {
    NetworkInterface described{addressOf(entry.ifa_addr)};
    // From the mask, because an address can be set up without naming its broadcast address.
    if (entry.ifa_flags & IFF_BROADCAST && entry.ifa_netmask)
        described.broadcast = Address{described.address.number | ~addressOf(entry.ifa_netmask).number};
    return described;
}

}  // namespace

std::optional<Address> Address::parse(const std::string& text) {
    in_addr parsed{};
    // Any result but 1 means that the text is no full dotted address; "10.1" is refused.
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return {};
    return Address{ntohl(parsed.s_addr)};
}

std::string Address::text() const {
    return fmt::format("{}.{}.{}.{}", number >> 24, number >> 16 & 255, number >> 8 & 255, number & 255);
}

std::vector<NetworkInterface> networkInterfaces() {
    if (device().keepsToLoopback()) return {{loopback}};
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::vector<NetworkInterface> found;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && entry->ifa_flags & IFF_UP)
            found.push_back(describe(*entry));
    // Stable, so the system's order survives within both groups.
    std::ranges::stable_partition(found, [](const NetworkInterface& each) { return !each.address.isLoopback(); });
    return found;
}

Address listeningAddress() {
    return device().keepsToLoopback() ? loopback : Address{INADDR_ANY};
}

bool mayReach(Address address) {
    return address.isLoopback() || !device().keepsToLoopback();
}

}  // namespace qv
