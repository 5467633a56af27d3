/*
 * Round-trips a string list through both output forms and checks that other text yields an empty
 * list.
 */
#include "engine/prefs/json_utility_arrays.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

TEST(JsonUtilityArrays, AListGoesThereAndBackAndAnythingElseIsEmpty) {
    const std::vector<std::string> words{"a\"", "b"};
    EXPECT_EQ(JsonUtilityArrays::ToJson(words), R"({"Items":["a\"","b"]})");
    EXPECT_EQ(JsonUtilityArrays::FromJson<std::string>(JsonUtilityArrays::ToJson(words, true)), words);
    // The last text is well-formed, but its item is a string where ints are asked for.
    for (const char* text : {"", "[1]", "{}", R"({"Items":["x"]})"})
        EXPECT_THAT(JsonUtilityArrays::FromJson<int>(text), testing::IsEmpty()) << text;
}

}  // namespace
}  // namespace qv::test
