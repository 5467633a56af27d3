// Accessory cards, exhaust smoke and the suspension's tricks.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particles.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "vehicle/effects/car_effect_templates.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr int highestStation = 99;    ///< Whatever a damaged save says.
constexpr float middleTarget = 0.5f;  ///< The springs' target position under air suspension.

// One row of the card table. `flag` and `variant` are pointers to members, so a single lookup can
// switch on a feature of whichever vehicle is passed in. A row without a variant keeps the null
// default, and then no variant number is written.
struct CardEffect {
    std::string_view CardID;
    bool VehicleFeatures::*flag;
    int VehicleFeatures::*variant = nullptr;
    int variantId = 0;
};

using Has = VehicleFeatures;
// A card has an effect on the car only if its ID stands here. Cards of one family share a flag and
// a variant field and differ only in the number, so a car holds one variant of a family at a time.
// DodzaRGB carries 3, the number that colorDodza treats as the hue cycle.
constexpr CardEffect cardEffects[]{
    {"Penu_Simple", &Has::usePenumatic, &Has::CurrentPenuID, 0},
    {"Penu_Pro", &Has::usePenumatic, &Has::CurrentPenuID, 1},
    {"Dodza", &Has::useDodza, &Has::CurrentDodzaID, 0},
    {"DodzaRed", &Has::useDodza, &Has::CurrentDodzaID, 1},
    {"DodzaBlue", &Has::useDodza, &Has::CurrentDodzaID, 2},
    {"DodzaRGB", &Has::useDodza, &Has::CurrentDodzaID, 3},
    {"Nos", &Has::useNOS, &Has::CurrentNosID, 0},
    {"NosRed", &Has::useNOS, &Has::CurrentNosID, 1},
    {"NosRGB", &Has::useNOS, &Has::CurrentNosID, 2},
    {"BackFire", &Has::useExhaustFlame, &Has::CurrentFlameID, 0},
    {"BackFireBlue", &Has::useExhaustFlame, &Has::CurrentFlameID, 1},
    {"SoundSystem", &Has::useMusicPlayer},
    {"CarDance", &Has::useCarDance},
    {"Turbo", &Has::useTurbo},
    {"ABS", &Has::ABS},
    {"Police_Siren", &Has::usePoliceSiren},
    {"CrabWalk", &Has::useCrabWalk},
};

constexpr Color dodzaColors[]{{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
// Must stay one past the last index of `dodzaColors`, because colorDodza indexes that array with
// every smaller number.
constexpr int dodzaHueCycle = 3;

struct PenumaticButton {
    WheelIndex first, last;
    bool up;
};

// The position in this array is the button number that SetPenumatic receives, so the order of the
// rows matters. Button 2 raises both rear wheels, and button 5 raises the front right wheel alone.
constexpr PenumaticButton penumaticButtons[]{
    {FrontLeft, FrontRight, true}, {FrontLeft, FrontRight, false},  // Front axle
    {RearLeft, RearRight, true},   {RearLeft, RearRight, false},    // Rear axle
    {FrontLeft, FrontLeft, true},  {FrontRight, FrontRight, true},  // One front wheel
    {FrontLeft, FrontLeft, false}, {FrontRight, FrontRight, false},
    {RearLeft, RearLeft, true},    {RearRight, RearRight, true},  // One rear wheel
    {RearLeft, RearLeft, false},   {RearRight, RearRight, false},
};

void stepPenumatic(Wheel& wheel, bool up) {
    constexpr float step = 0.0025f, lowest = 0.04f, highest = 0.79f;  // Metres.
    // The limit is tested before the step, so a wheel can come to rest up to about one step past
    // it: from 0.79 it still rises to 0.7925, and the next call does nothing. A wheel at its limit
    // also returns before the sound is played.
    if (up ? wheel.suspensionDistance > highest : wheel.suspensionDistance < lowest) return;
    wheel.suspensionDistance += up ? step : -step;
    if (AudioManager::instance) AudioManager::instance->PlayHoldSfx_Sounds(sfx::penumatic, true);
}

}  // namespace

std::vector<std::string> CarDB_Input::GetAll_LavazemiCardID(const CarCopy& copy) {
    std::vector<std::string> cards;
    // The stored number is the last station itself, not a count, hence the `<=` below. A stored
    // 500 is cut to 99, and a negative number gives an empty list.
    const int last = std::min(prefs().get(keys::maxStation), highestStation);
    for (int station = 0; station <= last; ++station)
        if (prefs().get(keys::stationFilled(copy, station)) == Flag::Yes)
            cards.push_back(prefs().get(keys::installedCard(copy, station)));
    return cards;
}

void CarDB_Input::LoadLavazemi_SavedValue(const CarCopy& copy) {
    // Cards are applied in station order, so of two cards from one family the later wins: Nos at
    // station 1 and NosRed at station 4 leave CurrentNosID at 1.
    for (const std::string& card : GetAll_LavazemiCardID(copy)) {
        logInfo("InstalledCard: {}", card);
        SetLavazemiItems_ToCar(*_carController, card);
    }
}

void CarDB_Input::LoadMultiplayerLavazemi_SavedValue(std::string_view CardID) {
    SetLavazemiItems_ToCar(*_carController, CardID);
}

// Looks the card up by its exact ID and ignores an unknown one. Flags are only ever set here, so
// applying a new set of cards does not switch off the features of an earlier one.
void CarDB_Input::SetLavazemiItems_ToCar(Vehicle& _CarControllerV3, std::string_view CardID) {
    const auto effect = std::ranges::find(cardEffects, CardID, &CardEffect::CardID);
    if (effect == std::end(cardEffects)) return;
    _CarControllerV3.features.*effect->flag = true;
    if (effect->variant) _CarControllerV3.features.*effect->variant = effect->variantId;
    // Air suspension works through the suspension distance, with the springs held at the middle.
    // This replaces a target set by SetCarFrontSuspension or SetCarRearSuspension, and calling
    // those afterwards replaces the middle in turn.
    if (effect->flag == &Has::usePenumatic)
        for (Wheel& wheel : _CarControllerV3.wheels) wheel.targetPosition = middleTarget;
}

void CarDB_Input::SetDodza(bool state, int _CurrentDodzaID) {
    if (!CarDodzaExhaust) return;
    IsCarDodzaActive = state;
    // The smoke is spawned once, on the first call that finds the templates, and reused from then
    // on. Even a first call with `state` false spawns it and then leaves it not playing.
    if (!CurrentDodza) {
        const auto* Gp_Manager = world().find<CarEffectTemplates>();
        if (!Gp_Manager) return;
        const Template& smoke = Gp_Manager->isHostingRoom() ? Gp_Manager->DodzaNetworkPrefab : Gp_Manager->DodzaPrefab;
        CurrentDodza = CarDodzaExhaust->spawn(smoke).get<Particles>();
    }
    colorDodza(_CurrentDodzaID);
    CurrentDodza->setPlaying(state);
}

// Needs CurrentDodza to exist, which SetDodza ensures before calling. An ID outside 0..3 changes
// nothing, so the present colour or a running hue cycle carries on.
void CarDB_Input::colorDodza(int colorId) {
    if (colorId < 0 || colorId > dodzaHueCycle) return;
    // A running cycle would go on writing to the same colour and paint over a fixed one.
    hueCycle_.stop();
    Color& color = CurrentDodza->look.color;
    if (colorId != dodzaHueCycle) {
        color = dodzaColors[colorId];
        return;
    }
    const auto showHue = [&color](float hue) { color = fromHsv(hue, 1, 1); };
    showHue(0);
    hueCycle_ = tween(CurrentDodza).count(0, 1, 2s, showHue).ease(Ease::Linear).loop(Loop::Restart);
}

void CarDB_Input::SetCarCrabWalk(bool IsActive) {
    // Front wheels can steer in either case; only the rear ones follow `IsActive`.
    for (Wheel& wheel : _carController->wheels) wheel.canSteer = wheel.isFront() || IsActive;
}

void CarDB_Input::SetCarDance(bool IsActive) {
    // Runs on stopping as well as on starting, so a dance that ends halfway down does not leave
    // the springs at that target. Each bob then moves both axles together between 0.5 and 0.
    ResetPenumatic();
    sequence.stop();
    if (!IsActive) return;
    const auto bob = [this](float target) { SetCarDance_Suspension(target, target); };
    sequence = tween(*this).count(middleTarget, 0, 0.4s, bob).ease(Ease::InOutSine).loop(Loop::BackAndForth);
}

void CarDB_Input::SetCarDance_Suspension(float _Front, float _Rear) {
    SetCarFrontSuspension(_Front);
    SetCarRearSuspension(_Rear);
}

void CarDB_Input::SetPenumatic(bool IsActive, int PenuBtnID) {
    if (!IsActive || PenuBtnID < 0 || PenuBtnID >= std::ssize(penumaticButtons)) return;
    const PenumaticButton& button = penumaticButtons[PenuBtnID];
    // Counts through WheelIndex from `first` to `last`, which works because the two wheels of an
    // axle are neighbours there. For a single wheel both are the same and the loop runs once.
    for (int wheel = button.first; wheel <= button.last; ++wheel)
        stepPenumatic(_carController->wheels[wheel], button.up);
}

// Despite its name, `PenuBtnID` is a wheel index here and not a row of `penumaticButtons`. Any
// number that is no wheel gives 0.
float CarDB_Input::GetPenumatic(int PenuBtnID) const {
    return PenuBtnID >= FrontLeft && PenuBtnID <= RearRight ? _carController->wheels[PenuBtnID].suspensionDistance : 0;
}

// Resets both the spring target and the distance, since the dance moves the first and the air
// suspension buttons move the second.
void CarDB_Input::ResetPenumatic() {
    for (Wheel& wheel : _carController->wheels) {
        wheel.targetPosition = middleTarget;
        wheel.suspensionDistance = Wheel::normalDistance;
    }
}

}  // namespace qv
