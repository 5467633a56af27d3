// The hub's way back to the road.
#include "driving/hub/gplay_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

bool isFreeDrive() {
    return prefs().get(keys::gameMode) == GameMode::FreeDrive;
}

void offer(Button& button, bool isOffered) {
    button.setUsable(isOffered);
    button.node().get<Group>()->setAlpha(isOffered ? 1 : 0.4f);
}

Pose upright(const Node& point) {
    return {point.worldPosition(), fromEuler({0, toEuler(point.worldRotation()).y, 0})};
}

}  // namespace

void GPlay_Manager::ResetPositionBtn() {
    playSfx(sfx::selectItemClick);
    isFreeDrive() ? ResetPosition_Action() : notify(texts::resetDisabled);
}

void GPlay_Manager::ResetPosition_Action() {
    if (isLevel()) {
        silenceDrive();
        return Scene_Loading::LoadSceneStatic(sceneNames::driving);
    }
    if (!isFreeDrive()) return notify(texts::resetDisabled);
    if (!PlayerCar || !PlayerCarDB().ResetPos_Location) return;
    LastSpawnPosition = PlayerCarDB().ResetPos_Location;
    reset_.stop();  // A zone may ask while the button still rests.
    reset_ = run(ResetPosition_Delay());
}

Routine GPlay_Manager::ResetPosition_Delay() {
    Group& black = *RP_BlackScreenGroup;
    tween(black).stop();
    black.setAlpha(0);
    offer(*ResetPosition_btn, false);
    co_await wait(0.05s);

    black.node().show();
    tween(black).fade(1, 0.2s).ease(Ease::InOutQuad);
    co_await wait(0.4s);

    CarController().placeAt(upright(*LastSpawnPosition));
    co_await wait(0.8s);

    tween(black).fade(0, 0.25s).ease(Ease::InOutQuad).onDone([&black] { black.node().hide(); });
    co_await wait(5s);
    offer(*ResetPosition_btn, true);
}

}  // namespace qv
