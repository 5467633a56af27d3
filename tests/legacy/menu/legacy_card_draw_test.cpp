/*
 * Draws the cards of boxes and the daily card from small made-up classes and checks which cards
 * come out and with how many copies. The helpers build the classes, run a draw from a given seed
 * and reduce its result to ids and copies. What must hold for any pick is tried over many seeds,
 * while the edge cases use inputs whose outcome does not depend on chance. The first letter of an
 * id tells which class a card came from.
 */
#include "legacy/menu/legacy_card_draw.h"

#include <gmock/gmock.h>

#include <set>

namespace qv::test {
namespace {

using enum _CardGroupType;

Lavazemi_CardClass cardClass(_CardGroupType group, std::vector<std::string> ids) {
    // The name is taken while the ids are still whole, since the loop below moves them out. An
    // empty list has no front to ask for.
    Lavazemi_CardClass result{.Class_Name = ids.empty() ? "empty" : ids.front(), .Class_Group = group};
    // Title copies the id before IDName takes it over; designated initializers run in the order
    // written, so the move has to stay last.
    for (std::string& id : ids) result._Lavazemi_Card.push_back({.Title = id, .IDName = std::move(id)});
    return result;
}

struct Drawn {
    std::string id;
    int copies;
    bool operator==(const Drawn&) const = default;
};

// Starts a fresh Random for each call, so that a draw depends on its seed and not on the draws
// before it. The ids are copied out, and the result does not lean on the classes afterwards.
std::vector<Drawn> draw(const std::vector<BoxGroupCollect>& box, const std::vector<Lavazemi_CardClass>& classes,
                        std::uint64_t seed) {
    Random random(seed);
    std::vector<Drawn> result;
    for (const LegacyDrawnCard& card : drawBoxCards(box, classes, random))
        result.push_back({card.card->IDName, card.copies});
    return result;
}

const std::vector<Lavazemi_CardClass> oneClassAGroup = {
    cardClass(Bronze, {"b1", "b2", "b3", "b4"}), cardClass(Silver, {"s1", "s2", "s3"}), cardClass(Gold, {"g1", "g2"})};

TEST(LegacyCardDraw, EachEntryCreditsItsCopiesOfADifferentCardOfItsGroup) {
    // Four entries in three groups, credited in box order: 2 and 3 copies of bronze cards, 1 of a
    // gold one, 4 of a bronze one.
    const std::vector<BoxGroupCollect> box = {{Bronze, {2, 3}}, {Gold, {1}}, {Bronze, {4}}};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const std::vector<Drawn> drawn = draw(box, oneClassAGroup, seed);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_THAT(std::vector({drawn[0].copies, drawn[1].copies, drawn[2].copies, drawn[3].copies}),
                    testing::ElementsAre(2, 3, 1, 4));
        for (const size_t bronze : {0, 1, 3}) EXPECT_EQ(drawn[bronze].id[0], 'b');
        EXPECT_EQ(drawn[2].id[0], 'g');
        // The last bronze entry stands apart from the first two, so this also shows that cards
        // already drawn are remembered from one part of the box to the next.
        std::set<std::string> ids;
        for (const Drawn& card : drawn) ids.insert(card.id);
        EXPECT_EQ(ids.size(), drawn.size()) << "seed " << seed;
    }
}

TEST(LegacyCardDraw, EveryCardOfAClassComesUp) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
        for (const Drawn& card : draw({{Bronze, {1}}}, oneClassAGroup, seed)) seen.insert(card.id);
    EXPECT_THAT(seen, testing::ElementsAre("b1", "b2", "b3", "b4"));
}

TEST(LegacyCardDraw, AnEntryThatFindsNoNewCardIsSkippedAndTheDrawEnds) {
    const struct {
        const char* what;
        std::vector<BoxGroupCollect> box;
        std::vector<Lavazemi_CardClass> classes;
        std::vector<int> copies;  ///< Of the cards drawn, in order.
    } cases[] = {
        {"more entries than cards", {{Gold, {1, 2, 3}}}, oneClassAGroup, {1, 2}},
        {"a group without a class", {{Silver, {2}}, {Gold, {1}}}, {cardClass(Gold, {"g1"})}, {1}},
        {"a class without cards", {{Bronze, {5}}}, {cardClass(Bronze, {})}, {}},
        {"no classes at all", {{Bronze, {1}}}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> copies;
        for (const Drawn& card : draw(c.box, c.classes, 7)) copies.push_back(card.copies);
        EXPECT_EQ(copies, c.copies) << c.what;
    }
}

// Each entry uses up a card in both classes but credits the one from the later class. Two entries
// therefore empty both, and only two of the four cards are ever credited.
TEST(LegacyCardDraw, WithTwoClassesInAGroupTheLastOnesPickIsCreditedAndBothAreUsedUp) {
    const std::vector<Lavazemi_CardClass> classes = {cardClass(Bronze, {"a1", "a2"}), cardClass(Bronze, {"z1", "z2"})};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::vector<Drawn> drawn = draw({{Bronze, {1, 1, 1}}}, classes, seed);
        ASSERT_EQ(drawn.size(), 2u) << "the third entry finds both classes used up";
        for (const Drawn& card : drawn) EXPECT_EQ(card.id[0], 'z');
        EXPECT_NE(drawn[0].id, drawn[1].id);
    }
}

TEST(LegacyCardDraw, ADailyCardComesFromTheLastClassOfItsGroupThatHasCards) {
    // The last silver class is empty, so the choice falls back to the one before it. One card to a
    // class makes the result certain whatever the seed.
    const std::vector<Lavazemi_CardClass> classes = {cardClass(Silver, {"s1"}), cardClass(Silver, {"t1"}),
                                                     cardClass(Silver, {}), cardClass(Gold, {"g1"})};
    Random random(3);
    EXPECT_EQ(drawDailyCard(Silver, classes, random)->IDName, "t1");
    EXPECT_EQ(drawDailyCard(Gold, classes, random)->IDName, "g1");
    EXPECT_FALSE(drawDailyCard(Bronze, classes, random));
}

}  // namespace
}  // namespace qv::test
