// Saving a copy's look, and dressing a car from what is saved.
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"

namespace qv {
namespace {

// Stores the index without checking it, so callers pass one that has already been through
// partOrStock. Marking it as bought here means that a fitted part, the stock one included, also
// counts as owned.
void saveFitted(const keys::CarPart& part, const CarCopy& copy, int index) {
    prefs().set(part.fitted(copy), index);
    prefs().set(part.bought(copy, index), Flag::Yes);
}

/// The stock part is saved for a copy that has none, or one that its model lacks.
int loadFitted(const keys::CarPart& part, const CarCopy& copy, const auto& parts) {
    const std::optional<int> stored = prefs().find(part.fitted(copy));
    const int index = partOrStock(stored.value_or(0), parts);
    // An empty optional differs from any index, so a missing key is saved as 0. With five parts, a
    // stored 9 is also replaced by 0, while a stored 3 matches and causes no write.
    if (stored != index) saveFitted(part, copy, index);
    return index;
}

// Writes the key's own fallback when nothing is stored, so the key exists after the first load. A
// value that is already there is returned as it stands.
float loadOrSaveFallback(const PrefKey<float>& key) {
    if (!prefs().find(key)) prefs().set(key, key.fallback);
    return prefs().get(key);
}

}  // namespace

void CarDB_Input::SetCarBodyColor_Save(const CarCopy& copy, Color _Color, float _Reflection) {
    SetColor(keys::carBodyColor(copy), _Color);
    // The reflection is stored as given. The limit to 0..1 is applied in SetCarBodyColorR, both
    // now and whenever the saved value is loaded.
    prefs().set(keys::carBodyReflection(copy), _Reflection);
    SetCarBodyColor(_Color, _Reflection);
}

void CarDB_Input::SetCarRimColor_Save(const CarCopy& copy, Color _Color, float _Reflection) {
    SetColor(keys::carRimColor(copy), _Color);
    prefs().set(keys::carRimReflection(copy), _Reflection);
    SetCarRimColor(_Color, _Reflection);
}

void CarDB_Input::SetCarWindowColor_Save(const CarCopy& copy, Color _Color) {
    SetColor(keys::carWindowColor(copy), _Color);
    SetCarWindowColor(_Color);
}

// Shows the rim first and then saves CurrentRimActiveID instead of the argument, because showing
// it is what corrects an index outside the list. The spoiler and both lights follow the same
// order.
void CarDB_Input::SetCarRim_Save(const CarCopy& copy, int _RimID) {
    SetCarRim(_RimID);
    saveFitted(keys::carRim, copy, CurrentRimActiveID);
}

void CarDB_Input::SetCarSpoiler_Save(const CarCopy& copy, int _SpoilerID) {
    SetCarSpoiler(_SpoilerID);
    saveFitted(keys::carSpoiler, copy, CurrentSpoilerActiveID);
}

void CarDB_Input::SetFrontLight_Save(const CarCopy& copy, int _LightID) {
    SetFrontLight(_LightID);
    saveFitted(keys::carFrontLight, copy, Current_FLight_ActiveID);
}

void CarDB_Input::SetRearLight_Save(const CarCopy& copy, int _LightID) {
    SetRearLight(_LightID);
    saveFitted(keys::carRearLight, copy, Current_RLight_ActiveID);
}

// Records the choice without playing it or touching the audio source; PlayHorn sets the clip when
// the horn sounds.
void CarDB_Input::SetCarHorn_Save(const CarCopy& copy, int _HornID) {
    CurrentHornActiveID = partOrStock(_HornID, Horn_Input);
    saveFitted(keys::carHorn, copy, CurrentHornActiveID);
}

void CarDB_Input::SetCarFrontSuspension_Save(const CarCopy& copy, float _SuspensionValue) {
    prefs().set(keys::carFrontSuspension(copy), _SuspensionValue);
    SetCarFrontSuspension(_SuspensionValue);
}

void CarDB_Input::SetCarRearSuspension_Save(const CarCopy& copy, float _SuspensionValue) {
    prefs().set(keys::carRearSuspension(copy), _SuspensionValue);
    SetCarRearSuspension(_SuspensionValue);
}

// The saved camber is the raw value. SetCarFrontCamber limits it to 45 degrees either way each
// time it is shown, so a stored 60 loads as 45. The rear works alike.
void CarDB_Input::SetCarFrontCamber_Save(const CarCopy& copy, float _CamberValue) {
    prefs().set(keys::carFrontCamber(copy), _CamberValue);
    SetCarFrontCamber(_CamberValue);
}

void CarDB_Input::SetCarRearCamber_Save(const CarCopy& copy, float _CamberValue) {
    prefs().set(keys::carRearCamber(copy), _CamberValue);
    SetCarRearCamber(_CamberValue);
}

// Only the index is stored, after correction by SetCarPlateBody. Unlike the rims or lights, a
// plate style gets no bought mark here.
void CarDB_Input::SetCarPlateBody_Save(const CarCopy& copy, int _PlateID) {
    SetCarPlateBody(_PlateID);
    prefs().set(keys::carPlate(copy), CurrentPlateActiveID);
}

void CarDB_Input::SetCarPlateValue_Save(const CarCopy& copy, const PlateValue& value) {
    prefs().set(keys::carPlate2Num(copy), value.City_2Num);
    prefs().set(keys::carPlateCityChar(copy), value.City_Char);
    prefs().set(keys::carPlate3Num(copy), value.City_3Num);
    prefs().set(keys::carPlateCityNum(copy), value.City_Num);
    SetCarPlateValue(value);
}

// Parts go through loadFitted, which repairs their saves, and suspension and camber through
// loadOrSaveFallback. After one call the copy has an entry for each of these, so a second call
// finds them all.
void CarDB_Input::LoadCustomize_SavedValues(const CarCopy& copy) {
    loadSavedColors(copy);
    SetCarRim(loadFitted(keys::carRim, copy, FL_RimsInput));
    SetCarFrontSuspension(loadOrSaveFallback(keys::carFrontSuspension(copy)));
    SetCarRearSuspension(loadOrSaveFallback(keys::carRearSuspension(copy)));
    SetCarSpoiler(loadFitted(keys::carSpoiler, copy, Spoilers_Input));
    // The horn has nothing to show on the model, so the save function is used directly: it
    // corrects the index, stores it and marks it as bought on every load.
    SetCarHorn_Save(copy, prefs().get(keys::carHorn.fitted(copy)));
    SetCarFrontCamber(loadOrSaveFallback(keys::carFrontCamber(copy)));
    SetCarRearCamber(loadOrSaveFallback(keys::carRearCamber(copy)));
    loadSavedPlate(copy);
    SetFrontLight(loadFitted(keys::carFrontLight, copy, FrontCustom_Lights));
    SetRearLight(loadFitted(keys::carRearLight, copy, RearCustom_Lights));
}

// The colour key alone decides for a colour and its reflection together. Without it the factory
// pair is shown and saved, so the next load takes the first branch.
void CarDB_Input::loadSavedColors(const CarCopy& copy) {
    if (prefs().has(keys::carBodyColor(copy)))
        SetCarBodyColor(GetColor(keys::carBodyColor(copy)), prefs().get(keys::carBodyReflection(copy)));
    else
        SetCarBodyColor_Save(copy, Car_ShopMaterial->color, Car_ShopMaterial->reflection);

    if (prefs().has(keys::carRimColor(copy)))
        SetCarRimColor(GetColor(keys::carRimColor(copy)), prefs().get(keys::carRimReflection(copy)));
    else
        SetCarRimColor_Save(copy, CarRim_ShopMaterial->color, CarRim_ShopMaterial->reflection);

    if (prefs().has(keys::carWindowColor(copy)))
        SetCarWindowColor(GetColor(keys::carWindowColor(copy)));
    else
        SetCarWindowColor_Save(copy, CarWindow_ShopMaterial->color);
}

void CarDB_Input::loadSavedPlate(const CarCopy& copy) {
    // Has to be read before the last line of this method, which writes the carPlate key. Until
    // that key exists the plate fields are not consulted, and the empty value selects the factory
    // number.
    const PlateValue saved = prefs().has(keys::carPlate(copy)) ? savedPlateValue(copy) : PlateValue{};
    for (const Ref<CarPlate_Input>& plate : Plates_Input) {
        // A previewed style may have left white characters, which could not be read on the default plate.
        plate->SetPlate_Color(ListOfPlate_Sprite.front()._TextColor);
        // Each plate falls back to its own factoryValue, and that number is not written to the
        // save. The fields stay empty, which is how savedPlateValue can tell callers that the
        // number is still the factory one.
        plate->SetPlate_Value(saved == PlateValue{} ? plate->factoryValue : saved);
    }
    // Comes after the colour reset, because a custom style sets its own text colour. The other way
    // round, the default colour would overwrite it.
    SetCarPlateBody_Save(copy, prefs().get(keys::carPlate(copy)));
}

PlateValue CarDB_Input::savedPlateValue(const CarCopy& copy) {
    // The order must match the members of PlateValue. All four are strings, so a swapped pair
    // would still compile.
    return {prefs().get(keys::carPlate2Num(copy)), prefs().get(keys::carPlateCityChar(copy)),
            prefs().get(keys::carPlate3Num(copy)), prefs().get(keys::carPlateCityNum(copy))};
}

}  // namespace qv
