/*
 * Checks car upgrades and the player's profile in the older garage, mostly by calling the menu hub
 * directly and reading back the car, the widgets and the prefs. A test writes the prefs first,
 * starts the garage, sends the hub a command and lets the game run so that the screen follows.
 * Upgrade values come from a stored default for each car and a stored level for each copy, so what
 * a test writes before the start decides what the car shows.
 */
#include <gmock/gmock.h>

#include "engine/ui/inspection.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "lan/rooms/short_line.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/log_record.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"
#include "support/racer_name.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using testing::MatchesRegex;

/// The older garage with a Gonjeshk on show, on a profile that `setUp` has written further.
struct LegacyGarage {
    // The car is owned before `setUp` runs, so a test can overwrite what that wrote. The check is
    // needed because calling an empty `std::function` throws, and the default argument is an empty
    // one.
    explicit LegacyGarage(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        ownCar("Gonjeshk");
        if (setUp) setUp();
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Menu_GameManager& hub() const { return *world().find<Menu_GameManager>(); }
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }
    // Static, so that the test without a car, which cannot use this fixture, can still read the
    // toast.
    static std::string toastText();

    play::Playtest game;
};

/// The toast on show, or nothing.
std::string LegacyGarage::toastText() {
    // A title that exists but is hidden counts as no toast, so old text is not taken for a new
    // message.
    Node* title = play::findTarget("toasts/toast/title");
    return title && title->isShown() ? title->get<Label>()->text() : "";
}

// Levels and upgraded values are stored for a copy of a car, the defaults for the car's id alone.
// This is the first copy, which `ownCar` provides.
const CarCopy shown{"Gonjeshk", 0};

/// All three defaults that keep the car list from being read again.
void storeDefaults(float torque, float speed, float brake, float steer) {
    // The order is that of the stat index: 0 torque, 1 speed, 2 brake, 3 steering.
    // `LegacyUpgradeStat` is cast to the same index below.
    const float values[] = {torque, speed, brake, steer};
    for (std::size_t stat = 0; stat < 4; ++stat)
        prefs().set(keys::legacy::upgradeDefault(stat, "Gonjeshk"), values[stat]);
}

// Each level adds its percentage of the default, not of the value reached so far: 400 with 3
// levels of 5 percent is 400 + 60 = 460. Steering goes the other way, as its help shrinks: 1 with
// 2 levels of 25 percent is 0.5. It is shown as 50, and its slider takes the negative, -0.5.
TEST(LegacyUpgrades, EachLevelAddsItsShareOfTheDefaultAndTheScreenShowsTheNextPrice) {
    const struct {
        LegacyUpgradeStat stat;
        float percent;
        // These differ for the brake alone: a stored 11 lies past the last level, 10, and reads as
        // 0, so the default of 2000 stays as it is.
        int storedLevel, level;
        float value;
        std::string valueText;
        float bar;  ///< The slider's value, for steering.
    } cases[] = {
        {LegacyUpgradeStat::Engine, 5, 3, 3, 460, "460", 0.46f},
        {LegacyUpgradeStat::Speed, 2, 10, 10, 240, "240", 240.f / 450},
        {LegacyUpgradeStat::Brake, 5, 11, 0, 2000, "2000", 2000.f / 6000},  // outside the levels: none
        {LegacyUpgradeStat::Steer, 25, 2, 2, 0.5f, "50", -0.5f},
    };
    for (const auto& c : cases) {
        const auto stat = static_cast<std::size_t>(c.stat);
        LegacyGarage garage([&] {
            storeDefaults(400, 200, 2000, 1);
            prefs().set(keys::legacy::upgradeLevel(stat, shown), c.storedLevel);
        });
        Menu_GameManager& hub = garage.hub();
        UpgradeStat_Input& row = hub.upgrades.UpgradeStats[stat];
        // Set before the screen opens, as opening it is what works out the values with this
        // percentage.
        row._currentUpDarsad = c.percent;
        hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open);
        garage.game.runFor(1s);

        const Vehicle& car = *hub.Current_Car->_carController;
        const CarStatBars& bars = hub.upgrades.UpgradeCarStats;
        const float values[] = {car.engine.engineTorque, car.maxspeed(), car.brakeTorque,
                                car.steering.angularSteerHelp};
        const Ref<Label> texts[] = {bars.enginePowerValue, bars.engineSpeedValue, bars.brakeValue, bars.steerValue};
        // Steering has a slider while the other three have filled bars, so the number to compare
        // comes from a different call.
        const float shownBar = c.stat == LegacyUpgradeStat::Steer    ? bars.steer->value()
                               : c.stat == LegacyUpgradeStat::Engine ? bars.enginePower->fill()
                               : c.stat == LegacyUpgradeStat::Speed  ? bars.engineSpeed->fill()
                                                                     : bars.brake->fill();
        SCOPED_TRACE(c.valueText);
        EXPECT_NEAR(values[stat], c.value, 1e-3f);
        EXPECT_NEAR(prefs().get(keys::legacy::upgradedValue(stat, shown)), c.value, 1e-3f);
        EXPECT_EQ(texts[stat]->text(), c.valueText);
        EXPECT_NEAR(shownBar, c.bar, 1e-3f);
        EXPECT_EQ(row._currentLvl, c.level);
        EXPECT_NEAR(row.Upgrade_Step->fill(), c.level / 10.f, 1e-3f);
        EXPECT_EQ(row.StageText->text(), texts::legacy::upgradeStage.with(c.level).str());
        // At level 10 nothing is left to buy: the button goes, and the price is not looked up,
        // since the index would be one past the last step.
        EXPECT_EQ(row.UpgradeBtn->isShown(), c.level < 10);
        if (c.level < 10) {
            EXPECT_EQ(row.UpgradePriceTxt->text(), std::to_string(row.UpgradePrice[c.level]));
        }
        // Steering sets two helps on the car; `values` covers the angular one, so the linear one
        // is checked here.
        if (c.stat == LegacyUpgradeStat::Steer) {
            EXPECT_FLOAT_EQ(car.steering.linearSteerHelp, c.value);
        }
    }
}

// Coins equal to the price are enough here, unlike in the tyre shop: 1300 buys and leaves 0, while
// 1299 is refused with a toast. At level 10 nothing is taken however many coins there are, and the
// log gets a line where the player gets no toast.
TEST(LegacyUpgrades, ALevelIsBoughtWithEnoughCoinsAndNeverPastTheLast) {
    const struct {
        int coins, level;
        int coinsLeft, levelAfter;
        bool refused;
    } cases[] = {
        {1299, 3, 1299, 3, true},
        {1300, 3, 0, 4, false},
        {5000, 10, 5000, 10, false},
    };
    for (const auto& c : cases) {
        LegacyGarage garage([&] {
            prefs().set(keys::legacyCoins, c.coins);
            prefs().set(keys::legacy::upgradeLevel(0, shown), c.level);
        });
        play::LogRecord log;
        Menu_GameManager& hub = garage.hub();
        // The price at index 3 is that of the step from level 3 to level 4, so it is the one that
        // the first two cases meet.
        hub.upgrades.UpgradeStats[0].UpgradePrice[3] = 1300;
        hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open);
        garage.game.runFor(1s);
        hub.Upgrade_Car_Btn(LegacyUpgradeStat::Engine);
        garage.game.runFor(0.2s);
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.coinsLeft);
        EXPECT_EQ(prefs().get(keys::legacy::upgradeLevel(0, shown)), c.levelAfter);
        EXPECT_EQ(hub.upgrades.UpgradeStats[0]._currentLvl, c.levelAfter);
        EXPECT_EQ(garage.toastText(), c.refused ? texts::legacy::upgradeNotEnoughCoins.str() : "");
        EXPECT_EQ(log.expect("Maximum Of Engine Level"), c.level == 10);
    }
}

TEST(LegacyUpgrades, TheDefaultsAreTakenFromTheCarListOnlyWhileTheShownCarLacksOne) {
    {
        // Its own block, so that this game is gone before the second garage is started on another
        // profile. The torque of 400 is the stored one, and Dorna still has no default, so the
        // list was left alone.
        LegacyGarage kept([] { storeDefaults(400, 200, 2000, 1); });
        EXPECT_FLOAT_EQ(kept.hub().Current_Car->_carController->engine.engineTorque, 400);
        EXPECT_FALSE(prefs().has(keys::legacy::upgradeDefault(0, "Dorna"))) << "the list is not read again";
    }
    LegacyGarage taken([] {
        storeDefaults(400, 200, 2000, 1);
        // One missing default for the shown car is enough to have the list read for every car. The
        // stored 400 for its torque is then replaced as well, though it was not the one missing.
        prefs().remove(keys::legacy::upgradeDefault(2, "Gonjeshk"));
    });
    for (const CarRecord& car : taken.hub().ListOfCars) {
        EXPECT_FLOAT_EQ(prefs().get(keys::legacy::upgradeDefault(0, car.Car_ID)), car._baseEngineTorque);
        EXPECT_FLOAT_EQ(prefs().get(keys::legacy::upgradeDefault(3, car.Car_ID)), car._baseSteerHelp);
    }
    EXPECT_FLOAT_EQ(taken.hub().Current_Car->_carController->engine.engineTorque,
                    taken.hub().FindCarDB_ByName("Gonjeshk")->_baseEngineTorque);
}

TEST(LegacyUpgrades, TheScreenNeedsACarOnShow) {
    // Built by hand because `LegacyGarage` always owns a car, and this case needs a garage with
    // none on show.
    play::Playtest game({.game{.legacy = true}});
    game.start();
    game.settle();
    game.runFor(1s);
    Menu_GameManager& hub = *world().find<Menu_GameManager>();
    hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open);
    game.runFor(0.2s);
    EXPECT_EQ(LegacyGarage::toastText(), texts::legacy::pleaseChooseACar.str());
    EXPECT_FALSE(hub.MAnimM_Script->CarsUpgrade_MenuDialog->isShown());
}

TEST(LegacyProfile, TheFirstRefreshNamesThePlayerAndAnUnknownAvatarReadsAsTheFirst) {
    // One below the first avatar and two too high. Each shows avatar 0, while the stored number
    // stays as it was.
    for (const int stored : {-1, 12, 99}) {
        LegacyGarage garage([stored] { prefs().set(keys::avatar, stored); });
        Menu_GameManager& hub = garage.hub();
        // The name made up for a new profile is `Player` and a number from 10000 to 99999. It is
        // stored too, and not just shown.
        EXPECT_THAT(prefs().get(keys::playerName), MatchesRegex("Player[1-9][0-9]{4}"));
        EXPECT_EQ(hub.profile.CurrentName_Txt->text(), prefs().get(keys::playerName));
        EXPECT_EQ(hub.profile.CurrentAvatad_ID, 0);
        EXPECT_EQ(hub.profile.CurrentAvatar_Img->sprite(), hub.profile.AllProfile_Avatars[0]);
        EXPECT_EQ(prefs().get(keys::avatar), stored) << "a refresh writes no avatar";
    }
}

// Choosing an avatar shows it at once but stores nothing. Closing brings back the stored one, here
// none and so the first, while saving writes the avatar even if the name is blank and therefore
// kept.
TEST(LegacyProfile, ABlankNameKeepsTheStoredOneAndAnUnsavedAvatarIsForgotten) {
    LegacyGarage garage([] { prefs().set(keys::playerName, "Ali"); });
    Menu_GameManager& hub = garage.hub();
    hub.UserProfileManager(LegacyProfileCommand::Open);
    hub.ChangeProfile_Avatar(7);
    EXPECT_EQ(hub.profile.CurrentAvatar_Img->sprite(), hub.profile.AllProfile_Avatars[7]);
    hub.UserProfileManager(LegacyProfileCommand::Close);
    garage.game.runFor(1s);
    EXPECT_FALSE(prefs().has(keys::avatar));
    EXPECT_EQ(hub.profile.CurrentAvatar_Img->sprite(), hub.profile.AllProfile_Avatars[0]);

    // Spaces alone count as blank, just like no text at all. Either way the player is told that
    // the profile was saved.
    for (const std::string blank : {"", "   "}) {
        hub.UserProfileManager(LegacyProfileCommand::Open);
        hub.ChangeProfile_Avatar(5);
        hub.profile.InMenuCurrentName->setText(blank);
        hub.UserProfileManager(LegacyProfileCommand::Save);
        garage.game.runFor(1s);
        EXPECT_EQ(prefs().get(keys::playerName), "Ali");
        EXPECT_EQ(prefs().get(keys::avatar), 5);
        EXPECT_EQ(hub.profile.CurrentName_Txt->text(), "Ali");
        EXPECT_EQ(garage.toastText(), texts::profileSaved.str());
    }
}

TEST(LegacyProfile, TheLongestNameThatAFieldTakesStillFitsTheMainScreensTile) {
    // A row of wide letters, so the longest allowed name also takes about the most room on the
    // tile.
    const std::string longest(longestName, 'W');
    LegacyGarage garage([&] { prefs().set(keys::playerName, longest); });
    garage.game.runFor(2s);
    // The label keeps the whole name as its text; the shortening happens in what is drawn, which
    // the last two checks look at.
    EXPECT_EQ(garage.hub().profile.CurrentName_Txt->text(), longest);
    EXPECT_THAT(untidy(), testing::IsEmpty());
    expectReadablyCutShort(*garage.hub().profile.CurrentName_Txt);
}

}  // namespace
}  // namespace qv::test
