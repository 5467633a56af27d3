// The hub's side panels: the live mirror, the pneumatic suspension and the music player.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "vehicle/vehicle.h"

namespace qv {

// The three managers are toggles, so each is called only if its panel is open; calling one for a
// closed panel would open it.
void GPlay_Manager::closeSidePanels() {
    if (IsLiveMirrorActive) LiveMirrorMenu_Manager();
    if (IsPenumaticActive) PenumaticMenu_Manager();
    if (IsMusicPlayerActive) MusicPlayer_Manager();
}

void GPlay_Manager::LiveMirrorMenu_Manager() {
    // Opening one panel first closes the others. This has to happen before the flip: the panel's
    // own flag is still false, so closeSidePanels passes over it. The managers called from there
    // find their own flags true and skip this line, which ends the recursion.
    if (!IsLiveMirrorActive) closeSidePanels();
    const bool isOpen = flip(IsLiveMirrorActive, *LiveMirrorActive_Icon);
    isOpen ? GPlayAnim_Script->LiveMirrorMenu_Open() : GPlayAnim_Script->LiveMirrorMenu_Close();
    if (!PlayerCar) return;
    Camera& camera = *PlayerCarDB().Car_LiveCamera;
    camera.setEnabled(isOpen);
    // The glass is set again on each toggle, because PlayerCar may have changed since the last one
    // and each car brings its own camera.
    mirrorGlass->setSprite(TexturePtr(camera.target));
}

void GPlay_Manager::PenumaticMenu_Manager() {
    if (!IsPenumaticActive) closeSidePanels();
    if (!flip(IsPenumaticActive, *PenumaticActive_Icon)) return GPlayAnim_Script->PneumaticMenu_Close();
    GPlayAnim_Script->PneumaticMenu_Open();
    if (!PlayerCar) return;
    // The bars are redrawn on opening, since they may still show another car's heights.
    Penumatic_PenuAxisCheck(PlayerCarDB());
    const bool isPro = CarController().features.CurrentPenuID == 1;
    Penumatic_Pro->setShown(isPro);
    Penumatic_Simple->setShown(!isPro);
}

void GPlay_Manager::MusicPlayer_Manager() {
    if (!IsMusicPlayerActive) closeSidePanels();
    const bool isOpen = flip(IsMusicPlayerActive, *MusicPlayerActive_Icon);
    isOpen ? GPlayAnim_Script->MusicPlayerMenu_Open() : GPlayAnim_Script->MusicPlayerMenu_Close();
}

void GPlay_Manager::Penumatic_ValueCheck() {
    if (!IsPenumaticRun) return;
    PlayerCarDB().SetPenumatic(true, PenumaticID);
    Penumatic_PenuAxisCheck(PlayerCarDB());
}

void GPlay_Manager::Penumatic_ResetAll() {
    if (!PlayerCar) return;
    playSfx(sfx::penumatic);
    PlayerCarDB().ResetPenumatic();
    Penumatic_PenuAxisCheck(PlayerCarDB());
}

void GPlay_Manager::Penumatic_PenuAxisCheck(const CarDB_Input& _carDB) {
    constexpr float lowest = 0.04f, travel = 0.75f;  // Metres.
    const std::pair<Ref<Image>, WheelIndex> bars[] = {
        {PenuAxisFill_Front, FrontLeft}, {PenuAxisFill_FL, FrontLeft}, {PenuAxisFill_FR, FrontRight},
        {PenuAxisFill_Rear, RearLeft},   {PenuAxisFill_RL, RearLeft},  {PenuAxisFill_RR, RearRight},
    };
    // A height of 0.04 gives an empty bar, 0.415 half a bar and 0.79 a full one. The Front and
    // Rear bars read the left wheel of their axle, so a difference between left and right shows
    // only in the four wheel bars.
    for (const auto& [bar, wheel] : bars) bar->setFill((_carDB.GetPenumatic(wheel) - lowest) / travel);
}

}  // namespace qv
