/*
 * Drives the accessories menu by simulated taps and compares the saved preferences, the wallet,
 * the layout and the car's features with expected values. A `Workshop` creates the game and fills
 * in a basic player; a test then adds its own levels, slots or card counts, and only after that
 * calls `open`. Taps find their target by name and let a second pass, so results are read once the
 * menu has reacted. Two tests go on from the menu into a free drive, and the closing ones look at
 * the card catalogue itself.
 */
#include <gmock/gmock.h>

#include "engine/core/data.h"
#include "engine/core/error.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "foundation/car/car_db_input.h"
#include "foundation/cards/card_catalogue.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "foundation/wallet/enc_val.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using enum CardsUpgradeType;
using play::findTarget;

// Two copies of one car differ only in the number. Tests change the first and read the second to
// see that nothing leaks across.
const CarCopy ownCar{"Gonjeshk", 0}, itsTwin{"Gonjeshk", 1};

/// A player with two copies of a car. What is saved before `open` is what the menu finds.
struct Workshop {
    // The member `game` is constructed before this body runs, so the preferences are written into
    // a game that exists but has not started.
    explicit Workshop(float coins = 1e5f, IVec2 size = {1280, 720}) : game({.game{.size = size}}) {
        prefs().set(keys::firstTutorial, Flag::Yes);
        prefs().set(keys::ownedCopies(ownCar.Car_ID), 2);
        prefs().set(keys::currentCar, ownCar.text());
        prefs().set(keys::currentCarId, ownCar.Car_ID);
        prefs().set(keys::coins, coins);
    }
    void open() {
        game.start();
        game.settle();
        game.runFor(1s);
        tap("items/accessories");
    }
    /// Several taps follow each other at once, on the same spot.
    void tap(const std::string& target, int times = 1) {
        // The point is looked up once, before the first press, so later presses land there even if
        // the first one hides or moves the button.
        const Vec2 point = play::pointToTap(target);
        for (int i = 0; i < times; ++i) game.press(point);
        game.runFor(1s);
    }
    // The extra taps go to the confirm button alone, to show that a hasty second tap does not pay
    // for the card again.
    void install(const std::string& itemId, int taps = 1) {
        tap("cards/content/" + itemId);
        tap("selection/install");
        tap("buttons/confirm", taps);
    }
    /// Starts a free drive.
    CarDB_Input& drive() {
        // The mode has to be saved before the scene loads, as the drive is set up from it.
        prefs().set(keys::gameMode, GameMode::FreeDrive);
        game.load(sceneNames::driving);
        game.runFor(2s);
        game.settle();
        return *world().find<CarDB_Input>();
    }

    play::Playtest game;
};

// A level is stored twice: as a total and as a bought flag numbered from 0. Two levels give the
// total 2 and flags 0 and 1. Call it between constructing the `Workshop` and `open`.
void setLevels(CardsUpgradeType stat, int levels) {
    prefs().set(keys::upgradeLevel(ownCar, stat), levels);
    for (int n = 0; n < levels; ++n) prefs().set(keys::upgradeLevelBought(ownCar, stat, n), Flag::Yes);
}

TEST(Cards, ALevelIsPaidForEachTapThatBuysOne) {
    // A price is 1.15 times the one before: 1900, 2185, 2512.75. So 1899 buys nothing, and 5000
    // buys two levels and leaves 915. In the last row the money would cover a ninth level, but the
    // second tap buys none, as eight is the limit.
    const struct {
        int owned;
        float coins;
        int taps, levels;
        float left;
    } cases[] = {
        {0, 1899, 1, 0, 1899},
        {0, 1900, 2, 1, 0},
        {0, 5000, 2, 2, 5000 - 1900 - 2185},
        {2, 2513, 1, 3, 0.25f},  // The price is not rounded.
        {7, 20000, 2, 8, 20000 - 5054.04f},
    };
    for (const auto c : cases) {
        Workshop shop(c.coins);
        setLevels(Engine, c.owned);
        shop.open();
        shop.tap("footer/buy", c.taps);
        EXPECT_NEAR(EncVal::GeVal(), c.left, 0.01f);
        EXPECT_EQ(prefs().get(keys::upgradeLevel(ownCar, Engine)), c.levels);
        // A level is worth 4 percent, and comparing the whole struct also proves that the other
        // stats stayed at zero.
        EXPECT_EQ(CarDB_Input::savedUpgrades(ownCar), UpgradeDarsad{.Engine = 4.f * c.levels});
        EXPECT_EQ(CarDB_Input::savedUpgrades(itsTwin), UpgradeDarsad{});
    }
}

TEST(Cards, AnUpgradeCardNeedsAnOpenSlot) {
    // Two levels open one slot, so three levels still give one and eight give four. Percentages
    // add up: in the fourth row 4 levels give 16, the bronze pads 1 and the gold caliper 3, making
    // 20. A caliper of another grade is replaced in its own slot, an unknown card gives way when
    // no slot is free, and fitting takes two copies.
    const struct {
        int levels;
        std::vector<std::string> before, after;
        int copiesLeft;
        float percent;
    } cases[] = {
        {1, {}, {""}, 5, 4},
        {2, {}, {"CaliperGold"}, 3, 11},
        {3, {"BrakePadsBronze"}, {"BrakePadsBronze", ""}, 5, 13},
        {4, {"BrakePadsBronze"}, {"BrakePadsBronze", "CaliperGold"}, 3, 20},
        {2, {"CaliperGold"}, {"CaliperGold"}, 5, 11},
        {2, {"CaliperBronze"}, {"CaliperGold"}, 3, 11},
        {2, {"NoSuchCard"}, {"CaliperGold"}, 3, 11},
        {4, {"NoSuchCard", "CaliperSilver"}, {"NoSuchCard", "CaliperGold"}, 3, 19},
        {8, {"BrakePadsGold", "BrakeDiscGold", "BrakeFluidGold", "BrakeBoosterGold"}, {"BrakePadsGold"}, 5, 44.5f},
    };
    for (const auto& c : cases) {
        // The row number comes from pointer arithmetic, so `c` must be a reference into the array
        // and not a copy.
        SCOPED_TRACE(&c - cases);
        Workshop shop;
        setLevels(Brake, c.levels);
        // `slot` moves on in the second write only, which keeps the filled flag and the card id on
        // the same slot.
        for (int slot = 0; const std::string& id : c.before) {
            prefs().set(keys::slotFilled(ownCar, Brake, slot), Flag::Yes);
            prefs().set(keys::slotCard(ownCar, Brake, slot++), id);
        }
        prefs().set(keys::cardCount("CaliperGold"), 5);
        shop.open();
        shop.install("CaliperGold", 2);
        for (int slot = 0; const std::string& id : c.after)
            EXPECT_EQ(prefs().get(keys::slotCard(ownCar, Brake, slot++)), id);
        EXPECT_EQ(prefs().get(keys::cardCount("CaliperGold")), c.copiesLeft);
        EXPECT_EQ(CarDB_Input::savedUpgrades(ownCar).Brake, c.percent);
    }
}

TEST(Cards, ASelectedCardFindsItsSlotAfterLevelsAreBoughtAndTheTabIsChanged) {
    Workshop shop;
    prefs().set(keys::cardCount("RacingSeatGold"), 2);
    shop.open();
    shop.tap("RacingSeatGold");
    // The card is picked while no slot is open; these two levels open its first one.
    shop.tap("footer/buy", 2);
    shop.tap("stats/steps/Gearbox");
    shop.tap("selection/install");
    shop.tap("buttons/confirm");
    // Two levels give 8 and the gold seat 3. Everything landed on Weight although the Gearbox tab
    // was open at the time.
    EXPECT_EQ(CarDB_Input::savedUpgrades(ownCar), UpgradeDarsad{.Weight = 11});
    EXPECT_LT(std::stof(findTarget("values/value/change/after")->get<Label>()->text()),
              std::stof(findTarget("values/value/before")->get<Label>()->text()));
}

TEST(Cards, AnAccessoryReplacesTheOneAtItsStationAndWorksOnThatCopyAlone) {
    Workshop shop;
    prefs().set(keys::stationFilled(ownCar, 2), Flag::Yes);
    prefs().set(keys::installedCard(ownCar, 2), "NoSuchCard");
    for (const char* id : {"Nos", "NosRed", "CrabWalk"}) prefs().set(keys::cardCount(id), 9);
    shop.open();
    // A station filled with an unknown card is shown as empty.
    EXPECT_TRUE(findTarget("station2/frame/empty"));
    for (const char* id : {"Nos", "NosRed", "CrabWalk"}) shop.install(id, 2);
    // Nos costs four copies and NosRed three. Nos stays at 5 after NosRed takes its place, so a
    // replaced card is not handed back.
    EXPECT_EQ(prefs().get(keys::cardCount("Nos")), 5);
    EXPECT_EQ(prefs().get(keys::cardCount("NosRed")), 6);
    EXPECT_THAT(CarDB_Input::GetAll_LavazemiCardID(itsTwin), testing::IsEmpty());

    const VehicleFeatures& has = shop.drive()._carController->features;
    EXPECT_TRUE(has.useNOS && has.useCrabWalk);
    EXPECT_EQ(has.CurrentNosID, 1);
}

TEST(Cards, APickedCardStandsWhollyAboveThePanelThatOpensBelowTheList) {
    // Measures anew on each call, because the layout changes when the panel opens.
    const auto box = [](const std::string& target) {
        const Screen laidOut;
        return rectOf(*findTarget(target)).screenBox();
    };
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1024, 768)}) {
        SCOPED_TRACE(size.y);
        Workshop shop(1e5f, size);
        prefs().set(keys::cardCount("Nos"), 9);
        shop.open();
        // The lowest of the cards that show, where the panel will open.
        const float edge = box("collection/cards").min.y + 10;
        std::string lowest;
        for (const Node& card : findTarget("cards/content")->children()) {
            const std::string target = "cards/content/" + card.name();
            // A card counts if its top is over 10 units above the list's bottom edge, so one that
            // is partly cut off can be chosen. The empty test comes first because there is nothing
            // to measure yet.
            if (card.isShown() && box(target).max.y > edge && (lowest.empty() || box(target).min.y < box(lowest).min.y))
                lowest = target;
        }
        shop.tap(lowest);
        EXPECT_TRUE(box("collection/cards").contains(box(lowest)));
        EXPECT_TRUE(box("collection/cards").overlap(box("collection/selection")).isEmpty());
    }
}

TEST(Cards, TheFirstCoinsBuyUpgradesThatMakeTheCarFaster) {
    const auto metresDriven = [](int levels) {
        Workshop shop(EncVal::firstRunGrant - 18000);
        shop.open();
        // With 0 levels nothing is pressed but the second still passes, so both runs have the same
        // timing. Four levels cost 1900 + 2185 + 2512.75 + 2889.66, about 9487 coins.
        shop.tap("footer/buy", levels);
        const Node& car = shop.drive().node();
        const Vec3 start = car.worldPosition();
        // Short enough for a start that faces an obstacle.
        shop.game.hold({Key::Up}, 3s);
        return glm::distance(start, car.worldPosition());
    };

    EXPECT_GT(metresDriven(4), metresDriven(0) * 1.05f);
}

TEST(Cards, EveryAccessoryInTheCatalogueHasAnEffect) {
    Workshop shop;
    shop.open();
    Vehicle& car = *world().find<CarDB_Input>()->_carController;
    const VehicleFeatures& has = car.features;
    for (const Card& card : cardCatalogue().cards) {
        if (card.stat) continue;
        // Cleared for each card, or a flag set by an earlier one would hide a card without effect.
        // `has` refers to this same object and sees the change.
        car.features = {};
        CarDB_Input::SetLavazemiItems_ToCar(car, card.id);
        EXPECT_TRUE(has.ABS || has.useTurbo || has.useNOS || has.useExhaustFlame || has.useDodza || has.usePenumatic ||
                    has.useMusicPlayer || has.useCarDance || has.usePoliceSiren || has.useCrabWalk)
            << card.id;
    }
}

TEST(Cards, TheDataCheckRefusesCardsWhoseKeysWouldClash) {
    // Builds a catalogue with one station and one card, so station 0 is the only valid index. The
    // result is dropped, since only the exception matters.
    const auto read = [](std::string_view id, int station) {
        constexpr auto file = R"(stations = ["a"]
            [[class]]
            name = "b"
            group = "Gold"
            [[class.card]]
            id = "{}"
            station = {}
            name = "c"
            description = "d"
            picture = "pictures/coin.svg"
            stars = 1
            copies = 1)";
        CardCatalogue::read(Data::parse(fmt::format(file, id, station), "test.toml"),
                            Data::load("cards/upgrades.toml"));
    };
    EXPECT_NO_THROW(read("Horn", 0));
    EXPECT_THROW(read("Horn", 1), FatalError);
    // The station is valid here, so it is the id that gets refused, with or without the grade at
    // its end.
    EXPECT_THROW(read("Piston", 0), FatalError);
    EXPECT_THROW(read("PistonGold", 0), FatalError);
}

}  // namespace
}  // namespace qv::test
