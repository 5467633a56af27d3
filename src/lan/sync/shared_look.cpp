/*
 * Reads a car's look from the save and vets it before it travels. `savedFor` gathers the three
 * parts and passes each through `asReceived`, which replaces a refused one with its default, and
 * `fits` tells whether the parts named in a look exist on a given car.
 */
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
    // Writing and reading back puts the value through the checks a receiver makes. `isComplete`
    // tells whether the reading went through; otherwise the default is returned.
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
    // The four texts are vetted one by one, so a text of 30 bytes, over the limit of 24, empties
    // only its own part. Left in, it would cost the whole customization when that is vetted.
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

}  // namespace

bool Customization::fits(const CarDB_Input& car) const {
    // `partOrStock` gives back an id only if the list has that place, so an id that comes back
    // changed names no part of this car.
    const auto isIn = [](int id, const auto& parts) { return partOrStock(id, parts) == id; };
    return isIn(rim, car.FL_RimsInput) && isIn(spoiler, car.Spoilers_Input) && isIn(horn, car.Horn_Input) &&
           isIn(plate, car.ListOfPlate_Sprite) && isIn(frontLight, car.FrontCustom_Lights) &&
           isIn(rearLight, car.RearCustom_Lights);
}

bool AccessoryCards::isValid() const {
    // One id too many, or one that is too long, refuses the whole list and not just that card.
    return ids.size() <= most && std::ranges::all_of(ids, [](const std::string& id) { return id.size() <= longestId; });
}

SharedLook SharedLook::savedFor(const CarDB_Input& car) {
    return {asReceived(savedCustomization(car)),
            asReceived(AccessoryCards{CarDB_Input::GetAll_LavazemiCardID(car.copy())}),
            asReceived(SharedUpgrades{CarDB_Input::savedUpgrades(car.copy())})};
}

}  // namespace qv
