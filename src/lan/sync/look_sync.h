// How a car looks, hoots and smokes, on every machine. Its owner sends the saved look once, and the host keeps it in
// replicated variables.
#pragma once

#include "engine/net/net_members.h"
#include "lan/sync/shared_look.h"

namespace qv {

class LookSync {
public:
    LookSync(NetObject& object, CarDB_Input& car);

    /// For the owner, once. Its own car is dressed from the save, and never by what the host says.
    void shareSavedLook();
    /// For everybody else: dresses the car anew, all of it, at first and whenever a value has arrived since.
    void followLook();

    // What each value does to the car, and never to the save. Ids are places in the car's own lists of parts; one
    // that is not there is refused.
    void ApplyBodyColor(Color c, float rf);
    void ApplyCarRim(int RimID);
    void ApplyCarSuspetion(float Front, float Rear);
    void ApplyCarSpoiler(int SpoilerID);
    void ApplyCarHorn(int HornID);
    void ApplyRimColor(Color c, float rf);
    void ApplyCarCamber(float Front, float Rear);
    void ApplyCarPLate(int PlateID);
    /// All four empty give the car its factory's number.
    void ApplyCarPLateValue(const PlateText& _2Num, const PlateText& _CityChar, const PlateText& _3Num,
                            const PlateText& _CityNum);
    void ApplyWindowColor(Color c);
    void ApplyCarFrontLight(int FrontLightID);
    void ApplyCarRearLight(int RearLightID);
    void ApplyLavazemiItems(const AccessoryCards& LvzmiItems);
    void ApplyUpgradeDarsad(float Engine_D, float Gearbox_D, float Brake_D, float Weight_D);

private:
    template <class T>
    Replicated<T> lookValue(T initial = {}) {
        return Replicated<T>(object_, std::move(initial), [this] { isStale_ = true; });
    }
    static auto customizationVariables(auto& self);
    /// Nothing at all, unless every part is the car's.
    void dress(const SharedLook& look);
    void setCustomization(const Customization& look);
    void addCards(const AccessoryCards& added);
    void setDodza(bool state, int dodzaID);
    void showDodza();
    void playHorn(int hornID);

    NetObject& object_;
    CarDB_Input& CarDBInput;
    bool isStale_ = true;

    // In their order on the wire.
    Replicated<Color> CarBodyColor = lookValue(Color(1));
    Replicated<float> CarBodyColor_Ref = lookValue(0.5f);
    Replicated<int> CarRimID = lookValue(0);
    Replicated<float> CarFrontSuspention = lookValue(0.f), CarRearSuspention = lookValue(0.f);
    Replicated<int> CarSpoilerID = lookValue(0), CarHornID = lookValue(0);
    Replicated<Color> CarRimColor = lookValue(Color(1));
    Replicated<float> CarRimColor_Ref = lookValue(0.5f);
    Replicated<float> CarFrontCamber = lookValue(0.f), CarRearCamber = lookValue(0.f);
    Replicated<int> CarPlateID = lookValue(0);
    Replicated<PlateText> CarPlate_2Num = lookValue<PlateText>(), CarPlate_CityChar = lookValue<PlateText>();
    Replicated<PlateText> CarPlate_3Num = lookValue<PlateText>(), CarPlate_CityNum = lookValue<PlateText>();
    Replicated<Color> CarWindowColor = lookValue(Color(1));
    Replicated<int> CarFrontLightID = lookValue(0), CarRearLightID = lookValue(0);
    Replicated<AccessoryCards> CarLavazemiItems = lookValue<AccessoryCards>();
    Replicated<bool> dodzaState{object_, false, [this] { showDodza(); }};
    Replicated<int> currentDodzaID{object_, 0, [this] { showDodza(); }};
    Replicated<SharedUpgrades> Upgrades = lookValue<SharedUpgrades>();

public:
    Command<Customization> CmdInitializeCustomization;
    Command<AccessoryCards> CmdInitializeLavazemi;
    Command<SharedUpgrades> CmdInitializeUpgrade;
    /// The owner too hears it only when the host says so.
    Command<> CmdPlayHorn;
    Command<bool, int> CmdSetDodza;
    ClientCall<int> RpcPlayHorn;
};

}  // namespace qv
