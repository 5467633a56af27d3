// The older garage's level selection and tyre shop, on the real scene.
#include <gmock/gmock.h>

#include "app/legacy_game.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/level_manager.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/tire_time_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

namespace lk = keys::legacy;
namespace tx = texts::legacy;

// The older garage, run with the real scene until it has settled. `setUp` writes the profile
// before the game starts, so what the garage reads on loading is already there.
struct LevelGarage {
    explicit LevelGarage(const std::function<void()>& setUp) : game({.game{.legacy = true}}) {
        setUp();
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Menu_GameManager& hub() const { return *world().find<Menu_GameManager>(); }
    Level_Manager& levels() const { return *hub().LevelM_Script; }
    // The `test::` prefix is needed here and in `takeToast()`, because the member of the same name
    // hides the free function.
    void tap(const std::string& target) { test::tap(game, target, 1s); }
    // Gives an empty string when no toast was raised, which the tables below rely on for their
    // silent rows.
    std::string takeToast() const { return test::takeToast(*hub().NotificationM_Script); }

    play::Playtest game;
};

TEST(LegacyLevelSelection, WithoutACarTheLevelsStayShut) {
    LevelGarage garage([] { prefs().set(keys::firstTutorial, Flag::Yes); });
    garage.tap("main/start");
    EXPECT_EQ(garage.takeToast(), tx::pleaseChooseACar.str());
    EXPECT_FALSE(garage.hub().MAnimM_Script->SelectLevel->isShown());
}

// The methods count chapters from zero while the stored keys count them from one, so
// `StoryChapterMode(0)` works on the keys of chapter 1. The stages count from zero in both.
TEST(LegacyLevelSelection, AChapterOpensTheStageAfterACompletedOneAndAStrayChoiceReadsAsTheFirst) {
    LevelGarage garage([] {
        ownCar("Gonjeshk");
        prefs().set(lk::storyLevelState(1, 0), LevelState::Completed);
        prefs().set(lk::storyLevelState(1, 1), LevelState::Completed);
        prefs().set(lk::chosenStoryLevel(1), 42);
    });
    Level_Manager& levels = garage.levels();
    levels.StoryChapterMode(0);
    // Stages 0 and 1 are completed, so opening the chapter unlocks stage 2. Stage 1, which also
    // follows a completed one, must keep its own state, and stage 3 stays locked because stage 2
    // is merely unlocked.
    EXPECT_EQ(prefs().get(lk::storyLevelState(1, 2)), LevelState::Unlocked);
    EXPECT_EQ(prefs().get(lk::storyLevelState(1, 1)), LevelState::Completed);
    EXPECT_EQ(prefs().get(lk::storyLevelState(1, 3)), LevelState::Locked);
    ASSERT_EQ(levels.Ch_LevelBtn_List.size(), 12u) << "every chapter's stages are built";
    EXPECT_TRUE(levels.Ch_LevelBtn_List[2]->OpenLevel_Icon->isShown());
    EXPECT_FALSE(levels.Ch_LevelBtn_List[5]->IsNormalMode) << "the last is the boss's";

    levels.StoryChapterOpen_RaceDialog(0);
    // The stored choice of 42 names no stage, so the dialog falls back to stage 0, which the
    // player sees as number 1. The start must then write its reward under stage 0 and leave
    // nothing under 42.
    EXPECT_EQ(levels.RaceDialog_Title->text(), (Shaped("« ") + shape("1") + tx::raceStageSuffix).str());
    ASSERT_TRUE(levels.StoryChapter_StartRace());
    EXPECT_EQ(prefs().get(lk::storyRiwards(1, 0)), 1200);
    EXPECT_FALSE(prefs().has(lk::storyRiwards(1, 42)));
}

// Stage 4 is given no state and follows one that is merely unlocked, so opening the chapter leaves
// it locked. That gives one stage of each kind to press: 1 completed, 4 locked, 3 and 5 open.
TEST(LegacyLevelSelection, StagesAnswerByTheirStateAndATimedOneHandsOnItsLimit) {
    LevelGarage garage([] {
        ownCar("Gonjeshk");
        prefs().set(lk::storyLevelState(1, 1), LevelState::Completed);
        prefs().set(lk::storyLevelState(1, 3), LevelState::Unlocked);
        prefs().set(lk::storyLevelState(1, 5), LevelState::Unlocked);
    });
    Level_Manager& levels = garage.levels();
    levels.StoryChapterMode(0);
    levels.StoryChapter_BtnAction(1);
    EXPECT_EQ(garage.takeToast(), tx::stageCompleted.str());
    levels.StoryChapter_BtnAction(4);
    EXPECT_EQ(garage.takeToast(), tx::stageLocked.str());

    levels.StoryChapter_BtnAction(3);
    EXPECT_EQ(prefs().get(lk::chosenStoryLevel(1)), 3);
    EXPECT_TRUE(levels.Race_PlayerTime->isShown());
    // The limit of 80 seconds reads as one minute and twenty seconds, with a last field of zero.
    // The start hands on the plain 80.
    EXPECT_EQ(levels.RRDia_RaceTime_txt->text(), "01:20:00");
    EXPECT_FALSE(levels.Race_CarRiwrad->isShown());
    ASSERT_TRUE(levels.StoryChapter_StartRace());
    EXPECT_EQ(prefs().get(lk::storyTimeLimit(1, 3)), 80);

    // Comes after the timed stage on purpose: the dialog is filled anew for each stage, so the
    // time row shown for stage 3 has to disappear again.
    levels.StoryChapter_BtnAction(5);
    EXPECT_TRUE(levels.Race_CarRiwrad->isShown()) << "the boss's car is the prize";
    EXPECT_FALSE(levels.Race_PlayerTime->isShown());

    levels.StoryChapterMode(2);
    EXPECT_EQ(garage.takeToast(), tx::newStoryComingSoon.str());
}

TEST(LegacyLevelSelection, ModesStillToComeStoreTheirNumberAndSaySo) {
    LevelGarage garage([] {
        ownCar("Gonjeshk");
        prefs().set(keys::isTestDrive, Flag::Yes);
    });
    Level_Manager& levels = garage.levels();
    const struct {
        // Pointers to members let one loop press all five buttons. A null `toast` means that the
        // button must raise none.
        void (Level_Manager::*button)();
        // The missions button stores the off-road mode, so this column is not simply one mode for
        // each button.
        GameMode stored;
        const Shaped* toast;
    } cases[] = {{&Level_Manager::DriftMode_Btn, GameMode::Drift, &tx::driftComingSoon},
                 {&Level_Manager::OffRoadMode_Btn, GameMode::OffRoad, &tx::offRoadComingSoon},
                 {&Level_Manager::MissionMode_Btn, GameMode::OffRoad, &tx::missionsComingSoon},
                 {&Level_Manager::MultiplayerMode_Btn, GameMode::Multiplayer, nullptr},
                 {&Level_Manager::FreeRideMode_Btn, GameMode::FreeDrive, nullptr}};
    for (const auto& c : cases) {
        (levels.*c.button)();
        EXPECT_EQ(prefs().get(keys::gameMode), c.stored);
        EXPECT_EQ(garage.takeToast(), c.toast ? c.toast->str() : std::string());
    }
    EXPECT_FALSE(prefs().has(keys::isTestDrive)) << "free ride is no test drive";
    // The set-up writes no tyre count, so ten is what an untouched profile reads. A start costs
    // one tyre, so a mode that charged for itself would leave fewer.
    EXPECT_EQ(prefs().get(lk::tireCount), 10) << "none of them takes a tyre";
}

TEST(LegacyLevelSelection, TheMarksOfModesStillToComeStayOverTheirOwnTiles) {
    LevelGarage garage([] { ownCar("Gonjeshk"); });
    garage.tap("main/start");
    for (const char* mode : {"drift", "offRoad", "missions"}) {
        Node& tile = *play::findTarget(fmt::format("modes/{}", mode));
        const Node* mark = tile.find("coming");
        ASSERT_TRUE(mark) << mode;
        // Both boxes start empty in each round and are filled from the elements on the screen. A
        // mark that exists but is not visible therefore fails the check for an empty box and is
        // not compared by chance.
        Box tileBox, markBox;
        for (const VisibleElement& part : visibleElements()) {
            if (part.node == &tile) tileBox = part.box;
            if (part.node == mark) markBox = part.box;
        }
        ASSERT_FALSE(markBox.isEmpty()) << mode;
        // Compares the sides only, as the question is whether a mark has slid sideways onto a
        // neighbouring tile.
        EXPECT_GE(markBox.min.x, tileBox.min.x) << mode;
        EXPECT_LE(markBox.max.x, tileBox.max.x) << mode;
    }
}

// Each case runs twice in one garage: without tyres the start must fail and write none of its
// keys, and with tyres it must write them all. Racing has an empty `choose`, because selecting a
// class is itself the start.
TEST(LegacyLevelSelection, EveryStartNeedsATyreAndOnlyThenHandsOnItsKeys) {
    const struct {
        const char* name;
        std::function<void(Level_Manager&)> choose;
        std::function<bool(Level_Manager&)> start;
        // Keys are spelled out as raw text and read with `findRaw`, so the test pins the stored
        // names themselves, odd spellings included. Changing a name in the key helpers alone makes
        // it fail.
        std::vector<std::pair<std::string, PrefValue>> handOff;
    } cases[] = {
        {"story",
         [](Level_Manager& levels) {
             // Index 1 is the second chapter, so the race keys say `Ch2`, while `Current_Chapter`
             // and the numbers that end the boss keys stay at 1. Stage 5 is the boss's, which is
             // why the boss's car and name are handed on too.
             levels.StoryChapterMode(1);
             levels.StoryChapter_BtnAction(5);
         },
         [](Level_Manager& levels) { return levels.StoryChapter_StartRace(); },
         {{"CurrentCh2_Riwards5", 7000},
          {"CurrentCh2_RaceLaps5", 3},
          {"CurrentCh2_AICount5", 2},
          {"CurrentCh2_RaceClass5", 2},
          {"FianlLevelID", 5},
          {"Current_Chapter", 1},
          {"ChapterBoss_RiwardCarID1", "Palang"},
          {"EnName1", "Taraneh"}}},
        {"racing",
         [](Level_Manager&) {},
         [](Level_Manager& levels) { return levels.RacingMode_ClassSelect(1); },
         {{"RacingMode_ClassID", 1},
          {"RacingMode_Riwards1", 2500},
          {"RacingMode_RaceLaps1", 2},
          {"RacingMode_AICount1", 5},
          {"RacingMode_RaceTimes1", 170},
          {"RacingMode_RaceClass1", 1}}},
        {"parking",
         [](Level_Manager& levels) {
             // Level 0 is chosen, yet level 2's reward and time are expected as well: the start
             // stores more than the chosen level's values.
             levels.ParkingModeManager(LevelModeCommand::Open);
             levels.ParkingLvl_BtnAction(0);
         },
         [](Level_Manager& levels) { return levels.ParkingModeManager(LevelModeCommand::Start); },
         {{"CurrentParking_Level", 0},
          {"Parking_Riward0", 900},
          {"Parking_Riward2", 300},
          {"Parking_Time0", 18},
          {"Parking_Time2", 56},
          {"Parking_MaxCollision", 3}}},
    };
    for (const auto& c : cases) {
        LevelGarage garage([] {
            ownCar("Gonjeshk");
            prefs().set(lk::storyLevelState(2, 5), LevelState::Unlocked);
            prefs().set(lk::tireCount, 0);
            // Puts the next free tyre an hour away, so that none arrives during the waits and lets
            // the first start through.
            prefs().set(lk::nextTireTime, now() + Seconds(3600));
        });
        Menu_GameManager& hub = garage.hub();
        Level_Manager& levels = garage.levels();
        c.choose(levels);
        garage.game.runFor(1s);
        // Drops whatever the choosing raised, so the toast read after the start belongs to the
        // refusal.
        garage.takeToast();

        EXPECT_FALSE(c.start(levels)) << c.name;
        garage.game.runFor(1s);
        EXPECT_EQ(garage.takeToast(), tx::notEnoughTires.str()) << c.name;
        EXPECT_TRUE(hub.MAnimM_Script->Tire_Menu.Dialog->isShown()) << c.name << ": the tyre shop opens";
        for (const auto& [key, value] : c.handOff) EXPECT_EQ(prefs().findRaw(key), nullptr) << c.name << " " << key;
        EXPECT_FALSE(prefs().has(lk::chapterBossColor(1))) << c.name;
        EXPECT_EQ(prefs().get(lk::tireCount), 0) << c.name;

        hub.TireShop_Manager(LegacyTireShopCommand::Close);
        // Two tyres and not one, so that the start must leave exactly one: this tells spending a
        // tyre from emptying the count.
        hub.tireShop.Tire_TimeScript->AddTire(2);
        EXPECT_TRUE(c.start(levels)) << c.name;
        EXPECT_EQ(prefs().get(lk::tireCount), 1) << c.name;
        for (const auto& [key, value] : c.handOff) {
            const PrefValue* stored = prefs().findRaw(key);
            ASSERT_NE(stored, nullptr) << c.name << " " << key;
            EXPECT_EQ(*stored, value) << c.name << " " << key;
        }
        // `name` is a plain pointer, so the view is needed to compare the text and not the
        // addresses. The colour has no row in `handOff` and is checked by itself here.
        if (c.name == std::string_view("story")) {
            EXPECT_EQ(GetColor(lk::chapterBossColor(1)), levels.ChapterPosition[1].Boss_CarColor);
        }
    }
}

TEST(LegacyTireShop, ItemsAddOnlyWhatFitsForStrictlyMoreThanThePrice) {
    LevelGarage garage([] { ownCar("Gonjeshk"); });
    Menu_GameManager& hub = garage.hub();
    // Read from the shop and not written out, so the rows around the price stay on its edge when
    // the prices change.
    const int two = hub.tireShop.TireShopPrice[1], ten = hub.tireShop.TireShopPrice[2];
    // Ten tyres are the most. From 9, two more would make 11 and are refused, and the pack of ten
    // fits from 0 but not from 1. A price met exactly is refused without a toast, while one coin
    // more buys and leaves 1. Item 0 changes nothing at 5 tyres either, however many coins there
    // are.
    const struct {
        int tires, coins, item;
        int tiresAfter, coinsAfter;
        const Shaped* toast;
    } cases[] = {
        {10, 50000, 0, 10, 50000, &tx::tiresFull},
        {5, 50000, 0, 5, 50000, nullptr},
        {8, two, 1, 8, two, nullptr},
        {8, two + 1, 1, 10, 1, &tx::twoTiresAdded},
        {9, 50000, 1, 9, 50000, &tx::cannotAddTwoTires},
        {10, 50000, 2, 10, 50000, &tx::tiresFull},
        {1, 50000, 2, 1, 50000, &tx::cannotAddTenTires},
        {0, ten + 1, 2, 10, 1, &tx::tenTiresAdded},
        {0, ten, 2, 0, ten, nullptr},
    };
    for (const auto& c : cases) {
        // The count lives both in the running script and in the prefs. Both are set, or the shop
        // could still work with the previous row's tyres.
        hub.tireShop.Tire_TimeScript->My_AllTires = c.tires;
        prefs().set(lk::tireCount, c.tires);
        prefs().set(keys::legacyCoins, c.coins);
        hub.AddTire_Value(c.item);
        garage.game.runFor(1.5s);
        EXPECT_EQ(prefs().get(lk::tireCount), c.tiresAfter) << c.tires << " tyres, item " << c.item;
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.coinsAfter) << c.tires << " tyres, item " << c.item;
        EXPECT_EQ(garage.takeToast(), c.toast ? c.toast->str() : std::string()) << c.tires << " tyres, item " << c.item;
    }
}

TEST(LegacyTireShop, UnlimitedTyresStartEveryLevelForNothingAndKeepTheShopShut) {
    LevelGarage garage([] { ownCar("Gonjeshk"); });
    Menu_GameManager& hub = garage.hub();
    // The special is recorded as owned under this id, so the test sets it itself to know which key
    // to look up afterwards.
    hub.tireShop.InfinityTires_Special = "InfinityTires";
    hub.TireShop_Manager(LegacyTireShopCommand::Open);
    garage.game.runFor(1s);
    hub.AddTire_Value(3);
    garage.game.runFor(1s);
    EXPECT_EQ(prefs().get(keys::infiniteTires), Flag::Yes);
    EXPECT_EQ(prefs().get(lk::specialOwned("InfinityTires")), Flag::Yes);
    EXPECT_EQ(garage.takeToast(), tx::tiresUnlimited.str());
    EXPECT_FALSE(hub.MAnimM_Script->Tire_Menu.Dialog->isShown());
    EXPECT_EQ(hub.tireShop.Tire_TimeScript->All_TiresValu_Text->text(), "∞");

    // With the stored count at zero, the start below can succeed only because the tyres are
    // unlimited.
    prefs().set(lk::tireCount, 0);
    EXPECT_TRUE(garage.levels().RacingMode_ClassSelect(0));
    EXPECT_EQ(prefs().get(lk::racingRiwards(0)), garage.levels().RacingModeClass[0].coins);
    // Once the tyres are unlimited, asking for the shop brings a toast and the dialog stays shut.
    hub.TireShop_Manager(LegacyTireShopCommand::Open);
    EXPECT_EQ(garage.takeToast(), tx::unlimitedTiresActive.str());
    EXPECT_FALSE(hub.MAnimM_Script->Tire_Menu.Dialog->isShown());
}

TEST(LegacyTireShop, TheUnlimitedTyresReadTheirPriceBeforeItsUnit) {
    LevelGarage garage([] { ownCar("Gonjeshk"); });
    garage.tap("main/tuningShop");
    Node& price = *play::findTarget("tireShop/panel/items/unlimited/price");
    // Both stay empty unless their labels are visible, so the two assertions below also prove that
    // the amount and the unit are on the screen.
    Box amount, unit;
    for (const VisibleElement& part : visibleElements()) {
        if (part.node == price.find("amount")) amount = part.box;
        if (part.node == price.find("unit")) unit = part.box;
    }
    ASSERT_FALSE(amount.isEmpty());
    ASSERT_FALSE(unit.isEmpty());
    // Reading runs from right to left, so the unit has to end, on its right side, before the
    // amount begins.
    EXPECT_LE(unit.max.x, amount.min.x) << "a line read from the right names the unit after the number";
}

}  // namespace
}  // namespace qv::test
