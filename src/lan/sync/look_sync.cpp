#include "lan/sync/look_sync.h"

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "foundation/car/car_db_input.h"

namespace qv {
namespace {

constexpr int dodzaColorCount = 4;

bool isDodzaColor(int id) {
    return id >= 0 && id < dodzaColorCount;
}

}  // namespace

/// One for each field of a Customization, in the same order.
auto LookSync::customizationVariables(auto& self) {
    return std::tie(self.CarBodyColor, self.CarBodyColor_Ref, self.CarRimID, self.CarFrontSuspention,
                    self.CarRearSuspention, self.CarSpoilerID, self.CarHornID, self.CarRimColor, self.CarRimColor_Ref,
                    self.CarFrontCamber, self.CarRearCamber, self.CarPlateID, self.CarPlate_2Num,
                    self.CarPlate_CityChar, self.CarPlate_3Num, self.CarPlate_CityNum, self.CarWindowColor,
                    self.CarFrontLightID, self.CarRearLightID);
}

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
    look.dress(CarDBInput);
    CmdInitializeCustomization(look.customization);
    CmdInitializeLavazemi(look.cards);
    CmdInitializeUpgrade(look.upgrades);
}

void LookSync::followLook() {
    if (!std::exchange(isStale_, false)) return;
    const auto gather = [](const auto&... variables) { return Customization{variables.get()...}; };
    SharedLook{std::apply(gather, customizationVariables(*this)), CarLavazemiItems.get(), Upgrades.get()}.dress(
        CarDBInput);
}

void LookSync::setCustomization(const Customization& look) {
    if (!look.fits(CarDBInput)) return;
    const auto setAll = [&](auto&... variables) {
        std::apply([&](const auto&... values) { (variables.set(values), ...); }, Customization::wireFields(look));
    };
    std::apply(setAll, customizationVariables(*this));
}

void LookSync::addCards(const AccessoryCards& added) {
    AccessoryCards all = CarLavazemiItems.get();
    all.ids.insert(all.ids.end(), added.ids.begin(), added.ids.end());
    if (all.isValid()) CarLavazemiItems.set(std::move(all));
}

void LookSync::setDodza(bool state, int dodzaID) {
    if (!isDodzaColor(dodzaID)) return;
    dodzaState.set(state);
    currentDodzaID.set(dodzaID);
}

void LookSync::showDodza() {
    if (isDodzaColor(currentDodzaID)) CarDBInput.SetDodza(dodzaState, currentDodzaID);
}

void LookSync::playHorn(int hornID) {
    if (!CarDBInput.Horn_AudioSource) return logError("HornASource or CurrentPlayerCar is not set.");
    if (partOrStock(hornID, CarDBInput.Horn_Input) == hornID) CarDBInput.PlayHorn(hornID);
}

}  // namespace qv
