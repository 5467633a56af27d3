// IPv4 addresses, and those of this machine. A device that keeps to loopback has no others and reaches no others.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct Address {
    std::uint32_t number = 0;  ///< The first of its four parts is the highest byte.

    /// From four numbers with dots between them.
    static std::optional<Address> parse(const std::string& text);
    std::string text() const;
    bool isLoopback() const { return number >> 24 == 127; }
    auto operator<=>(const Address&) const = default;
};

constexpr Address loopback{0x7f000001};

struct Endpoint {
    Address address;
    std::uint16_t port = 0;

    std::string text() const { return address.text() + ":" + std::to_string(port); }
    auto operator<=>(const Endpoint&) const = default;
};

struct NetworkInterface {
    Address address;
    std::optional<Address> broadcast;
};

/// Those that are up, with loopback last.
std::vector<NetworkInterface> networkInterfaces();
/// The address to which every socket is bound.
Address listeningAddress();
bool mayReach(Address address);

}  // namespace qv
