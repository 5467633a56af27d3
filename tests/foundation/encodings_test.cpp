/*
 * Checks how typed values become the text or number kept in the preferences, and how damaged text
 * is read. Most tests give several typed keys the same name: they write through one and look at
 * the stored form through another, or plant raw text and read it through the typed key. Times rest
 * on the sandbox's clock, which stands at noon UTC on 1 January 2026.
 */
#include <gmock/gmock.h>

#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/saved/base64.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

struct Encodings : testing::Test, Sandbox {
    const PrefKey<std::string> raw{"Key"};
};

TEST_F(Encodings, AColourIsATypeByteAndFourFloatsInBase64) {
    const PrefKey<Color> key{raw.name};
    EXPECT_EQ(GetColor(key), Color(0));
    EXPECT_EQ(GetColor(key, Color(0.5f)), Color(0.5f));
    SetColor(key, {1, 0, 0, 1});
    EXPECT_EQ(prefs().get(raw), "AAAAgD8AAAAAAAAAAAAAgD8=");
    SetColor(key, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(GetColor(key), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(Encodings, ABadColourIsClearBlack) {
    const std::string corrupt = "Corrupt preference file for Key";
    // A colour takes 1 + 4 * 4 = 17 bytes. 13 bytes still hold a type and three whole floats, so
    // they are refused without an error, whereas 16 leave a broken float and count as corrupt.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {toBase64(Bytes(13)), {}},
        {toBase64(Bytes(16)), {corrupt}},
        {"", {corrupt}},
        {"AAAAgD8AAAAA*AAAAAAAgD8=", {corrupt}},
        {"AAAAgD8AAAAAAAAAAAAAgD8", {corrupt}},
        {toBase64(Bytes(17, 1)), {"Key is not a Float array"}},
    };
    for (const auto& [text, errors] : cases) {
        prefs().set(raw, text);
        // The fallback of Color(1) is not used here: it serves an absent key, while a damaged one
        // gives clear black.
        EXPECT_EQ(GetColor({raw.name}, Color(1)), Color(0)) << text;
        // Emptying the log here keeps one case's errors out of the next.
        EXPECT_EQ(std::exchange(log.errors, {}), errors) << text;
    }
}

TEST_F(Encodings, OnlyOneIsTrue) {
    SetBool({"Key"}, true);
    EXPECT_EQ(prefs().get(PrefKey<int>{"Key"}), 1);
    EXPECT_TRUE(GetBool({"Key"}));
    // Overwrites the same key with a value that is not 1, which GetBool does not take for true.
    prefs().set(PrefKey<Flag>{"Key"}, Flag::Yes);
    EXPECT_FALSE(GetBool({"Key"}));
}

TEST_F(Encodings, DatesAreLocalAndToTheSecond) {
    // Tehran is 3:30 ahead of UTC, so noon reads as 15:30. The fraction of 5.9 s is cut off, not
    // rounded.
    setenv("TZ", "Asia/Tehran", 1);
    tzset();
    const PrefKey<DateTime> key{raw.name};
    prefs().set(key, now() + 5.9s);
    EXPECT_EQ(prefs().get(raw), "01/01/2026 15:30:05");
    EXPECT_EQ(prefs().find(key), now() + 5s);
    // The month comes first, so 31/12 has no valid month; 30 February does not exist, and text
    // after the time is refused too.
    for (const char* text : {"", "soon", "31/12/2026 10:00:00", "02/30/2026 10:00:00", "01/01/2026 10:00:00 x"}) {
        prefs().set(raw, text);
        EXPECT_EQ(prefs().find(key), std::nullopt) << text;
    }
    // The zone belongs to the whole process and would otherwise reach later tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(Encodings, UnixSecondsAndListsAreTexts) {
    const PrefKey<UnixSeconds> moment{raw.name};
    prefs().set(moment, {now() + 0.5s});
    EXPECT_EQ(prefs().get(raw), "1767268800.5");
    EXPECT_EQ(prefs().get(moment).moment, now() + 0.5s);
    for (const char* text : {"1767268800,5", "inf", "1e300"}) {
        prefs().set(raw, text);
        EXPECT_FALSE(prefs().find(moment)) << text;
    }

    const PrefKey<IdList> list{raw.name};
    prefs().set(raw, ",a,,bc,");
    // Reading drops the empty entries, so writing the list back tidies the stored text.
    prefs().set(list, prefs().get(list));
    EXPECT_EQ(prefs().get(raw), "a,bc");
    EXPECT_EQ(keys::joined<int>("_CarRimIsBuyed", CarCopy{"CarA", 0}.text(), -3).name, "_CarRimIsBuyedCarA0-3");
}

TEST(Culture, GroupsThousands) {
    // Rounding comes before grouping, so 999.5 gains a comma, and -0.2 becomes 0 without a minus
    // sign.
    const std::pair<double, const char*> cases[] = {{0, "0"},          {-0.2, "0"},           {999.5, "1,000"},
                                                    {31500, "31,500"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(groupedText(number), text);
}

}  // namespace
}  // namespace qv::test
