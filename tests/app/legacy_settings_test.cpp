#include <gmock/gmock.h>

#include "engine/render/graphics_settings.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/setting_menu.h"
#include "play/playtest.h"
#include "vehicle/vehicle_settings.h"

namespace qv::test {
namespace {

/// The older garage on a profile that `setUp` has written.
struct LegacySettings {
    explicit LegacySettings(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        prefs().set(keys::firstTutorial, Flag::Yes);
        if (setUp) setUp();
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Setting_Menu& menu() const { return *world().find<Setting_Menu>(); }

    play::Playtest game;
};

TEST(LegacySettings, StoredChoicesActWhenTheGarageStartsAndWhenTheyChange) {
    LegacySettings garage([] {
        prefs().set(keys::legacy::speedUnit, 0);
        prefs().set(keys::quality, 2);
        prefs().set(keys::legacy::particles, 1);
        prefs().set(keys::legacy::skidMarks, 0);
        prefs().set(keys::steerMode, 3);
    });
    EXPECT_EQ(vehicleSettings().speedUnit, SpeedUnit::MilesPerHour);
    EXPECT_EQ(graphics().quality, Quality::High);
    EXPECT_TRUE(graphics().particles);
    EXPECT_FALSE(vehicleSettings().skidMarks);
    EXPECT_EQ(vehicleSettings().steeringMode, SteeringMode::Tilt);

    Setting_Menu& menu = garage.menu();
    menu.SpeedUnitTypeBtn(1);
    menu.SetQualityTypeBTn(0);
    menu.SetParticle_StstemTypeBTn(0);
    menu.SetSkidmark_StstemTypeBTn(1);
    menu.SetSteerTypeBTn(1);
    EXPECT_EQ(vehicleSettings().speedUnit, SpeedUnit::KilometresPerHour);
    EXPECT_EQ(graphics().quality, Quality::Low);
    EXPECT_FALSE(graphics().particles);
    EXPECT_TRUE(vehicleSettings().skidMarks);
    EXPECT_EQ(vehicleSettings().steeringMode, SteeringMode::Wheel);
}

TEST(LegacySettings, AnIndexThatNoButtonHasReadsAsTheOlderDefaultAndSlidersKeepToTheirRange) {
    LegacySettings garage([] {
        prefs().set(keys::legacy::speedUnit, 2);
        prefs().set(keys::showFps, -1);
        prefs().set(keys::quality, 3);
        prefs().set(keys::steerMode, 4);
        prefs().set(keys::legacy::cameraDistance, 50);
        prefs().set(keys::musicVolume, 3);
    });
    EXPECT_EQ(prefs().get(keys::legacy::speedUnit), 1);
    EXPECT_EQ(prefs().get(keys::showFps), 1);
    EXPECT_EQ(prefs().get(keys::quality), 1);
    EXPECT_EQ(prefs().get(keys::steerMode), 0);
    EXPECT_EQ(graphics().quality, Quality::Medium);
    EXPECT_EQ(vehicleSettings().steeringMode, SteeringMode::Buttons);
    EXPECT_EQ(garage.menu().CameraDistance_Type.Title->text(), "10.0");
    EXPECT_EQ(garage.menu().MusicAudio_type.Title->text(), "100");
}

}  // namespace
}  // namespace qv::test
