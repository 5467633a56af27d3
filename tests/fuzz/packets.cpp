// Everything that another machine of the local network can send: the search for rooms and its answers, the framing of
// a session's packets, the room's calls, and the samples and looks of the cars. The first byte picks what the rest is
// read as. Whatever is read whole must be written the same way again, and what the game takes from it must stay fit
// for the screen and the log.
#include "engine/net/packets.h"
#include "engine/net/address.h"
#include "fuzzing.h"
#include "lan/rooms/short_line.h"
#include "lan/rooms/simple_discovery.h"
#include "lan/rooms/simple_room_manager.h"
#include "lan/sync/shared_look.h"
#include "lan/sync/vehicle_samples.h"

namespace qv::fuzz {
namespace {

/// A name from the network, as a label shows it.
void takeName(const std::string& text) {
    const std::string line = shortLine(text);
    const std::u32string letters = decodeUtf8(line);
    require(encodeUtf8(letters) == line, "a short line is UTF-8");
    require(letters.size() <= longestName, "a short line is short");
    require(std::ranges::none_of(letters, [](char32_t letter) { return letter < U' ' || letter == 0x7f; }),
            "a short line has no controls");
    require(shortLine(line) == line, "a short line stays as it is");
}

void take(const std::string& text) {
    takeName(text);
    // As the room reads a player's address.
    if (const std::optional<Address> address = Address::parse(text))
        require(Address::parse(address->text()) == address, "an address reads back as itself");
}
void take(const DiscoveryResponse& room) {
    takeName(room.serverName);
}
void take(const auto&) {}

template <class... Values>
Bytes written(const std::tuple<Values...>& values) {
    WireWriter out;
    std::apply([&](const auto&... value) { out.write(value...); }, values);
    return out.bytes();
}

template <class... Values>
void readAs(Input bytes) {
    WireReader in(bytes);
    const std::tuple<Values...> values{in.read<Values>()...};
    if (!in.isComplete()) return;
    const Bytes again = written(values);
    WireReader reread(again);
    const std::tuple<Values...> same{reread.read<Values>()...};
    require(reread.isComplete(), "what was read whole is read whole again");
    require(written(same) == again, "what was read again is written alike");
    std::apply([](const auto&... value) { (take(value), ...); }, values);
}

using Reading = void (*)(Input);
constexpr Reading readings[] = {
    // Finding rooms.
    readAs<DiscoveryRequest>,
    readAs<DiscoveryResponse>,
    // A session's packets, as they open.
    readAs<PacketKind, std::uint64_t>,
    readAs<PacketKind, SpawnHeader>,
    readAs<PacketKind, std::uint64_t, CallId>,
    readAs<PacketKind, CallId, HideUIMessage>,
    // The room's calls: ready, a name, a car or an address, a picture or a slot.
    readAs<bool>,
    readAs<std::string>,
    readAs<int>,
    // A car's motion.
    readAs<VehicleInputSample>,
    readAs<VehicleTransform>,
    readAs<VehicleLights>,
    readAs<VehicleConfigurations>,
    readAs<std::uint64_t, VehicleTransform>,
    // A car's look, horn and smoke.
    readAs<Customization>,
    readAs<AccessoryCards>,
    readAs<SharedUpgrades>,
    readAs<PlateText>,
    readAs<bool, int>,
    readAs<Color, float, int>,
};

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::fuzz;
    Input bytes(data, size);
    if (const int way = pick(bytes, std::size(readings)); way >= 0) readings[way](bytes);
    return 0;
}
