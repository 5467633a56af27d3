/*
 * Reads the city's data file into a CityPlan and rejects a layout that the builders could not
 * handle. The streets are read first, because the highway's least distance and the blocks' plots
 * are worked out from them. The square's plot is then looked up among the finished blocks. Code
 * after a `fail` relies on that call not returning.
 */
#include "art/city/city_plan.h"

#include <algorithm>

namespace qv::city {
namespace {

// A letter's place here is the value of its Use, so both lists must keep the same order.
constexpr std::string_view useLetters = "shtobmpkfd";
constexpr float leastBlock = 100, leastBelt = 70;  // Metres between middle lines.

std::vector<float> readStreets(const Data& list) {
    std::vector<float> streets;
    for (const Data& item : list.items(3, 15)) {
        streets.push_back(item.number(-1000, 1000));
        if (streets.size() > 1 && streets.back() - streets.end()[-2] < leastBlock)
            item.fail(fmt::format("must be at least {} m beyond the street before it", leastBlock));
    }
    const auto mirrored = [](float one, float other) { return one == -other; };
    // Each street is compared with the negative of its mirror image. With an odd count the middle
    // one must equal its own negative, which makes it 0: -150, 0, 150 passes.
    if (streets.size() % 2 == 0 || !std::equal(streets.begin(), streets.end(), streets.rbegin(), mirrored))
        list.fail("must have a street at 0, and the same streets on either side of it");
    return streets;
}

Block readBlock(const Data& row, char letter, Vec2 low, Vec2 high) {
    const std::size_t use = useLetters.find(letter);
    if (use == std::string_view::npos) row.fail(fmt::format("has a letter that is none of \"{}\"", useLetters));
    const auto kerbs = [](Vec2 streets) {
        return Vec2(CityPlan::sectionAt(streets.x).halfWidth, CityPlan::sectionAt(streets.y).halfWidth);
    };
    // `low` and `high` are middle lines, so each side moves in by its own street's half width:
    // from 0 to 150 leaves 12 to 143.5. The products are 0 only where a side lies on an avenue,
    // and both axes must have one for the block to touch the roundabout.
    const Block block{
        {low + kerbs(low), high - kerbs(high)}, static_cast<Use>(use), low.x * high.x == 0 && low.y * high.y == 0};
    // Compares by order, so the four uses allowed here must stay first in Use.
    if (block.atRoundabout && block.use > Use::OldTown) row.fail("must have s, h, t or o at the roundabout");
    return block;
}

std::vector<Block> readBlocks(const Data& map, const std::vector<float>& streets) {
    const int side = static_cast<int>(streets.size()) - 1;
    std::vector<Block> blocks;
    // The first row of the map is the northernmost, so z counts down: with five streets it starts
    // at 3.
    int z = side;
    for (const Data& row : map.items(side, side)) {
        const std::string letters = row.text();
        if (std::ssize(letters) != side) row.fail(fmt::format("must have {} letters", side));
        --z;
        for (int x = 0; x < side; ++x)
            blocks.push_back(readBlock(row, letters[x], {streets[x], streets[z]}, {streets[x + 1], streets[z + 1]}));
    }
    if (std::ranges::count(blocks, Use::Square, &Block::use) != 1) map.fail("must have exactly one d");
    return blocks;
}

}  // namespace

CityPlan CityPlan::read(const Data& file) {
    CityPlan plan{.seed = file["seed"].integer(0, 1'000'000), .streets = readStreets(file["streets"])};
    plan.highway = file["highway"].number(plan.streets.back() + leastBelt, 1200);
    plan.blocks = readBlocks(file["blocks"], plan.streets);
    plan.square = std::ranges::find(plan.blocks, Use::Square, &Block::use)->plot;
    for (const Data& spawn : file["spawns"].items(1, 50))
        plan.spawns.push_back({lifted(spawn["at"].vec2()), fromEuler({0, spawn["heading"].number(0, 360), 0})});
    file.refuseUnread();
    return plan;
}

}  // namespace qv::city
