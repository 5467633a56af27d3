/*
 * Reads small TOML texts through one shared reader and checks either the sum it returns or the
 * start of the error it throws. The reader's ranges and field names reappear in the expected
 * messages, so the two must change together.
 */
#include "engine/core/data.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace qv::test {
namespace {

float readLamps(const std::string& toml) {
    const Data file = Data::parse(toml, "lamps.toml");
    float sum = 0;
    for (const Data& lamp : file["lamp"].items(1, 2))
        sum += lamp["watts"].number(0, 99.9f) * lamp["count"].integer(1, 9, 1) * lamp["glass"].color(Color(1)).a;
    // Comes after the loop because a field counts as read only once it has been asked for; that is
    // how cuont is found.
    file.refuseUnread();
    return sum;
}

TEST(Data, ReadsValuesAndFallbacks) {
    // The first lamp gives 99.9 * 1 * 1 through its fallbacks, the second 5 * 2 * 0.2, as alpha
    // 0x33 is 51 / 255.
    EXPECT_FLOAT_EQ(readLamps("[[lamp]]\nwatts = 99.9\n[[lamp]]\nwatts = 5\ncount = 2\nglass = '#00000033'"), 101.9f);
}

TEST(Data, AFaultNamesTheFileTheLineAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"[[lamp]]\nwatts = = 1", "lamps.toml:2: "},
        {"", "lamps.toml:1: lamp is missing; it must be a list of 1 to 2 items"},
        {"\n[[lamp]]\ncount = 1", "lamps.toml:2: lamp[0].watts is missing; it must be a number from 0 to 99.9"},
        {"[[lamp]]\nwatts = nan", "lamps.toml:2: lamp[0].watts must be a number"},
        {"[[lamp]]\nwatts = 1\ncount = 1.5", "lamps.toml:3: lamp[0].count must be a whole number from 1 to 9"},
        {"[[lamp]]\nwatts = 1\nglass = '#12345g'", "lamps.toml:3: lamp[0].glass must be a colour"},
        {"[[lamp]]\nwatts = 1\ncuont = 2", "lamps.toml:3: lamp[0].cuont is not a known field"},
        {"lamp = [3]", "lamps.toml:1: lamp[0] must be a table"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { readLamps(c.first); }, testing::ThrowsMessage<FatalError>(testing::StartsWith(c.second)));
}

}  // namespace
}  // namespace qv::test
