/*
 * Spoils the shape data of one car, one edit at a time, and checks that the reader's error leads
 * an author to the mistake: it must name the file, the field and the problem.
 */
#include "art/cars/car_shape.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CarShape, FaultsNameTheFileAndTheField) {
    struct {
        // For a misspelt field, the name reported is the misspelt one.
        std::string good, bad, field, problem;
    } cases[] = {
        {"plan = [[-2.26,", "plan = [[2.26,", "body.plan", "rising order"},
        {"[1.7, 0.9], [2.24, 0.74]]", "[1.5, 0.9]]", "body.top", "wheel arches"},
        {"chrome_frames", "chrome_frame", "cabin.chrome_frame", ""},
        {"is = \"fog_lamp\"", "is = \"fog\"", "markings.front", "fog_lamp"},
        {"[0.33, 0.53], [0.42, 0.675]", "[0.42, 0.675], [0.33, 0.53]", "outline", "convex"},
        {"[0.72, 1.0], [0.66, 1.7]", "[0.72, 1.0], [0.72, 1.0]", "line", "repeats"},
    };
    for (const auto& c : cases) {
        std::string toml = readAsset(dataPath("cars/shapes/Homa.toml"));
        // Only the first match is replaced. If Homa.toml no longer holds the text, find() gives
        // npos and replace() throws, so edits to that file may need matching ones here.
        toml.replace(toml.find(c.good), c.good.size(), c.bad);
        EXPECT_THAT([&] { readCarShape(Data::parse(toml, "Homa.toml"), carShape("Homa").size); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("Homa.toml"), HasSubstr(c.field), HasSubstr(c.problem))));
    }
    EXPECT_THAT([] { carShape("Nobody"); }, ThrowsMessage<FatalError>(HasSubstr("Nobody.toml")));
}

}  // namespace
}  // namespace qv
