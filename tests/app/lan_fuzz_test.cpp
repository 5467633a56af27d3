// The fuzz target for everything that reads a packet. A meddler stands between a real host and a real guest, passes
// their packets on, and adds damaged copies of all that it has seen. For a longer run:
//
//     QUVARO_FUZZ_SEEDS=500 build/sanitize/test-bin/app_tests --gtest_filter='LanFuzz.*'
#include "app/lan_game.h"
#include "engine/net/packets.h"
#include "lan/sync/player_sync_network_data.h"

namespace qv::test {
namespace {

// Works on its own copy and makes one to three changes. The result can still equal the input, for
// instance when a random byte happens to be the old one, so a caller that counts on damage has to
// compare.
Bytes damaged(Bytes packet, Random& random) {
    static const Bytes extremes[] = {{0},
                                     {255},
                                     {0, 0, 0xc0, 0x7f},
                                     {0xff, 0xff, 0x7f, 0x7f},
                                     {0xff, 0xff, 0x7f, 0xff},
                                     {0, 0, 0, 0},
                                     Bytes(9, 255),
                                     {251, 254, 255, 255, 255},
                                     {1, 0, 0, 0}};
    // A cut at the first byte empties the packet, and the loop has to stop there because no
    // position is left to choose.
    for (int cuts = 1 + random.below(3); cuts > 0 && !packet.empty(); --cuts) {
        const auto at = packet.begin() + random.below(static_cast<int>(packet.size()));
        const Bytes& extreme = random.pick(extremes);
        switch (random.below(6)) {
            case 0: packet.erase(at, packet.end()); break;
            // Swaps one byte for a whole extreme, which shifts the rest: 10 bytes with a 4-byte
            // extreme become 13. The iterator is invalid afterwards, so each round chooses a new
            // one.
            case 1: packet.insert(packet.erase(at), extreme.begin(), extreme.end()); break;
            case 2: *at = static_cast<std::uint8_t>(random.bits()); break;
            case 3: *at ^= 1 << random.below(8); break;
            // Taken for both 4 and 5, so twice as often as the others. It overwrites in place and
            // stops at the end of the packet: at position 8 of 10, a 4-byte extreme writes 2
            // bytes.
            default: std::copy_n(extreme.begin(), std::min(std::ssize(extreme), packet.end() - at), at);
        }
    }
    return packet;
}

// End 0 listens as a host would and takes the guest's connection; end 1 is connected to the real
// host. What arrives at one end goes out at the other.
class Meddler {
public:
    explicit Meddler(const NetSettings& host) {
        ends_[0].transport = Transport::listen(0, 60s);
        ends_[1].transport = Transport::connect({loopback, host.sessionPort}, 60s);
        // A peer of 0 means that nobody is connected yet, so the constructor waits until the host
        // has answered.
        EXPECT_TRUE(comesTrue([&] { return pass(), ends_[1].peer != 0; }));
    }
    std::uint16_t port() const { return ends_[0].transport->port(); }

    void pass() {
        for (int from : {0, 1}) {
            while (const auto event = ends_[from].transport->nextEvent()) {
                ends_[from].peer = event->peer;
                // An event without a packet, such as a new connection, tells only who the peer is.
                if (event->packet.empty()) continue;
                ends_[1 - from].send(event->packet);
                // By length and beginning, so that rare kinds are picked as often as common ones.
                const int head = event->packet.size() > 3 ? event->packet[1] << 8 | event->packet[2] : 0;
                // A later packet with the same key replaces the earlier one. Second and third
                // bytes of 1 and 2 give a head of 258, and packets of up to three bytes have 0.
                ends_[1 - from].seen[{event->packet[0], head, event->packet.size()}] = event->packet;
            }
            ends_[1 - from].transport->flush();
        }
    }
    // Sends one damaged packet to each end. Both ends must have seen traffic before, because the
    // pick does not check for an empty map.
    void meddle(Random& random) {
        for (End& end : ends_) {
            // Now and then a packet that was meant for the other end.
            const auto& seen = random.chance(0.9f) ? end.seen : random.pick(ends_).seen;
            end.send(damaged(std::next(seen.begin(), random.below(static_cast<int>(seen.size())))->second, random));
        }
    }

private:
    struct End {
        std::unique_ptr<Transport> transport;
        PeerId peer = 0;
        std::map<std::tuple<int, int, std::size_t>, Bytes> seen;  ///< On its way to this end.

        void send(const Bytes& packet) { transport->send(peer, packet); }
    };
    std::array<End, 2> ends_;
};

/// All but the fuel, which the own car burns whatever the others send.
PrefValues savedKeys(play::Playtest& game) {
    // Committed first and then read back from the file, so the comparison is about what is really
    // saved and not what is in memory.
    prefs().commit();
    PrefValues saved = SaveFile(game.profile() / "save.db").read();
    std::erase_if(saved, [](const auto& key) { return key.first.find("Fuel") != std::string::npos; });
    return saved;
}

/// A car sends all else by itself.
void hootAndSmoke(const SimpleRoomManager& machine) {
    for (PlayerSync_NetworkData* car : machine.objects<PlayerSync_NetworkData>()) {
        car->look.CmdPlayHorn();
        car->look.CmdSetDodza(true, 3);
    }
}

/// In the lobby, and then in a match.
void meddleWithARoom(SimpleRoomManager& host, SimpleRoomManager& guest, Random& random) {
    host.autoStart = false;
    host.hostRoom();
    Meddler meddler(host.settings);
    // The guest joins through the meddler's port and gets its own back at once, since the next
    // round swaps the roles and it must then host on that port.
    const std::uint16_t roomPort = std::exchange(guest.settings.sessionPort, meddler.port());
    guest.joinRoom(loopback);
    guest.settings.sessionPort = roomPort;
    ASSERT_TRUE(comesTrue([&] { return meddler.pass(), guest.localPlayer() != nullptr; }));
    for (const SimpleRoomManager* machine : {&host, &guest}) machine->localPlayer()->CmdSetReady(true);
    // Puts a kick from a guest among the packets to be copied; the room must still become ready.
    guest.localPlayer()->CmdKickPlayer(1);
    ASSERT_TRUE(comesTrue([&] { return meddler.pass(), host.AllPlayersReady(); }));

    const bool inMatch = random.chance(0.75f);
    if (inMatch) host.ServerChangeScene();
    for (int frame = 0; frame < 300; ++frame) {
        // The first 40 frames pass untouched so that the match can load. Then 8 rounds a frame
        // send one packet to each end, 260 × 8 × 2 = 4160 in all. The horn and smoke at frame 30
        // fall in the quiet part and are recorded whole.
        for (int count = 0; count < (frame < 40 ? 0 : 8); ++count) meddler.meddle(random);
        if (frame == 30) hootAndSmoke(guest);
        meddler.pass();
        runFrames();
    }
    EXPECT_TRUE(host.isHosting());
    // Shows that damage did reach the host and was turned away, so the run was not an idle one.
    EXPECT_GT(host.refusedPackets(), 0);
    EXPECT_LE(guest.objects<NetObject>().size(), 32u);
    guest.stop();
    host.stop();
}

/// The first packet of each side, damaged: strangers greet the host, and a false host welcomes the guest.
void meddleWithHandshakes(SimpleRoomManager& host, SimpleRoomManager& guest, Random& random) {
    host.hostRoom();
    const auto falseHost = Transport::listen(0, 60s);
    const std::uint16_t roomPort = std::exchange(guest.settings.sessionPort, falseHost->port());
    guest.joinRoom(loopback);
    guest.settings.sessionPort = roomPort;
    const Bytes hello = WireWriter().write(PacketKind::Hello, host.settings.handshake).bytes();
    const Bytes welcome = WireWriter().write(PacketKind::Welcome).bytes();
    PeerId joining = 0;
    std::size_t intact = 0;
    for (int stranger = 0; stranger < 16; ++stranger) {
        const auto line = Transport::connect({loopback, host.settings.sessionPort}, 60s);
        std::optional<Transport::Event> greeted;
        // The first event on the new line names the peer that the greeting must be sent to.
        ASSERT_TRUE(comesTrue([&] { return (greeted = line->nextEvent()).has_value(); }));
        const Bytes greeting = damaged(hello, random);
        // Damage may leave a greeting as it was, and such a stranger rightly gets a place: 2 whole
        // ones out of 16 make 3 slots, counting the host's own.
        intact += greeting == hello;
        line->send(greeted->peer, greeting);
        for (int frame = 0; frame < 5; ++frame, runFrames()) {
            while (line->nextEvent()) continue;
            while (const auto event = falseHost->nextEvent())
                if (event->kind == Transport::Event::Connected) joining = event->peer;
            if (joining) falseHost->send(joining, damaged(welcome, random));
        }
    }
    // Only a greeting that is whole gets a place.
    EXPECT_EQ(host.roomSlots().size(), 1 + intact);
    guest.stop();
    host.stop();
}

void meddleWithDiscovery(SimpleRoomManager& room, Random& random) {
    const Bytes request = WireWriter().write(DiscoveryRequest()).bytes();
    const Bytes response =
        WireWriter().write(DiscoveryResponse{.serverName = "اتاق", .playerCount = 1, .maxPlayers = 8}).bytes();
    {
        DiscoverySocket host(room.settings, DiscoverySocket::Role::Answering);
        Endpoint seeker;
        // The false host learns where the game searches from by waiting for its request, and sends
        // its answers there.
        ASSERT_TRUE(comesTrue([&] {
            host.receive([&](WireReader&, const Endpoint& from) { seeker = from; });
            return seeker.port != 0;
        }));
        for (int frame = 0; frame < 60; ++frame, runFrames())
            for (int count = 0; count < 8; ++count)
                DiscoverySocket(room.settings, DiscoverySocket::Role::Asking).send(seeker, damaged(response, random));
        // 480 damaged answers, each from a socket of its own, must not make the list grow past its
        // bound.
        EXPECT_LE(room.discovery->foundServers.size(), 32u);
    }
    room.hostRoom();
    // Now the other direction: a real room has to withstand damaged requests.
    DiscoverySocket seeker(room.settings, DiscoverySocket::Role::Asking);
    for (int frame = 0; frame < 90; ++frame, runFrames()) seeker.askEverybody(damaged(request, random));
    room.stop();
}

TEST(LanFuzz, NoPacketCrashesTheGameOrChangesASavedKey) {
    setPrintedLogLevel(LogLevel::Silent);
    LanGame lan;
    SimpleRoomManager &game = lan.room(), &other = lan.addMachine();
    const PrefValues before = savedKeys(lan.game);
    const char* asked = std::getenv("QUVARO_FUZZ_SEEDS");
    for (int seed = 0; seed < (asked ? std::atoi(asked) : 4); ++seed) {
        SCOPED_TRACE(seed);
        // The seed settles the random choices and is part of the trace, so a failure names the
        // seed to try again.
        Random random(seed);
        meddleWithARoom(game, other, random);
        // The roles are swapped so that both machines act as host and as guest.
        meddleWithARoom(other, game, random);
        meddleWithDiscovery(game, random);
        meddleWithHandshakes(game, other, random);
        lan.log.lines = lan.log.errors = {};
    }
    // Two empty sets of keys would compare equal and prove nothing.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(savedKeys(lan.game), before);
}

}  // namespace
}  // namespace qv::test
