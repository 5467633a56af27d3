/*
 * Checks which links a device opens, where the profile folder lies and which interfaces count as a
 * network. The interface entries are built in memory, so the result does not depend on the machine
 * running the test. The folder test does change the environment of the whole process.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/device/scripted_device.h"
#include "engine/device/system_device.h"

namespace qv::test {
namespace {

TEST(Device, OpensOnlyWebAndMailLinks) {
    ScriptedDevice scripted;
    for (const char* link : {"https://example.com/a?b=c", "mailto:help@example.com?subject=Quvaro%203"})
        EXPECT_TRUE(scripted.openLink(link)) << link;
    // The scheme alone does not decide: the last link begins like an accepted one and is refused
    // for its line break.
    for (const char* link : {"", "http://example.com", "file:///etc/passwd", "--help", "https://example.com\n--x"})
        EXPECT_FALSE(scripted.openLink(link)) << link;
}

TEST(Device, SavesGoToTheUsersDataFolder) {
    setenv("HOME", "/home/sara", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SystemDevice::defaultProfile(), "/data/quvaro3");
    // An empty variable counts as unset, so the folder falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(SystemDevice::defaultProfile(), "/home/sara/.local/share/quvaro3");
}

TEST(Device, OnlyAConnectedInterfaceWithAnAddressElsewhereIsANetwork) {
    // The copies are made before an address is filled in, so they share just the family.
    sockaddr_in ip4{.sin_family = AF_INET}, selfAssigned = ip4, ip4Loopback = ip4;
    inet_pton(AF_INET, "192.168.1.7", &ip4.sin_addr);
    inet_pton(AF_INET, "169.254.3.7", &selfAssigned.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &ip4Loopback.sin_addr);
    sockaddr_in6 ip6{.sin6_family = AF_INET6}, linkLocal = ip6, loopback = ip6;
    inet_pton(AF_INET6, "2001:db8::7", &ip6.sin6_addr);
    inet_pton(AF_INET6, "fe80::7", &linkLocal.sin6_addr);
    inet_pton(AF_INET6, "::1", &loopback.sin6_addr);
    const auto address = [](auto& ip) { return reinterpret_cast<sockaddr*>(&ip); };
    constexpr unsigned connected = IFF_UP | IFF_RUNNING;
    // Being up and running are both required, and an address must be present and be neither
    // loopback nor link-local. One failing condition is enough to turn an entry down.
    const struct {
        unsigned flags;
        sockaddr* address;
        bool isNetwork;
    } cases[] = {
        {connected, address(ip4), true},
        {connected, address(ip6), true},
        {connected, address(linkLocal), false},
        {connected, address(selfAssigned), false},
        {connected, address(ip4Loopback), false},
        {connected, address(loopback), false},
        {connected, nullptr, false},
        {connected | IFF_LOOPBACK, address(ip4), false},
        {IFF_UP, address(ip4), false},  // No cable, or no access point.
        {IFF_RUNNING, address(ip4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ifaddrs entry{.ifa_flags = c.flags, .ifa_addr = c.address};
        EXPECT_EQ(SystemDevice::reachesANetwork(&entry), c.isNetwork);
        // Puts a loopback entry in front, whose flag rules it out despite its good address. The
        // answer must therefore come from the entry behind it, which shows that the search goes on
        // along the list.
        ifaddrs behindLoopback{.ifa_next = &entry, .ifa_flags = connected | IFF_LOOPBACK, .ifa_addr = address(ip4)};
        EXPECT_EQ(SystemDevice::reachesANetwork(&behindLoopback), c.isNetwork);
    }
    EXPECT_FALSE(SystemDevice::reachesANetwork(nullptr));
}

}  // namespace
}  // namespace qv::test
