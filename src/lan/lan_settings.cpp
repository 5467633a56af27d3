/*
 * Reads the local-network settings, letting the environment variable override single values of the
 * file. Both sources become tables of the same shape, and each field is taken from the variable if
 * it is there and from the file otherwise. The same range checks apply to either source.
 */
#include "lan/lan_settings.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/data.h"

namespace qv {
namespace {

constexpr auto variable = "QUVARO_LAN";

// The range keeps the cast from cutting anything off, and it refuses port 0.
std::uint16_t port(const Data& field) {
    return static_cast<std::uint16_t>(field.integer(1, 65535));
}

std::optional<Address> addressOrNone(const Data& field) {
    const std::optional<Address> address = Address::parse(field.text());
    if (!address && !field.text().empty()) field.fail("must be empty, or an IPv4 address");
    return address;
}

std::uint64_t hexNumber(const Data& field) {
    const std::string digits = field.text();
    std::uint64_t number = 0;
    // "1f" gives 31. "0x1f" is refused, as reading stops at the x, and so are an empty text and a
    // number over 64 bits.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // A text from TOML may hold a zero byte, so the end is where the digits must reach.
    if (error != std::errc() || end != digits.data() + digits.size()) field.fail("must be 1 to 16 hexadecimal digits");
    return number;
}

}  // namespace

LanSettings LanSettings::load() {
    const char* given = std::getenv(variable);
    // The variable holds the inside of an inline table: roomPort = 7000, autoStart = false would
    // override just those two. Unset, it gives an empty table.
    const Data overrides =
        Data::parse(fmt::format("localNetwork = {{{}}}", given ? given : ""), variable)["localNetwork"];
    const Data file = Data::load("services.toml")["localNetwork"];
    const auto field = [&](std::string_view name) {
        // The file is asked for the name even when the variable wins, which matters to
        // refuseUnread at the end.
        const Data standard = file[name];
        return overrides[name].exists() ? overrides[name] : standard;
    };

    LanSettings settings;
    settings.net = {port(field("roomPort")), port(field("discoveryPort")), addressOrNone(field("broadcast")),
                    hexNumber(field("handshake")), Seconds(field("silenceLimit").number(0.1f, 600))};
    settings.askInterval = Seconds(field("askInterval").number(0.1f, 60));
    settings.maxPlayers = field("maxPlayers").integer(1, mostPlayers);
    // Must follow maxPlayers, which is its upper bound: with 4 at most, the minimum may be 1 to 4.
    settings.minPlayers = field("minPlayers").integer(1, settings.maxPlayers);
    settings.autoStart = field("autoStart").boolean();
    for (const Data& table : {file, overrides}) table.refuseUnread();
    return settings;
}

}  // namespace qv
