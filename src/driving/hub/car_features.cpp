// The hub's commands for the horn and the accessories that have no panel.
#include "driving/hub/gplay_manager.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "vehicle/vehicle.h"

namespace qv {

void GPlay_Manager::PlayHorn_Btn() {
    if (!PlayerCar) return;
    if (network) return network->CmdPlayHorn();
    PlayerCarDB().PlayHorn(prefs().get(keys::carHorn.fitted(PlayerCarDB().copy())));
}

void GPlay_Manager::PoliceSiren_Manager() {
    constexpr std::array sirens{sfx::policeSiren1, sfx::policeSiren2, sfx::policeSiren3};
    playSfx(rng().pick(sirens));
}

void GPlay_Manager::Dodza_Manager(bool IsActive) {
    if (!PlayerCar) return;
    const int color = CarController().features.CurrentDodzaID;
    network ? network->CmdSetDodza(IsActive, color) : PlayerCarDB().SetDodza(IsActive, color);
}

void GPlay_Manager::CarCrabWalk_Manager() {
    if (PlayerCar) PlayerCarDB().SetCarCrabWalk(flip(IsCarCrabWalkActive, *CarCrabWalkActive_Icon));
}

void GPlay_Manager::CarDance_Manager() {
    if (!PlayerCar) return;
    PlayerCarDB().SetCarDance(flip(IsCarDanceActive, *CarDanceActive_Icon));
    Penumatic_PenuAxisCheck(PlayerCarDB());  // The dance starts and ends at the normal height.
}

}  // namespace qv
