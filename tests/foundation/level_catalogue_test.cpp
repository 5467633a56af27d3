/*
 * Checks that the level catalogue finds just the levels that exist and refuses faulty data with a
 * message that points to the mistake. The second test reads the game's real files, swaps one good
 * piece of text for a bad one and hands the result to the reader. It therefore relies on the good
 * texts still occurring in those files.
 */
#include "foundation/levels/level_catalogue.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/data.h"
#include "engine/core/error.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelCatalogue, FindsOnlyLevelsThatExist) {
    const LevelCatalogue& levels = levelCatalogue();
    EXPECT_TRUE(levels.storyLevel(2, 5)->IsBoss);
    // These lie one step outside each end: chapters run from 0 to 2, and the levels of chapter 0
    // from 0 to 5.
    for (auto [chapter, level] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 6}})
        EXPECT_FALSE(levels.storyLevel(chapter, level));
    // Ids are matched by case, so this does not find Race1.
    EXPECT_FALSE(levels.racingLevel("race1"));
    EXPECT_FALSE(levels.parkingLevel(""));
}

TEST(LevelCatalogue, NamesTheFieldThatIsWrong) {
    const struct {
        const char *good, *bad, *message;
    } cases[] = {
        {R"(circuit = "kalut")", R"(circuit = "moon")", "\"moon\" is not in circuits/list.toml"},
        {R"(car = "Simorgh")", R"(car = "Dragon")", "\"Dragon\" is not in cars/list.toml"},
        {R"("BoxItem.1")", R"("BoxItem.9")", "the shop has no such box"},
        {R"(id = "Race2")", R"(id = "Race1")", "is used twice"},
        {"boss = true", "boss = true\nbos = true", "bos"},
    };
    for (const auto& c : cases) {
        const auto spoilt = [&](const char* file) {
            std::string text = readAsset(dataPath("levels") / file);
            // Replaces the first match and leaves a file without one as it is. If no file held the
            // text, nothing would be thrown and the case would fail.
            if (const size_t at = text.find(c.good); at != text.npos) text.replace(at, strlen(c.good), c.bad);
            return Data::parse(text, file);
        };
        EXPECT_THAT([&] { LevelCatalogue::read(spoilt("story.toml"), spoilt("racing.toml"), spoilt("parking.toml")); },
                    ThrowsMessage<FatalError>(HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace qv
