// Showing paint and parts on the model, and the horn.
#include "engine/audio/speaker.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr float steepestCamber = 45;  ///< Degrees.
constexpr SoundRange hornAmongPlayers{.minDistance = 1, .maxDistance = 40, .spread = 45, .doppler = 2};

/// Gives the index that is shown.
template <class Part, class NodeOf = std::identity>
int showOnly(const std::vector<Part>& parts, int index, NodeOf nodeOf = {}) {
    // Corrected before the loop, so a list with parts always ends with exactly one shown: with
    // three parts, index 7 shows part 0. An empty list shows nothing and gives 0.
    index = partOrStock(index, parts);
    // `nodeOf` turns a list item into its node. The default hands back the item itself, as for
    // rims and spoilers, while the lights pass a pointer to their Light_Object member.
    for (int i = 0; i < std::ssize(parts); ++i) std::invoke(nodeOf, parts[i])->setShown(i == index);
    return index;
}

// Takes the left wheel of an axle and relies on the right one following it directly in WheelIndex,
// so pass only FrontLeft or RearLeft.
void setAxle(Vehicle& car, WheelIndex left, float Wheel::*field, float value) {
    car.wheels[left].*field = car.wheels[left + 1].*field = value;
}

// NaN is tested first because std::clamp would hand it back unchanged. Otherwise 60 becomes 45 and
// -60 becomes -45.
float possibleCamber(float degrees) {
    return std::isnan(degrees) ? 0 : std::clamp(degrees, -steepestCamber, steepestCamber);
}

}  // namespace

CarDB_Input::CarDB_Input(const CarRecord& record) : CarRecord(record), _carController(node().get<Vehicle>()) {}

// IsNewCar is cleared only in this car's own copy of the record. The horn gets its multiplayer
// range in the driving scene alone; elsewhere it keeps the range it was built with.
void CarDB_Input::onStart() {
    if (prefs().get(keys::carSeenInShop(Car_ID)) == Flag::Yes) IsNewCar = false;
    if (world().sceneName() == sceneNames::driving && handedOverMode() == GameMode::Multiplayer)
        Horn_AudioSource->range = hornAmongPlayers;
}

// The corrected index is stored before it is used, so the clip that plays and CurrentHornActiveID
// agree.
void CarDB_Input::PlayHorn(int _HornID) {
    CurrentHornActiveID = partOrStock(_HornID, Horn_Input);
    Horn_AudioSource->setClip(Horn_Input[CurrentHornActiveID]);
    Horn_AudioSource->play();
}

void CarDB_Input::SetCarBodyColor(Color _Color, float _Reflection) {
    SetCarBodyColorC(_Color);
    SetCarBodyColorR(_Reflection);
}

void CarDB_Input::SetCarBodyColorC(Color _Color) {
    Car_DefaultMaterial->color = _Color;
}

void CarDB_Input::SetCarBodyColorR(float _Reflection) {
    Car_DefaultMaterial->reflection = clamp01(_Reflection);
}

// Copies the contents into the existing material instead of pointing to another, so whatever
// already shares this material changes with it. Colour and reflection are overwritten too, so set
// those afterwards if they should differ.
void CarDB_Input::SetCarBodyMaterial(const Material& _NewMat) {
    *Car_DefaultMaterial = _NewMat;
}

void CarDB_Input::SetCarRimColor(Color _Color, float _Reflection) {
    CarRim_DefaultMaterial->color = _Color;
    CarRim_DefaultMaterial->reflection = clamp01(_Reflection);
}

void CarDB_Input::SetCarWindowColor(Color _Color) {
    CarWindow_DefaultMaterial->color = _Color;
}

// Copies values out of the shop materials, which are const, into this car's own. Nothing is saved,
// so a copy's stored colours stay as they were.
void CarDB_Input::showFactoryColors() {
    SetCarBodyColor(Car_ShopMaterial->color, Car_ShopMaterial->reflection);
    SetCarRimColor(CarRim_ShopMaterial->color, CarRim_ShopMaterial->reflection);
    SetCarWindowColor(CarWindow_ShopMaterial->color);
}

// Each wheel has its own list of rims, and the same index is shown in all four. CurrentRimActiveID
// keeps the result of the last list, so the lists need equal lengths for it to hold for every
// wheel.
void CarDB_Input::SetCarRim(int _RimID) {
    for (const auto* rims : {&FL_RimsInput, &FR_RimsInput, &RL_RimsInput, &RR_RimsInput})
        CurrentRimActiveID = showOnly(*rims, _RimID);
}

void CarDB_Input::SetCarSpoiler(int _SpoilerID) {
    CurrentSpoilerActiveID = showOnly(Spoilers_Input, _SpoilerID);
}

void CarDB_Input::SetFrontLight(int _LightID) {
    Current_FLight_ActiveID = showOnly(FrontCustom_Lights, _LightID, &CustomLight_Input::Light_Object);
}

void CarDB_Input::SetRearLight(int _LightID) {
    Current_RLight_ActiveID = showOnly(RearCustom_Lights, _LightID, &CustomLight_Input::Light_Object);
}

void CarDB_Input::SetCarFrontSuspension(float _FrontSuspension) {
    for (const WheelIndex wheel : {FrontLeft, FrontRight})
        AdjustWheelSuspension(_carController->wheels[wheel], _FrontSuspension);
}

void CarDB_Input::SetCarRearSuspension(float _RearSuspension) {
    for (const WheelIndex wheel : {RearLeft, RearRight})
        AdjustWheelSuspension(_carController->wheels[wheel], _RearSuspension);
}

// The value is stored as given; unlike camber, it passes through no limit on the way.
void CarDB_Input::AdjustWheelSuspension(Wheel& wheelCollider, float suspensionValue) {
    wheelCollider.targetPosition = suspensionValue;
}

void CarDB_Input::SetCarFrontCamber(float _FrontCamber) {
    setAxle(*_carController, FrontLeft, &Wheel::camber, possibleCamber(_FrontCamber));
}

void CarDB_Input::SetCarRearCamber(float _RearCamber) {
    setAxle(*_carController, RearLeft, &Wheel::camber, possibleCamber(_RearCamber));
}

// Style 0 removes the custom body but leaves the text colour alone. After a custom style the
// characters therefore keep its colour until something sets another, as loadSavedPlate does before
// it calls in here.
void CarDB_Input::SetCarPlateBody(int _PlateID) {
    CurrentPlateActiveID = partOrStock(_PlateID, ListOfPlate_Sprite);
    const ListOfPlate_Input& style = ListOfPlate_Sprite[CurrentPlateActiveID];
    const bool isCustom = CurrentPlateActiveID != 0;
    for (const Ref<CarPlate_Input>& plate : Plates_Input) {
        plate->setCustomBody(isCustom ? style._Sprite : nullptr);
        if (isCustom) plate->SetPlate_Color(style._TextColor);
    }
}

void CarDB_Input::SetCarPlateValue(const PlateValue& value) {
    for (const Ref<CarPlate_Input>& plate : Plates_Input) plate->SetPlate_Value(value);
}

// Changes the model only and writes no saves. One height is drawn and used for both axles, so the
// front and rear targets match. Colours, camber, horn and plate are left as they are.
void CarDB_Input::LoadCustomize_RandomValues() {
    const auto anyOf = [](const auto& parts) { return rng().below(static_cast<int>(parts.size())); };
    SetCarRim(anyOf(FL_RimsInput));
    const float height = rng().between(0.16f, 0.6f);
    SetCarFrontSuspension(height);
    SetCarRearSuspension(height);
    SetCarSpoiler(anyOf(Spoilers_Input));
    SetFrontLight(anyOf(FrontCustom_Lights));
    SetRearLight(anyOf(RearCustom_Lights));
}

// The previous car is destroyed before the new one is spawned, so references from an earlier call
// must not be used after this one. On the first call `shown` is empty and there is nothing to
// destroy.
CarDB_Input& showOnStand(Node& stand, const CarRecord& model, Ref<CarDB_Input>& shown) {
    if (shown) shown->node().destroy();
    shown = stand.spawn(model.closeUpPrefab).get<CarDB_Input>();
    shown->node().setName("shownCar");
    shown->_carController->body().freeze({.z = true});
    return *shown;
}

}  // namespace qv
