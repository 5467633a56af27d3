#include <gtest/gtest.h>

#include "engine/device/scripted_device.h"
#include "engine/device/system_device.h"

namespace qv::test {
namespace {

TEST(Device, OpensOnlyWebAndMailLinks) {
    ScriptedDevice scripted;
    for (const char* link : {"https://example.com/a?b=c", "mailto:help@example.com?subject=Quvaro%203"})
        EXPECT_TRUE(scripted.openLink(link)) << link;
    for (const char* link : {"", "http://example.com", "file:///etc/passwd", "--help", "https://example.com\n--x"})
        EXPECT_FALSE(scripted.openLink(link)) << link;
}

TEST(Device, SavesGoToTheUsersDataFolder) {
    setenv("HOME", "/home/sara", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SystemDevice::defaultProfile(), "/data/quvaro3");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(SystemDevice::defaultProfile(), "/home/sara/.local/share/quvaro3");
}

}  // namespace
}  // namespace qv::test
