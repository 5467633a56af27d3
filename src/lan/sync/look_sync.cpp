/*
 * Keeps a car's appearance, accessories and upgrades the same on the machines of a match. The
 * owner's saved look is put on the local car and sent in three commands, whose handlers check it
 * and store it in replicated variables. followLook gathers those variables back into a SharedLook,
 * and dress applies it through CarDB_Input. The horn and dodza take shorter paths: the horn is a
 * command answered by a remote call, the dodza a pair of variables that showDodza reads.
 */
#include "lan/sync/look_sync.h"

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "foundation/car/car_db_input.h"

namespace qv {
namespace {

constexpr int dodzaColorCount = 4;

// Valid ids run from 0 to 3; -1 and 4 are refused.
bool isDodzaColor(int id) {
    return id >= 0 && id < dodzaColorCount;
}

// partOrStock hands back the id itself when it can be used, so a different result means that this
// car has no such part.
bool isIn(int id, const auto& parts) {
    return partOrStock(id, parts) == id;
}

// Brings each channel into 0 to 1: a red of 1.8 becomes 1, and -0.2 becomes 0.
Color possible(Color color) {
    return glm::clamp(color, 0.f, 1.f);
}

}  // namespace

/// One for each field of a Customization, in the same order.
auto LookSync::customizationVariables(auto& self) {
    // The tie holds references, so followLook can read through it and setCustomization can write.
    // Fields are matched by position alone: two neighbours of the same type, such as the front and
    // rear camber, could be swapped without a compile error and would then dress the wrong end.
    return std::tie(self.CarBodyColor, self.CarBodyColor_Ref, self.CarRimID, self.CarFrontSuspention,
                    self.CarRearSuspention, self.CarSpoilerID, self.CarHornID, self.CarRimColor, self.CarRimColor_Ref,
                    self.CarFrontCamber, self.CarRearCamber, self.CarPlateID, self.CarPlate_2Num,
                    self.CarPlate_CityChar, self.CarPlate_3Num, self.CarPlate_CityNum, self.CarWindowColor,
                    self.CarFrontLightID, self.CarRearLightID);
}

// CmdPlayHorn takes no horn id from the caller; it passes on the replicated CarHornID, so what
// sounds is the horn that this car has been given.
LookSync::LookSync(NetObject& object, CarDB_Input& car)
    : object_(object),
      CarDBInput(car),
      CmdInitializeCustomization(object, "CmdInitializeCustomization", 0x4e51,
                                 [this](const Customization& look) { setCustomization(look); }),
      CmdInitializeLavazemi(object, "CmdInitializeLavazemi", 0xf651,
                            [this](const AccessoryCards& cards) { addCards(cards); }),
      CmdInitializeUpgrade(object, "CmdInitializeUpgrade", 0x02b4,
                           [this](const SharedUpgrades& darsad) { Upgrades.set(darsad); }),
      CmdPlayHorn(object, "CmdPlayHorn", 0x8285, [this] { RpcPlayHorn(CarHornID.get()); }),
      CmdSetDodza(object, "CmdSetDodza", 0xed1c, [this](bool state, int dodzaID) { setDodza(state, dodzaID); }),
      RpcPlayHorn(object, "RpcPlayHorn", 0x20c7, [this](int hornID) { playHorn(hornID); }) {}

void LookSync::shareSavedLook() {
    const SharedLook look = SharedLook::savedFor(CarDBInput);
    // The local car is dressed directly from the saved data and need not wait for the replicated
    // variables.
    dress(look);
    CmdInitializeCustomization(look.customization);
    CmdInitializeLavazemi(look.cards);
    CmdInitializeUpgrade(look.upgrades);
}

void LookSync::followLook() {
    // Clearing the mark while testing it means that many variables changed between two calls cost
    // one dressing, not one each.
    if (!std::exchange(isStale_, false)) return;
    // Braces evaluate the values from left to right, so each variable lands in the Customization
    // field of the same position.
    const auto gather = [](const auto&... variables) { return Customization{variables.get()...}; };
    dress({std::apply(gather, customizationVariables(*this)), CarLavazemiItems.get(), Upgrades.get()});
}

void LookSync::dress(const SharedLook& look) {
    const Customization& c = look.customization;
    // A look that does not fit this car is dropped whole, its cards and upgrades included, and the
    // car stays as it was.
    if (!c.fits(CarDBInput)) return;
    ApplyBodyColor(c.bodyColor, c.bodyReflection);
    ApplyCarRim(c.rim);
    ApplyCarSuspetion(c.frontSuspension, c.rearSuspension);
    ApplyCarSpoiler(c.spoiler);
    ApplyCarHorn(c.horn);
    ApplyRimColor(c.rimColor, c.rimReflection);
    ApplyCarCamber(c.frontCamber, c.rearCamber);
    ApplyCarPLate(c.plate);
    ApplyCarPLateValue(c.plate2Num, c.plateCityChar, c.plate3Num, c.plateCityNum);
    ApplyWindowColor(c.windowColor);
    ApplyCarFrontLight(c.frontLight);
    ApplyCarRearLight(c.rearLight);
    // After the ride height, which air suspension overrules.
    ApplyLavazemiItems(look.cards);
    const SharedUpgrades& darsad = look.upgrades;
    // Four plain floats in a row: the order has to match ApplyUpgradeDarsad, as the compiler
    // cannot notice a swap.
    ApplyUpgradeDarsad(darsad.Engine, darsad.Gearbox, darsad.Brake, darsad.Weight);
}

void LookSync::ApplyBodyColor(Color c, float rf) {
    CarDBInput.SetCarBodyColor(possible(c), rf);
}

void LookSync::ApplyCarRim(int RimID) {
    // A rim that this car lacks is skipped and the present one stays; spoiler, horn, plate and
    // lights follow the same rule.
    if (isIn(RimID, CarDBInput.FL_RimsInput)) CarDBInput.SetCarRim(RimID);
}

void LookSync::ApplyCarSuspetion(float Front, float Rear) {
    CarDBInput.SetCarFrontSuspension(Front);
    CarDBInput.SetCarRearSuspension(Rear);
}

void LookSync::ApplyCarSpoiler(int SpoilerID) {
    if (isIn(SpoilerID, CarDBInput.Spoilers_Input)) CarDBInput.SetCarSpoiler(SpoilerID);
}

void LookSync::ApplyCarHorn(int HornID) {
    // Only records which horn is active; nothing sounds until PlayHorn is called.
    if (isIn(HornID, CarDBInput.Horn_Input)) CarDBInput.CurrentHornActiveID = HornID;
}

void LookSync::ApplyRimColor(Color c, float rf) {
    CarDBInput.SetCarRimColor(possible(c), rf);
}

void LookSync::ApplyCarCamber(float Front, float Rear) {
    CarDBInput.SetCarFrontCamber(Front);
    CarDBInput.SetCarRearCamber(Rear);
}

void LookSync::ApplyCarPLate(int PlateID) {
    if (isIn(PlateID, CarDBInput.ListOfPlate_Sprite)) CarDBInput.SetCarPlateBody(PlateID);
}

void LookSync::ApplyCarPLateValue(const PlateText& _2Num, const PlateText& _CityChar, const PlateText& _3Num,
                                  const PlateText& _CityNum) {
    const PlateValue value{_2Num.text.value_or(""), _CityChar.text.value_or(""), _3Num.text.value_or(""),
                           _CityNum.text.value_or("")};
    // A value equal to a default PlateValue is replaced by the factory value of the first plate,
    // so Plates_Input must hold at least one entry here.
    CarDBInput.SetCarPlateValue(value == PlateValue{} ? CarDBInput.Plates_Input.front()->factoryValue : value);
}

void LookSync::ApplyWindowColor(Color c) {
    CarDBInput.SetCarWindowColor(possible(c));
}

void LookSync::ApplyCarFrontLight(int FrontLightID) {
    if (isIn(FrontLightID, CarDBInput.FrontCustom_Lights)) CarDBInput.SetFrontLight(FrontLightID);
}

void LookSync::ApplyCarRearLight(int RearLightID) {
    if (isIn(RearLightID, CarDBInput.RearCustom_Lights)) CarDBInput.SetRearLight(RearLightID);
}

void LookSync::ApplyLavazemiItems(const AccessoryCards& LvzmiItems) {
    for (const std::string& card : LvzmiItems.ids) CarDBInput.LoadMultiplayerLavazemi_SavedValue(card);
}

void LookSync::ApplyUpgradeDarsad(float Engine_D, float Gearbox_D, float Brake_D, float Weight_D) {
    CarDBInput.LoadMultiplayerUpgrades_WithDarsad({Engine_D, Gearbox_D, Brake_D, Weight_D});
}

void LookSync::setCustomization(const Customization& look) {
    // Checked before anything is stored, so a look that does not fit changes none of the
    // variables.
    if (!look.fits(CarDBInput)) return;
    // Two packs are expanded side by side: the outer one holds the variables, the inner one the
    // wire fields of the look. The first variable takes the first field, and so on, so wireFields
    // must keep the order of customizationVariables. A differing count does not compile.
    const auto setAll = [&](auto&... variables) {
        std::apply([&](const auto&... values) { (variables.set(values), ...); }, Customization::wireFields(look));
    };
    std::apply(setAll, customizationVariables(*this));
}

void LookSync::addCards(const AccessoryCards& added) {
    // The new cards are joined to a copy and the whole list is judged. If it is not valid, none of
    // the added cards is kept and the stored list stays untouched.
    AccessoryCards all = CarLavazemiItems.get();
    all.ids.insert(all.ids.end(), added.ids.begin(), added.ids.end());
    if (all.isValid()) CarLavazemiItems.set(std::move(all));
}

void LookSync::setDodza(bool state, int dodzaID) {
    // Tested before either variable is set, so a refused color does not switch the state either.
    if (!isDodzaColor(dodzaID)) return;
    dodzaState.set(state);
    currentDodzaID.set(dodzaID);
}

void LookSync::showDodza() {
    // The id is tested again because this reads the replicated variable, not the argument that
    // setDodza has checked.
    if (isDodzaColor(currentDodzaID)) CarDBInput.SetDodza(dodzaState, currentDodzaID);
}

void LookSync::playHorn(int hornID) {
    if (!CarDBInput.Horn_AudioSource) return logError("HornASource or CurrentPlayerCar is not set.");
    // The id comes with the remote call, so it is compared with the horns of this car; an unknown
    // one stays silent, without a log line.
    if (partOrStock(hornID, CarDBInput.Horn_Input) == hornID) CarDBInput.PlayHorn(hornID);
}

}  // namespace qv
