/*
 * Checks the links the game opens and the sharing of a screenshot. Addresses are tested as the
 * services file is parsed, and the email link by the line it leaves in the log. Sharing is run
 * twice, with a cache that can be written and one that cannot, because the caller waits for its
 * callback in both cases.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/data.h"
#include "engine/core/error.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/online_services.h"
#include "foundation/online/screen_shot_manager.h"
#include "foundation/texts.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

using namespace testing;

TEST(OnlineServices, AnAddressOfAnotherKindIsAFaultOfTheFile) {
    for (const char* table :
         {"[giftCodes]\nlist = 'file:///codes'", "[giftCodes]\ntimeLimit = 1\n[support]\nchannel = 'app://x'"})
        EXPECT_THAT([&] { OnlineServices(Data::parse(table, "services.toml")); },
                    ThrowsMessage<FatalError>(HasSubstr("start with https://")));
}

TEST(OnlineServices, AnEmailsTextCannotBreakOutOfItsLink) {
    Sandbox sandbox;
    // The & and = are escaped, since they would otherwise start a bcc field of the link. The space
    // becomes %20, and é becomes two escapes, one for each of its UTF-8 bytes.
    SendEmail("a@example.com", "Quvaro 3", "x&bcc=é");
    EXPECT_THAT(sandbox.log.lines,
                Contains("Link opened: mailto:a@example.com?subject=Quvaro%203&body=x%26bcc%3D%C3%A9"));
}

TEST(ScreenShotManager, SharesAPictureAfterASecondAndAlwaysCallsBack) {
    for (const bool cacheWorks : {true, false}) {
        Sandbox sandbox;
        addToScene<AudioManager>([](AudioManager& audio) {
            audio.Music_Source = audio.Sfx_Source = audio.BgAudio_Source = audio.node().add<Speaker>();
        });
        const std::filesystem::path file = sandbox.machine.cacheFolder() / "Quvaro3_Share.png";
        // A folder that already has the picture's name makes writing the file fail.
        if (!cacheWorks) std::filesystem::create_directory(file);
        auto& sharing = addToScene<ScreenShotManager>();
        int calls = 0, reports = 0;
        sharing.reported.connect([&](const Text&) { ++reports; });

        sharing.TakeSSAndShare([&] { ++calls; });
        // The callback is due after about one second: not yet at 0.9 s, but done by 1.4 s.
        runFor(0.9s);
        EXPECT_EQ(calls, 0);
        runFor(0.5s);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reports, 1);
        // A failed picture is still reported and called back, but nothing is copied.
        EXPECT_EQ(sandbox.machine.clipboard.empty(), !cacheWorks);
        if (!cacheWorks) continue;

        // In a PNG, 8 bytes of signature, 4 of length, 4 of chunk type, 8 of size and 1 of bit
        // depth come first, which makes 25. Type 2 has no alpha channel.
        constexpr int colourTypeAt = 25, rgb = 2;
        EXPECT_EQ(readAsset(file).at(colourTypeAt), rgb);
        EXPECT_EQ(Pixmap::loadPng(file).size(), world().screenSize);
        EXPECT_THAT(sandbox.machine.clipboard,
                    AllOf(StartsWith(std::string(texts::shareSubject)), HasSubstr(OnlineServices::load().bazaarPage),
                          EndsWith("/app/com.StudioDravolen.Quvaro3")));
    }
}

}  // namespace
}  // namespace qv::test
