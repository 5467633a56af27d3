#include "lan/sync/shared_look.h"

#include <algorithm>

#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"

namespace qv {
namespace {

/// The value as another machine reads it, or the default when it is refused there.
template <class T>
T asReceived(const T& value) {
    if constexpr (requires { value.isValid(); })
        if (!value.isValid()) return {};
    WireWriter out;
    WireReader in(out.write(value).bytes());
    const T received = in.read<T>();
    return in.isComplete() ? received : T{};
}

Customization savedCustomization(const CarDB_Input& car) {
    const CarCopy copy = car.copy();
    const auto fitted = [&](const keys::CarPart& part, const auto& parts) {
        return partOrStock(prefs().get(part.fitted(copy)), parts);
    };
    const PlateValue plate = CarDB_Input::savedPlateValue(copy);
    return {.bodyColor = GetColor(keys::carBodyColor(copy), Color(1)),
            .bodyReflection = prefs().find(keys::carBodyReflection(copy)).value_or(0.5f),
            .rim = fitted(keys::carRim, car.FL_RimsInput),
            .frontSuspension = prefs().find(keys::carFrontSuspension(copy)).value_or(0.5f),
            .rearSuspension = prefs().find(keys::carRearSuspension(copy)).value_or(0.5f),
            .spoiler = fitted(keys::carSpoiler, car.Spoilers_Input),
            .horn = fitted(keys::carHorn, car.Horn_Input),
            .rimColor = GetColor(keys::carRimColor(copy), Color(1)),
            .rimReflection = prefs().find(keys::carRimReflection(copy)).value_or(0.5f),
            .frontCamber = prefs().get(keys::carFrontCamber(copy)),
            .rearCamber = prefs().get(keys::carRearCamber(copy)),
            .plate = partOrStock(prefs().get(keys::carPlate(copy)), car.ListOfPlate_Sprite),
            .plate2Num = asReceived(PlateText{plate.City_2Num}),
            .plateCityChar = asReceived(PlateText{plate.City_Char}),
            .plate3Num = asReceived(PlateText{plate.City_3Num}),
            .plateCityNum = asReceived(PlateText{plate.City_Num}),
            .windowColor = GetColor(keys::carWindowColor(copy)),
            .frontLight = fitted(keys::carFrontLight, car.FrontCustom_Lights),
            .rearLight = fitted(keys::carRearLight, car.RearCustom_Lights)};
}

Color possible(Color color) {
    return glm::clamp(color, 0.f, 1.f);
}

PlateValue plateValue(const Customization& look, const CarDB_Input& car) {
    const PlateValue value{look.plate2Num.text.value_or(""), look.plateCityChar.text.value_or(""),
                           look.plate3Num.text.value_or(""), look.plateCityNum.text.value_or("")};
    return value == PlateValue{} ? car.Plates_Input.front()->factoryValue : value;
}

void customize(CarDB_Input& car, const Customization& look) {
    car.SetCarBodyColor(possible(look.bodyColor), look.bodyReflection);
    car.SetCarRim(look.rim);
    car.SetCarFrontSuspension(look.frontSuspension);
    car.SetCarRearSuspension(look.rearSuspension);
    car.SetCarSpoiler(look.spoiler);
    car.CurrentHornActiveID = look.horn;
    car.SetCarRimColor(possible(look.rimColor), look.rimReflection);
    car.SetCarFrontCamber(look.frontCamber);
    car.SetCarRearCamber(look.rearCamber);
    car.SetCarPlateBody(look.plate);
    car.SetCarPlateValue(plateValue(look, car));
    car.SetCarWindowColor(possible(look.windowColor));
    car.SetFrontLight(look.frontLight);
    car.SetRearLight(look.rearLight);
}

}  // namespace

bool Customization::fits(const CarDB_Input& car) const {
    const auto isIn = [](int id, const auto& parts) { return partOrStock(id, parts) == id; };
    return isIn(rim, car.FL_RimsInput) && isIn(spoiler, car.Spoilers_Input) && isIn(horn, car.Horn_Input) &&
           isIn(plate, car.ListOfPlate_Sprite) && isIn(frontLight, car.FrontCustom_Lights) &&
           isIn(rearLight, car.RearCustom_Lights);
}

bool AccessoryCards::isValid() const {
    return ids.size() <= most && std::ranges::all_of(ids, [](const std::string& id) { return id.size() <= longestId; });
}

SharedLook SharedLook::savedFor(const CarDB_Input& car) {
    return {asReceived(savedCustomization(car)),
            asReceived(AccessoryCards{CarDB_Input::GetAll_LavazemiCardID(car.copy())}),
            asReceived(SharedUpgrades{CarDB_Input::savedUpgrades(car.copy())})};
}

void SharedLook::dress(CarDB_Input& car) const {
    if (!customization.fits(car)) return;
    customize(car, customization);
    // After the ride height, which air suspension overrules.
    for (const std::string& card : cards.ids) car.LoadMultiplayerLavazemi_SavedValue(card);
    car.LoadMultiplayerUpgrades_WithDarsad(upgrades);
}

}  // namespace qv
