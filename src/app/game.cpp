/*
 * Registers the scenes' builders with the world, enters the boot scene, and tells whether a
 * loading stage is still present.
 */
#include "app/game.h"

#include "engine/core/world.h"
#include "foundation/boot/first_scene_loading.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/start_fleet.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/driving/driving_scene.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/legacy/legacy_garage_scene.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void bootGame(const GameOptions& options) {
    startFleet();
    // The legacy option swaps the builder behind the same name; the later scenes are defined
    // either way.
    world().defineScene(sceneNames::boot, options.legacy ? buildLegacyBootScene : buildBootScene);
    world().defineScene(sceneNames::garage, buildGarageScene);
    world().defineScene(sceneNames::legacyGarage, buildLegacyGarageScene);
    world().defineScene(sceneNames::driving, buildDrivingScene);
    world().defineScene(sceneNames::legacyDriving, buildLegacyDriveScene);
    // Comes last, since a scene has to be defined before it can be loaded.
    world().loadNow(sceneNames::boot);
}

bool isBetweenScenes() {
    // The instance is tested first because it may be null.
    return (Scene_Loading::instance && Scene_Loading::instance->isLoading()) || world().find<FirstScene_Loading>();
}

}  // namespace qv
