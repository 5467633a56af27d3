/*
 * Runs real sessions between machines in one process, and for discovery between two network
 * namespaces. A host gives each player a lamp, whose commands travel to the host and whose
 * variables and calls travel back to all machines. Waiting is done with comesTrue(), since packets
 * take an unknown number of frames. Some tests replace the guest with a bare Transport, to send
 * packets that a proper session would not and to look at the bytes that come back.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>

#include <fstream>

#include "engine/device/scripted_device.h"
#include "engine/net/discovery_socket.h"
#include "engine/net/net_members.h"
#include "engine/net/net_session.h"
#include "engine/net/packets.h"
#include "support/network.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

struct Lamp : NetObject {
    ReplicatedList<int> samples{*this};
    Replicated<bool> lit{*this, false, [this] { note("lit"); }};
    VariableGroup group{*this};
    Replicated<int> watts{*this, 40, [this] { note("watts"); }};
    // Changes the variables before making the call, so that the flash already finds the new
    // wattage on each machine.
    Command<int> CmdLight{*this, "CmdLight", 1, [this](int power) {
                              lit.set(true);
                              watts.set(power);
                              RpcFlash();
                          }};
    ClientCall<> RpcFlash{*this, "RpcFlash", 2, [this] { note("flash"); }};

    void note(const char* what) { seen.push_back(fmt::format("{} {}", what, watts.get())); }
    std::vector<std::string> seen;
};

/// Gives every player a lamp.
struct Machine : NetSession {
    Template templateFor(const std::string& kind, bool) override {
        return {kind, [](Node& node) { node.add<Lamp>(); }};
    }
    void onPeerJoined(PeerId peer) override { spawn("lamp", peer); }
    void onStopped(Parting reason, bool) override { parting = reason; }
    // The tests count on the order of joining: index 0 is the host's own lamp and 1 that of the
    // first guest.
    Lamp& lamp(int index) const { return *objects<Lamp>().at(index); }
    std::size_t lampCount() const { return objects<Lamp>().size(); }

    std::optional<Parting> parting;
};

// Goes through world(), so a World must exist by then. The settings have to be in place before the
// machine hosts or joins.
Machine& addMachine(const NetSettings& settings) {
    auto& machine = world().scene().addChild("machine").add<Machine>();
    machine.settings = settings;
    return machine;
}

struct Session : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(host.startHost());
        // Guests need the port that the host really got. The host has its own settings by now, so
        // later changes here affect only machines added afterwards.
        settings.sessionPort = host.transport()->port();
    }
    void TearDown() override { scenes.shutDown(); }

    Machine& addGuest() {
        Machine& guest = addMachine(settings);
        // Counted before joining: a guest is ready when it has the lamps of all earlier players
        // and its own. A refused guest never gets there, so a parting ends the wait as well.
        const std::size_t lamps = host.lampCount() + 1;
        guest.join(loopback);
        EXPECT_TRUE(comesTrue([&] { return guest.parting || guest.lampCount() == lamps; }));
        return guest;
    }
    /// The next event of a connection that has no session behind it.
    static Transport::Event await(Transport& bare) {
        std::optional<Transport::Event> event;
        EXPECT_TRUE(comesTrue([&] { return (event = bare.nextEvent()).has_value(); }));
        return event.value();
    }

    // The order of these members matters: the initializer of host already uses the world and the
    // settings.
    Clock clock{Clock::virtualEpoch};
    ScriptedDevice machine;
    World scenes;
    NetSettings settings{.handshake = 7};
    Machine& host = addMachine(settings);
};

TEST_F(Session, ChangesAndCallsReachEverybodyInOrderAndLateComersGetTheWholeState) {
    Machine& guest = addGuest();
    // Packets must keep flowing while the game is paused.
    world().timeScale = 0;
    guest.lamp(0).CmdLight(99);  // Not its own.
    guest.lamp(1).CmdLight(60);
    for (int sample = 1; sample <= 5; ++sample) host.lamp(1).samples.insert(sample);
    ASSERT_TRUE(comesTrue([&] { return guest.lamp(1).seen.size() == 3; }));
    // "lit" is noted with the old 40 because the variables are applied one by one, in the order of
    // their declaration, on the guest as on the host.
    for (const Machine* each : {&host, &guest})
        EXPECT_THAT(each->lamp(1).seen, ElementsAre("lit 40", "watts 60", "flash 60"));
    EXPECT_FALSE(host.lamp(0).lit);

    host.lamp(1).samples.insert(6);
    Machine& late = addGuest();
    // The late guest receives the present values but no flash, since a call is not part of the
    // state.
    EXPECT_THAT(late.lamp(1).seen, ElementsAre("lit 40", "watts 60"));
    ASSERT_TRUE(comesTrue([&] { return guest.lampCount() == 3; }));
    for (const Machine* each : {&host, &guest, &late}) {
        const ReplicatedList<int>& samples = each->lamp(1).samples;
        // Of the five samples inserted in one go only the first is still there once 6 has
        // followed.
        EXPECT_EQ(std::tuple(samples.size(), samples.newest(), samples.oldest()), std::tuple(2u, 6, 1));
    }

    guest.stop();
    EXPECT_TRUE(comesTrue([&] { return host.lampCount() == 2 && late.lampCount() == 2; }));
    host.stop();
    EXPECT_TRUE(comesTrue([&] { return late.parting == Parting::HostLeft; }));
    EXPECT_EQ(late.lampCount(), 0u);
}

TEST_F(Session, OnlyAHandshakeGetsAPlaceAndOnlyTheOwnerCommands) {
    const auto bare = Transport::connect({loopback, settings.sessionPort}, 5s);
    const PeerId peer = await(*bare).peer;
    const auto send = [&](const auto&... values) { bare->send(peer, WireWriter().write(values...).bytes()); };
    // A connection without a Hello must not count as a player, however long it stays.
    runFrames(5);
    EXPECT_EQ(host.lampCount(), 1u);

    send(PacketKind::Hello, settings.handshake);
    // Takes the welcome and the two lamps out of the queue, so that the next packet is the answer
    // to a command.
    for (int welcomeAndLamps = 0; welcomeAndLamps < 3; ++welcomeAndLamps) await(*bare);
    constexpr std::uint64_t hostsLamp = 1, ownLamp = 2;
    // Three commands to refuse: another player's lamp, a byte too many and a missing argument. The
    // good one goes last, so its effect shows that the others have been dealt with.
    send(PacketKind::Command, hostsLamp, CallId{1}, 99);
    send(PacketKind::Command, ownLamp, CallId{1}, 99, true);
    send(PacketKind::Command, ownLamp, CallId{1});
    send(PacketKind::Command, ownLamp, CallId{1}, 60);
    // No samples; then the mask before each group's variables.
    EXPECT_EQ(await(*bare).packet, (Bytes{10, 2, 0, 3, 1, 3, 120}));
    EXPECT_EQ(host.refusedPackets(), 3);
    EXPECT_FALSE(host.lamp(0).lit);

    settings.handshake = 8;
    EXPECT_EQ(addGuest().parting, Parting::OtherVersion);
    // The first host still holds this port, so a second one cannot start on it.
    EXPECT_FALSE(addMachine(settings).startHost());
}

TEST_F(Session, AMachineInALongFrameStaysConnected) {
    const auto watcher = Transport::connect({loopback, settings.sessionPort}, 1s);
    const PeerId peer = await(*watcher).peer;
    watcher->send(peer, WireWriter().write(PacketKind::Hello, settings.handshake).bytes());
    await(*watcher);
    // No frame runs for 3 seconds, three times the limit given to connect(), so the host's side
    // has to keep the connection alive without the frame loop.
    for (int tenth = 0; tenth < 30; ++tenth) {
        std::this_thread::sleep_for(100ms);
        while (const auto event = watcher->nextEvent()) ASSERT_NE(event->kind, Transport::Event::Disconnected);
    }
}

TEST_F(Session, AScriptedDeviceReachesNoOtherMachine) {
    EXPECT_EQ(listeningAddress(), loopback);
    EXPECT_FALSE(mayReach(*Address::parse("192.0.2.1")));
    EXPECT_FALSE(mayReach(*Address::parse("255.255.255.255")));
}

/// Reaches whatever its network namespace holds.
struct WiredDevice : Device {
    int processorCount() const override { return 1; }
    int memoryMegabytes() const override { return 1; }
    std::optional<float> batteryLevel() override { return {}; }
    bool hasNetwork() override { return true; }
    std::optional<float> tilt() override { return {}; }
    void copyToClipboard(const std::string&) override {}
    std::filesystem::path cacheFolder() const override { return {}; }
    std::filesystem::path musicFolder() const override { return {}; }
    bool handOver(const std::string&) override { return false; }
};

/// Moves this process, for good, into two new network namespaces with a cable between them.
struct TwoNetworks {
    bool connect() {
        // Asked before unshare(), because in a new user namespace without a mapping getuid() no
        // longer gives this number.
        const auto user = getuid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
        // Makes the user root inside the namespace, which the ip commands below need.
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        // The open descriptor keeps this namespace alive after the process has moved on to the
        // second one. It is opened without O_CLOEXEC, so the ip command inherits it and can name
        // it through /proc/self/fd.
        first = open("/proc/self/ns/net", O_RDONLY);
        if (unshare(CLONE_NEWNET) != 0) return false;
        second = open("/proc/self/ns/net", O_RDONLY);
        return ip(fmt::format("link add name cable type veth peer name cable netns /proc/self/fd/{}", first)) &&
               plugIn(first, "10.7.0.1") && plugIn(second, "10.7.0.2");
    }
    static bool enter(int space) { return setns(space, CLONE_NEWNET) == 0; }
    static bool ip(const std::string& command) { return std::system(("PATH=$PATH:/sbin ip " + command).c_str()) == 0; }
    static bool plugIn(int space, const std::string& address) {
        return enter(space) && ip("address add " + address + "/24 dev cable") && ip("link set cable up") &&
               ip("link set lo up");
    }

    int first = -1, second = -1;
};

/// The addresses at which the host is found from the present namespace, after several answers.
std::set<std::string> search(DiscoverySocket& host, const NetSettings& settings) {
    DiscoverySocket seeker(settings, DiscoverySocket::Role::Asking);
    std::multiset<std::string> answers;
    // Each round asks again, so a lost datagram costs nothing. Ten answers give a host that
    // replies from more than one address the chance to show up twice in the set.
    EXPECT_TRUE(comesTrue([&] {
        seeker.askEverybody(Bytes{1});
        host.receive([&](WireReader&, const Endpoint& asker) { host.send(asker, Bytes{1}); });
        seeker.receive([&](WireReader&, const Endpoint& from) { answers.insert(from.address.text()); });
        return answers.size() >= 10;
    }));
    return {answers.begin(), answers.end()};
}

void meetAcross(const TwoNetworks& networks) {
    Clock clock;
    WiredDevice wired;
    World scenes;
    const NetSettings settings{.sessionPort = 47778, .discoveryPort = 47777, .handshake = 7};
    ASSERT_TRUE(networks.enter(networks.first));
    DiscoverySocket answering(settings, DiscoverySocket::Role::Answering);
    ASSERT_TRUE(addMachine(settings).startHost());
    EXPECT_THAT(search(answering, settings), ElementsAre("127.0.0.1"));

    // A socket stays in the namespace it was opened in. The host and its answering socket
    // therefore remain at the first end of the cable, while the seeker and the guest open theirs
    // at the second.
    ASSERT_TRUE(networks.enter(networks.second));
    EXPECT_THAT(search(answering, settings), ElementsAre("10.7.0.1"));
    Machine& guest = addMachine(settings);
    guest.join(*Address::parse("10.7.0.1"));
    EXPECT_TRUE(comesTrue([&] { return guest.lampCount() == 2; }));
    scenes.shutDown();
}

TEST(Discovery, FindsAHostAcrossACableAndOneOnThisMachineOnce) {
    constexpr int notPermitted = 77;
    // Otherwise output still in the buffer would be copied by fork() and printed twice.
    std::fflush(stdout);
    // The move into other namespaces cannot be undone, and a new user namespace requires a process
    // with one thread, so a child does it.
    const pid_t child = fork();
    if (child == 0) {
        TwoNetworks networks;
        if (!networks.connect()) _exit(notPermitted);
        meetAcross(networks);
        // _exit() does not flush the buffers, and the child's failure messages would be lost.
        std::fflush(stdout);
        _exit(HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WEXITSTATUS(status) == notPermitted) GTEST_SKIP() << "Network namespaces are not permitted here.";
    // The raw status is compared, so a child killed by a signal fails the test too.
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace qv::test
