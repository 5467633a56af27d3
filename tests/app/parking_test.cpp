#include <gmock/gmock.h>

#include "app/hub_drive.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/parking/parking_layout.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"

namespace qv::test {
namespace {

const ParkingLevel_Input simpleLevel{"Park1", 2, {20, 400}, {30, 20}, {40, 1}};

struct Parking : HubDrive {
    explicit Parking(const ParkingLevel_Input& stage = simpleLevel, int savedCup = 0)
        : HubDrive({{"GameMode", 4},
                    {"ParkingLevel_ID", stage.StageName},
                    {"PakingLvlCup" + stage.StageName, savedCup},
                    {"ParkingLevel_Collisions", stage.Collisions},
                    {"ParkingLevel_GoldTime", stage.Gold._Time},
                    {"ParkingLevel_SilverTime", stage.Silver._Time},
                    {"ParkingLevel_BronzeTime", stage.Bronze._Time},
                    {"ParkingLevel_GoldRiward", stage.Gold._Riward},
                    {"ParkingLevel_SilverRiward", stage.Silver._Riward},
                    {"ParkingLevel_BronzeRiward", stage.Bronze._Riward}}) {
        EXPECT_TRUE(game.runUntil([this] { return level()._IsParkStarted; }));
    }

    GPlayLevel_Manager& level() const { return *hub().GLevel_Script; }
    void standInBay(Vec3 offset = Vec3(0)) const {
        const Vec3 bay = level().CurrentParkingSetup->ParkPosition;
        car().placeAt({Vec3(bay.x, 0, bay.z) + offset});
    }
    void finish() {
        ASSERT_TRUE(game.runUntil([this] { return level()._IsParkFinished; }));
    }
    Cup savedCup() const { return prefs().get(keys::parkingCup(level().CurrentParkingLevel.StageName)); }
    float earned() const { return EncVal::GeVal() - EncVal::firstRunGrant; }
};

TEST(ParkingLevel, TheAutopilotWinsGoldOnEveryLevelWithoutACollision) {
    for (const ParkingLevel_Input& stage : levelCatalogue().parkingLevels) {
        SCOPED_TRACE(stage.StageName);
        Parking parking(stage);
        parking.game.autopilot().setOn(true);
        parking.finish();
        EXPECT_EQ(parking.savedCup(), Cup::Gold);
        EXPECT_EQ(parking.level().Parking_CurrentCarCollision, 0);
        fmt::print("{} is parked in {:.1f} s\n", stage.StageName, parking.level()._ParkTimer);
    }
}

TEST(ParkingLevel, EachCupIsPaidOnce) {
    const struct {
        int saved;
        Seconds dawdling;
        int kept;
        float coins;
    } cases[] = {{0, 0s, 3, 421}, {0, 23s, 2, 21}, {-5, 33s, 1, 1}, {2, 0s, 3, 400},
                 {3, 23s, 3, 0},  {1, 33s, 1, 0},  {0, 38.5s, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Parking parking(simpleLevel, c.saved);
        parking.game.runFor(c.dawdling);
        parking.standInBay();
        parking.game.runFor(8s);
        EXPECT_EQ(parking.savedCup(), static_cast<Cup>(c.kept));
        EXPECT_EQ(parking.earned(), c.coins);
        EXPECT_EQ(prefs().get(keys::parkingLevelState("Park1")) == LevelState::Completed, c.coins > 0);
    }
}

TEST(ParkingLevel, LeavingTheBayStartsTheWaitOverUntilTimeIsUp) {
    Parking parking;
    for (int attempt = 0; attempt < 2; ++attempt) {
        parking.standInBay();
        parking.game.runFor(1.5s);
        EXPECT_TRUE(parking.level().ParkDelayScreen->isShown());
        parking.standInBay({0, 0, -1.5f});
        parking.game.runFor(0.2s);
        EXPECT_FALSE(parking.level().ParkDelayScreen->isShown());
    }
    parking.finish();
    EXPECT_NEAR(parking.level()._ParkTimer, 41, 0.1);
    EXPECT_EQ(parking.level().ParkTimer_Txt->text(), texts::timeIsUp.str());
}

TEST(ParkingLevel, OneCollisionTooManyEndsItOnceAndARestartCostsOneTyre) {
    Parking parking;
    const auto bump = [&](Layers what, Seconds then) {
        parking.car().body().contactBegan(Contact{world().scene(), what, Vec3(0), axis::up, 0, 0});
        parking.game.runFor(then);
    };
    bump(layer::ground, 3s);
    bump(layer::obstacle, 1s);
    bump(layer::obstacle, 1.1s);
    bump(layer::obstacle, 2.1s);
    EXPECT_EQ(parking.level().ParkCollision_Txt->text(), "2/2");
    parking.standInBay();
    parking.game.runFor(1s);
    bump(layer::obstacle, 3s);
    bump(layer::obstacle, 3s);
    EXPECT_EQ(parking.level().ParkCollision_Txt->text(), "3/2");
    EXPECT_EQ(std::ranges::count(parking.log.lines, "Parking_Finished"), 1);
    EXPECT_EQ(parking.earned(), 0);

    prefs().set(keys::restartTires, 3);
    parking.tap("parkingResults/restart");
    EXPECT_EQ(prefs().get(keys::tireCount), 9);
}

}  // namespace
}  // namespace qv::test
