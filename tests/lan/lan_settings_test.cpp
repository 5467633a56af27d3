#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/error.h"
#include "lan/lan_settings.h"

namespace qv::test {
namespace {

/// Sets the variable that overrides the settings of data/services.toml for as long as it lives.
struct Overrides {
    explicit Overrides(const char* toml) { setenv("QUVARO_LAN", toml, true); }
    ~Overrides() { unsetenv("QUVARO_LAN"); }
};

TEST(LanSettings, TheHandshakeIsHexadecimalDigitsAndNothingElse) {
    {
        const Overrides given(R"(handshake = "fF01")");
        EXPECT_EQ(LanSettings::load().net.handshake, 0xff01u);
    }
    // A zero byte, the end of a text in C, must not cut the rest off.
    for (const char* wrong : {R"(handshake = "ff\u0000ff")", R"(handshake = "ff ")", R"(handshake = "")",
                              R"(handshake = "10000000000000000")"}) {
        const Overrides given(wrong);
        EXPECT_THAT([] { LanSettings::load(); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("must be 1 to 16 hexadecimal digits")))
            << wrong;
    }
}

}  // namespace
}  // namespace qv::test
