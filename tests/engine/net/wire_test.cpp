/*
 * Pins down the exact bytes of each type on the wire and checks that reading gives the value back.
 * Two helpers do the work: expectOnWire() covers both directions and all shorter inputs, refuses()
 * covers bytes that must not pass. Both ends of a connection have to agree on these bytes, so a
 * changed expectation here means a changed protocol.
 */
#include "engine/net/wire.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

template <class T>
void expectOnWire(const T& value, const Bytes& bytes) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(WireWriter().write(value).bytes(), bytes);
    WireReader whole(bytes);
    EXPECT_TRUE(whole.read<T>() == value);
    EXPECT_TRUE(whole.isComplete());
    // Each cut must make the reader fail instead of returning half a value, beginning with no
    // bytes at all.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        WireReader cut(ByteView(bytes).first(length));
        cut.read<T>();
        EXPECT_TRUE(cut.hasFailed());
    }
}

template <class T>
bool refuses(const Bytes& bytes) {
    WireReader in(bytes);
    in.read<T>();
    // Left-over bytes count as a refusal too, which is how {1, 0} fails as a bool.
    return !in.isComplete();
}

enum class Mode { Off, On };
constexpr Mode lastOnWire(Mode) {
    return Mode::On;
}

TEST(Wire, UnsignedNumbersAtEachChangeOfLength) {
    constexpr std::uint64_t one = 1;
    // Up to 240 a number is its own byte. Two bytes hold 240 + 256 * (first - 241) + second, so
    // {248, 255} is 240 + 1792 + 255 = 2287. After 249 comes the distance from 2288, high byte
    // first; from 250 on, the plain number follows, low byte first.
    const std::pair<std::uint64_t, Bytes> cases[] = {
        {0, {0}},
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {2289, {249, 0, 1}},
        {67823, {249, 255, 255}},
        {67824, {250, 0xf0, 0x08, 0x01}},
        {(one << 24) - 1, {250, 255, 255, 255}},
        {one << 24, {251, 0, 0, 0, 1}},
        {(one << 32) - 1, {251, 255, 255, 255, 255}},
        {one << 32, {252, 0, 0, 0, 0, 1}},
        {one << 40, {253, 0, 0, 0, 0, 0, 1}},
        {one << 48, {254, 0, 0, 0, 0, 0, 0, 1}},
        {(one << 56) - 1, {254, 255, 255, 255, 255, 255, 255, 255}},
        {one << 56, {255, 0, 0, 0, 0, 0, 0, 0, 1}},
        {UINT64_MAX, Bytes(9, 255)},
    };
    for (const auto& [value, bytes] : cases) expectOnWire(value, bytes);
}

TEST(Wire, KnownBytesOfTheOtherTypes) {
    // Signed numbers are folded into unsigned ones: n becomes 2n, and a negative n becomes -2n -
    // 1. So -121 turns into 241, the first to need two bytes.
    const std::pair<int, Bytes> ints[] = {{0, {0}},
                                          {-1, {1}},
                                          {1, {2}},
                                          {120, {240}},
                                          {-121, {241, 1}},
                                          {INT_MAX, {251, 254, 255, 255, 255}},
                                          {INT_MIN, {251, 255, 255, 255, 255}}};
    for (const auto& [value, bytes] : ints) expectOnWire(value, bytes);
    expectOnWire(true, {1});
    expectOnWire(Mode::On, {2});
    expectOnWire(CallId{0x81b0}, {0xb0, 0x81});
    expectOnWire(Vec3(1, -2, 0), {0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0, 0, 0, 0, 0});
    // The constructor takes w first, but the wire has x, y, z, w, so the 1 comes last.
    expectOnWire(Quat{1, 2, 0, 0}, {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3f});
    expectOnWire(Color(2, 0, 0, 1), {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3f});
    // The prefix is the length plus one, which leaves 0 for "no value" and keeps it apart from an
    // empty string or list.
    expectOnWire(std::optional<std::string>(), {0, 0});
    expectOnWire(std::string(), {1, 0});
    expectOnWire(std::string("aب"), {4, 0, 'a', 0xd8, 0xa8});
    expectOnWire(std::optional<std::vector<float>>(), {0});
    expectOnWire(std::vector<int>(), {1});
    expectOnWire(std::vector<bool>{true, false}, {3, 1, 0});

    EXPECT_EQ(WireWriter().write(std::string(65534, 'a')).bytes()[1], 255);
    // 65535 + 1 no longer fits the two bytes of the prefix.
    EXPECT_THROW(WireWriter().write(std::string(65535, 'a')), std::length_error);
    const Bytes longestList = WireWriter().write(std::vector<bool>(longestWireList)).bytes();
    EXPECT_EQ(Bytes(longestList.begin(), longestList.begin() + 5), (Bytes{251, 1, 0, 0, 1}));
    EXPECT_THROW(WireWriter().write(std::vector<bool>(longestWireList + 1)), std::length_error);
    EXPECT_EQ(callId("foobar"), 0xf968);
}

TEST(Wire, RefusesWhatMakesNoSense) {
    EXPECT_TRUE(refuses<float>({0, 0, 0xc0, 0x7f}));
    EXPECT_TRUE(refuses<float>({0, 0, 0x80, 0xff}));
    EXPECT_TRUE(refuses<bool>({2}));
    EXPECT_TRUE(refuses<bool>({1, 0}));
    EXPECT_TRUE(refuses<int>({252, 0, 0, 0, 0, 1}));
    // Folded as above, 4 stands for 2, which is past the last Mode, and 1 stands for -1.
    EXPECT_TRUE(refuses<Mode>({4}));
    EXPECT_TRUE(refuses<Mode>({1}));
    // A huge count must be refused before memory is set aside for it.
    EXPECT_TRUE(refuses<std::vector<int>>(Bytes(9, 255)));
    // A lead byte alone, a continuation byte alone, an overlong form and a surrogate: none is
    // valid UTF-8.
    for (const Bytes& text : {Bytes{2, 0, 0xd8}, {2, 0, 0x80}, {3, 0, 0xc0, 0x80}, {4, 0, 0xed, 0xa0, 0x80}})
        EXPECT_TRUE(refuses<std::string>(text));
}

}  // namespace
}  // namespace qv
