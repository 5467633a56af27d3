/*
 * Plays the LAN lobby from both sides: the real game hosts through taps on its screen, while more
 * room managers in the same process join over loopback, as do bare clients that exchange raw
 * packets. A change has to cross the network before it shows, so a test sends a command on one
 * side and then waits with comesTrue until the other side has it. The host sits in slot 0 and
 * guests take the next slots as they join, and the tests address players by those slots.
 */
#include <netinet/in.h>
#include <unistd.h>

#include "app/lan_game.h"
#include "driving/hub/gplay_manager.h"
#include "engine/net/packets.h"
#include "lan/rooms/short_line.h"
#include "lan/sync/player_sync_network_data.h"
#include "support/racer_name.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool isVisible(const std::string& target) {
    return !play::visibleParts(target).empty();
}

/// A guest without a game: it shakes hands, and then says only what a test makes it say.
class BareGuest {
public:
    explicit BareGuest(const NetSettings& room) : line_(Transport::connect({loopback, room.sessionPort}, 60s)) {
        // The first event is taken to be the connection itself, and its peer id is the address of
        // every later send. The greeting must carry the room's own handshake number.
        host_ = next().peer;
        send(WireWriter().write(PacketKind::Hello, room.handshake).bytes());
    }
    void send(const Bytes& packet) { line_->send(host_, packet); }
    Transport::Event next() {
        std::optional<Transport::Event> event;
        EXPECT_TRUE(comesTrue([&] { return (event = line_->nextEvent()).has_value(); }));
        // When nothing arrives in time, the expectation fails and a Disconnected event is
        // returned, so a loop over next() ends instead of waiting for ever.
        return event.value_or(Transport::Event{Transport::Event::Disconnected});
    }
    /// The spawns of all room players so far, by their ids, until its own has come.
    std::map<std::uint64_t, std::pair<SpawnHeader, Bytes>> spawns() {
        std::map<std::uint64_t, std::pair<SpawnHeader, Bytes>> found;
        for (bool isOwnHere = false; !isOwnHere;) {
            const Transport::Event event = next();
            if (event.kind != Transport::Event::Received) break;
            WireReader in(event.packet);
            // The kind is read first because the header that follows belongs to spawns alone;
            // packets of other kinds are passed over.
            if (in.read<PacketKind>() != PacketKind::Spawn) continue;
            const auto header = in.read<SpawnHeader>();
            isOwnHere = header.isOwned;
            // The whole packet is kept, kind and header included, so that it can be compared byte
            // for byte.
            found[header.netId] = {header, event.packet};
        }
        return found;
    }

private:
    std::unique_ptr<Transport> line_;
    PeerId host_ = 0;
};

/// The whole answer to a search, handshake number first.
Bytes answerTo(const NetSettings& room, const Bytes& request) {
    // Non-blocking, so recv gives -1 while no answer is there and comesTrue can go on trying until
    // its time is up.
    const int udp = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in to{AF_INET, htons(room.discoveryPort), {htonl(INADDR_LOOPBACK)}, {}};
    sendto(udp, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    Bytes answer(1024);
    ssize_t size = -1;
    EXPECT_TRUE(comesTrue([&] { return (size = recv(udp, answer.data(), answer.size(), 0)) >= 0; }));
    close(udp);
    // A size still at -1 after the wait becomes 0, which gives an empty answer; turned into an
    // unsigned size, -1 would be enormous.
    answer.resize(std::max<ssize_t>(size, 0));
    return answer;
}

TEST(Rooms, AFullRoomLooksTidyAndRefusesMoreAndOnlyTheHostKicks) {
    LanGame lan;
    lan.tap("create");
    EXPECT_THAT(lan.room().roomName, testing::MatchesRegex("Room [0-9]{4}"));
    std::vector<SimpleRoomManager*> guests;
    while (guests.size() < 7) guests.push_back(&lan.addGuest());
    std::optional<Parting> refusal;
    // The host and seven guests make eight, so this machine is the ninth. The handler is connected
    // before joining, so that the reason for the refusal cannot be missed.
    SimpleRoomManager& ninth = lan.addMachine();
    ninth.stopped.connect([&](Parting reason) { refusal = reason; });
    ninth.joinRoom(loopback);
    EXPECT_TRUE(comesTrue([&] { return refusal == Parting::Full; }));

    const SimpleNetworkRoomPlayer& rude = *guests[0]->localPlayer();
    // A guest may not kick, set a false address or choose a negative profile. The count of eight
    // and the loopback address below show that the first two had no effect.
    rude.CmdKickPlayer(2);
    rude.CmdSetSelectedProfile(-5);
    rude.CmdSetIpAddress("no address");
    rude.CmdSetDisplayName("a\nb " + std::string(9000, 'i'));
    // The widest letters, as many as a name may have.
    guests[1]->localPlayer()->CmdSetDisplayName(std::string(longestName, 'W'));
    const SimpleNetworkRoomPlayer& seen = *lan.room().playerInSlot(1);
    // The line break is dropped and the rest cut: "ab " has 3 characters and 29 more follow, 32 in
    // all. The name was the last command that this guest sent, so the checks after it rely on the
    // earlier ones having been handled.
    ASSERT_TRUE(comesTrue([&] { return seen.displayName.get() == "ab " + std::string(29, 'i'); }));
    ASSERT_TRUE(comesTrue([&] { return std::ssize(lan.room().playerInSlot(2)->displayName.get()) == longestName; }));
    EXPECT_EQ(seen.ipAddress.get(), "127.0.0.1");
    EXPECT_EQ(lan.room().roomSlots().size(), 8u);
    for (const IVec2 size : {IVec2(1024, 768), IVec2(2400, 1080), IVec2(1280, 720)}) {
        world().screenSize = size;
        lan.game.runFor(1s);
        EXPECT_THAT(untidy(), IsEmpty());
    }
    const std::vector<VisibleElement> shown = visibleElements();
    const auto widest = std::ranges::find(shown, std::string(longestName, 'W'), &VisibleElement::text);
    ASSERT_NE(widest, shown.end());
    expectReadablyCutShort(*widest->node->get<Label>());

    // Neither the host's own slot nor one that nobody has can be kicked.
    for (const int slot : {0, 8, 3}) lan.room().localPlayer()->CmdKickPlayer(slot);
    // Slot 3 belongs to guests[2], since the first guest sits in slot 1. The kicked guest itself
    // learns of it and goes inactive.
    EXPECT_TRUE(comesTrue([&] { return !guests[2]->isActive(); }));
    EXPECT_EQ(lan.room().roomSlots().size(), 7u);
    // The next guest is given the slot that the kick has freed.
    EXPECT_EQ(lan.addGuest().localPlayer()->slot.get(), 3);
}

TEST(Rooms, RoomPlayersAndAnswersToASearchHaveTheirKnownBytes) {
    LanGame lan;
    lan.tap("create");
    SimpleRoomManager& room = lan.room();
    room.roomName = "Jomeh";
    BareGuest guest(room.settings);
    const auto spawned = guest.spawns();
    ASSERT_EQ(spawned.size(), 2u);
    // The map is sorted by id, and the guest's player was spawned after the host's, so the last
    // key is the guest's own.
    const std::uint64_t ownId = spawned.rbegin()->first;
    // A command is its packet kind, the id of the object it is for, the id of the call and then
    // the argument.
    const auto command = [&](CallId id, const auto& value) {
        guest.send(WireWriter().write(PacketKind::Command, ownId, id, value).bytes());
    };
    // The call ids are written out as numbers, so the test fails if the ids that the host answers
    // to ever change.
    command(0xbcc2, std::string("Bare"));
    command(0xf240, std::string("127.0.0.9"));
    command(0x483a, std::string("Homa"));
    command(0xbbfa, 3);
    ASSERT_TRUE(comesTrue([&] { return room.playerInSlot(1)->PlayerProfileID == 3; }));

    // A late comer gets the whole state: the base's ready flag and slot, then name, address, car and avatar.
    const auto [header, packet] = BareGuest(room.settings).spawns().at(ownId);
    Bytes expected = WireWriter().write(PacketKind::Spawn, header).bytes();
    // A text is led by two bytes, low byte first, that hold its length plus one: "Bare" gives 5,
    // 0. Signed numbers are zigzagged, which doubles those that are not negative: slot 1 is sent
    // as 2 and avatar 3 as 6.
    expected.insert(expected.end(), {0,   2,   5,   0,   'B', 'a', 'r', 'e', 10,  0,   '1', '2', '7',
                                     '.', '0', '.', '0', '.', '9', 5,   0,   'H', 'o', 'm', 'a', 6});
    EXPECT_EQ(packet, expected);

    // The room's name, three players, and eight at most.
    WireWriter ours;
    // Request and answer begin with the same eight bytes of the handshake number.
    ours.writeFixed(room.settings.handshake, 8);
    Bytes request = ours.bytes(), answer = request;
    request.push_back(1);
    // The same encoding as in a spawn: five letters give 6, 0, three players give 6 and the limit
    // of eight gives 16.
    answer.insert(answer.end(), {1, 6, 0, 'J', 'o', 'm', 'e', 'h', 6, 16});
    EXPECT_EQ(answerTo(room.settings, request), answer);
}

TEST(Rooms, AMatchStartsOnceWithACarForEachWhoIsReadyAndThenTheRoomIsClosed) {
    LanGame lan;
    lan.tap("create");
    lan.tap("ready");
    EXPECT_FALSE(lan.room().hasMatchStarted()) << "alone";
    // The two declarators are evaluated from left to right, so carless sits in slot 1, unready in
    // slot 2 and driver in slot 3.
    const SimpleRoomManager &carless = lan.addGuest(), &unready = lan.addGuest();
    SimpleRoomManager& driver = lan.addGuest();
    // No car has this id. The player still counts as ready, but gets no car and leaves one error
    // in the log.
    carless.localPlayer()->CmdSetSelectedCar("Bicycle");
    carless.localPlayer()->CmdSetReady(true);
    driver.localPlayer()->CmdSetReady(true);
    ASSERT_TRUE(comesTrue([&] { return lan.room().playerInSlot(1)->isReady && lan.room().playerInSlot(3)->isReady; }));

    SimpleRoomManager& late = lan.addMachine();
    auto& search = late.node().add<SimpleDiscovery>(LanSettings::load(), late);
    search.RefreshServers();
    ASSERT_TRUE(comesTrue([&] { return !search.foundServers.empty(); }));
    // The host and three guests; the searching machine has not joined.
    EXPECT_EQ(search.foundServers[0].playerCount, 4);

    // On a guest the call does nothing, and on the host the second of two calls does nothing: the
    // spawn line is in the log once at the end.
    driver.ServerChangeScene();
    EXPECT_FALSE(driver.hasMatchStarted());
    for (int twice = 0; twice < 2; ++twice) lan.room().ServerChangeScene();
    // Of the four players one is not ready and one has no valid car, which leaves the host and the
    // driver.
    ASSERT_TRUE(comesTrue([&] { return lan.timesLogged("Spawned 2 players") > 0; }));
    const auto cars = lan.room().objects<PlayerSync_NetworkData>();
    ASSERT_EQ(cars.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(glm::distance(cars[i]->node().position(), NetworkStartPosition::allLive()[i]->node().position()), 1);
    EXPECT_THAT(lan.log.errors, ElementsAre("Car prefab with ID 'Bicycle' not found in spawnable prefabs!"));

    // A room whose match has started drops out of the search and takes no more guests.
    EXPECT_TRUE(comesTrue([&] { return search.foundServers.empty(); }));
    EXPECT_FALSE(lan.addGuest().isActive());
    driver.stop();
    // Watched from another guest, so the departure must have been passed on by the host: four
    // players less one. The driver's car goes with him.
    EXPECT_TRUE(comesTrue([&] { return unready.roomSlots().size() == 3; }));
    EXPECT_EQ(lan.room().objects<PlayerSync_NetworkData>().size(), 1u);
    EXPECT_EQ(lan.timesLogged("Spawned 2 players"), 1);
}

TEST(Rooms, APortInUseAndAFullRoomEachGetAToast) {
    LanGame lan;
    {
        // Holds the discovery port, so the first attempt to create a room fails. It is closed at
        // the end of the block; the second attempt fails because the other machine is hosting by
        // then.
        const DiscoverySocket squatter(lan.room().settings, DiscoverySocket::Role::Answering);
        lan.tap("create");
    }
    SimpleRoomManager& other = lan.addMachine();
    other.node().add<SimpleDiscovery>(LanSettings::load(), other);
    // The host alone fills a room for one, so any join is refused as full.
    other.maxPlayers = 1;
    other.hostRoom();
    lan.tap("create");
    EXPECT_EQ(lan.timesLogged("[RoomManager] The port is in use."), 2);

    ASSERT_TRUE(comesTrue([] { return isVisible("room1"); }));
    lan.game.runFor(10s);
    lan.game.press(play::pointToTap("room1/join"));
    ASSERT_TRUE(comesTrue([&] { return lan.timesLogged("[RoomManager] The room is full.") == 1; }));
    lan.game.runFor(1s);
    EXPECT_TRUE(isVisible("toast"));
    EXPECT_TRUE(isVisible("create"));
}

TEST(Rooms, ARestartKeepsOneLobbyAndTheGarageEndsIt) {
    LanGame lan;
    for (const char* app : {apps::restart, apps::garage}) {
        // With a minimum of one, the host can start a match alone. room() is looked up anew in
        // each round, so the setting lands on the manager that is current then.
        lan.room().minPlayers = 1;
        lan.tap("create");
        lan.tap("ready");
        lan.game.runFor(4s);
        lan.game.hold({Key::Escape}, 0s);
        lan.game.runFor(1s);
        lan.tap(std::string("apps/content/") + app);
        lan.game.settle();
    }
    // One spawn for each of the two rounds: a second lobby left over from the restart would raise
    // the count or log errors.
    EXPECT_EQ(lan.timesLogged("Spawned 1 players"), 2);
    EXPECT_EQ(world().sceneName(), sceneNames::garage);
    EXPECT_FALSE(SimpleUI::Instance);
    EXPECT_THAT(lan.log.errors, IsEmpty());
}

}  // namespace
}  // namespace qv::test
