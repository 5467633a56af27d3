// The car database component, on the top node of every car: the model's record, which owned copy this is, and all that
// dresses, equips and upgrades it. Its work is in car_look.cpp, car_saved_look.cpp, car_accessories.cpp and
// car_upgrades.cpp.
//
//     CarDB_Input& car = *scene.spawn(record.prefab, pose).get<CarDB_Input>();
//     car.LoadCustomize_SavedValues(copy);
#pragma once

#include "engine/tween/tween.h"
#include "foundation/car/car_plate_input.h"
#include "foundation/car/car_record.h"
#include "foundation/saved/encodings.h"

namespace qv {

class Camera;
class Particles;
class Speaker;
class Vehicle;
struct Wheel;

class CarDB_Input : public Component, public CarRecord {
public:
    /// The node must have its Vehicle already.
    explicit CarDB_Input(const CarRecord& record);

    int Car_PosId = 0;
    std::string CarFull_ID;  ///< Set by the garage.
    CarCopy copy() const { return {Car_ID, Car_PosId}; }

    Ref<Vehicle> _carController;
    Ref<Node> ResetPos_Location;

    // The model, set by the template. The materials are this car's own.

    MaterialPtr Car_DefaultMaterial, CarRim_DefaultMaterial, CarWindow_DefaultMaterial;
    std::vector<Ref<Node>> FL_RimsInput, FR_RimsInput, RL_RimsInput, RR_RimsInput, Spoilers_Input;
    std::vector<Ref<CarPlate_Input>> Plates_Input;
    Ref<Speaker> Horn_AudioSource;
    Ref<Camera> Car_LiveCamera;  ///< The rear-view mirror, switched off. Enable it and show its `target`.
    Ref<Node> Driver_D;          ///< Hidden.
    MaterialPtr driverClothes;
    Ref<Node> CarDodzaExhaust;

    int CurrentRimActiveID = 0, CurrentSpoilerActiveID = 0, CurrentHornActiveID = 0, CurrentPlateActiveID = 0;
    int Current_FLight_ActiveID = 0, Current_RLight_ActiveID = 0;

    // Previews change only the model. An index outside its list counts as 0, here and in the saves.

    void SetCarBodyColor(Color _Color, float _Reflection);
    void SetCarBodyColorC(Color _Color);
    void SetCarBodyColorR(float _Reflection);
    /// The body and the spoilers take on its looks; the material itself is not kept.
    void SetCarBodyMaterial(const Material& _NewMat);
    void SetCarRimColor(Color _Color, float _Reflection);
    /// Its alpha is the tint.
    void SetCarWindowColor(Color _Color);
    void SetCarRim(int _RimID);
    void SetCarSpoiler(int _SpoilerID);
    void SetFrontLight(int _LightID);
    void SetRearLight(int _LightID);
    /// The springs' target position, 0..1.
    void SetCarFrontSuspension(float _FrontSuspension);
    void SetCarRearSuspension(float _RearSuspension);
    /// One wheel's spring target position; its spring and damper stay as they are.
    static void AdjustWheelSuspension(Wheel& wheelCollider, float suspensionValue);
    /// Degrees.
    void SetCarFrontCamber(float _FrontCamber);
    void SetCarRearCamber(float _RearCamber);
    void SetCarPlateBody(int _PlateID);
    void SetCarPlateValue(const PlateValue& value);
    void PlayHorn(int _HornID);
    /// The colours of the three shop materials, as on a test drive.
    void showFactoryColors();

    // Saves write the copy's keys, mark a part as bought, and show the result.

    void SetCarBodyColor_Save(const CarCopy& copy, Color _Color, float _Reflection);
    void SetCarRimColor_Save(const CarCopy& copy, Color _Color, float _Reflection);
    void SetCarWindowColor_Save(const CarCopy& copy, Color _Color);
    void SetCarRim_Save(const CarCopy& copy, int _RimID);
    void SetCarSpoiler_Save(const CarCopy& copy, int _SpoilerID);
    void SetFrontLight_Save(const CarCopy& copy, int _LightID);
    void SetRearLight_Save(const CarCopy& copy, int _LightID);
    void SetCarHorn_Save(const CarCopy& copy, int _HornID);
    void SetCarFrontSuspension_Save(const CarCopy& copy, float _SuspensionValue);
    void SetCarRearSuspension_Save(const CarCopy& copy, float _SuspensionValue);
    void SetCarFrontCamber_Save(const CarCopy& copy, float _CamberValue);
    void SetCarRearCamber_Save(const CarCopy& copy, float _CamberValue);
    void SetCarPlateBody_Save(const CarCopy& copy, int _PlateID);
    void SetCarPlateValue_Save(const CarCopy& copy, const PlateValue& value);

    /// Dresses the car as that copy, and saves the factory look for whatever the copy lacks.
    void LoadCustomize_SavedValues(const CarCopy& copy);
    /// All empty for a copy that still has its factory number.
    static PlateValue savedPlateValue(const CarCopy& copy);
    /// An opponent's rims, ride height, spoiler and lights.
    void LoadCustomize_RandomValues();

    // Accessories

    /// In station order.
    static std::vector<std::string> GetAll_LavazemiCardID(const CarCopy& copy);
    void LoadLavazemi_SavedValue(const CarCopy& copy);
    void LoadMultiplayerLavazemi_SavedValue(std::string_view CardID);
    static void SetLavazemiItems_ToCar(Vehicle& _CarControllerV3, std::string_view CardID);

    /// Colours: 0 white, 1 red, 2 blue, 3 every hue in turn. The first call needs a hub with CarEffectTemplates.
    void SetDodza(bool state, int _CurrentDodzaID);
    bool IsCarDodzaActive = false;
    Ref<Particles> CurrentDodza;

    void SetCarCrabWalk(bool IsActive);
    void SetCarDance(bool IsActive);
    void SetCarDance_Suspension(float _Front, float _Rear);
    /// One small step of the wheels that the button works; called each frame while it is held.
    void SetPenumatic(bool IsActive, int PenuBtnID);
    /// The suspension distance of a wheel, by WheelIndex.
    float GetPenumatic(int PenuBtnID) const;
    void ResetPenumatic();

    // Upgrades. Each starts from the base stats, so they never compound.

    static UpgradeDarsad savedUpgrades(const CarCopy& copy);
    void LoadUpgrades_SavedValues(const CarCopy& copy);
    void LoadMultiplayerUpgrades_WithDarsad(const UpgradeDarsad& darsad);
    void LoadAllUpgrades_WithDarsad(float _AllDarsad);

    float Get_MaxEngineTorque() const;
    float Get_MaxSpeed() const;
    float Get_MaxBrake() const;
    float Get_MaxWeight() const;
    float GetCarValueWithType(CardsUpgradeType _upgradeType) const;

private:
    void onStart() override;
    void loadSavedColors(const CarCopy& copy);
    void loadSavedPlate(const CarCopy& copy);
    void colorDodza(int colorId);

    Tween sequence;  ///< The dance.
    Tween hueCycle_;
};

/// In place of `shown`, the close-up of a model on the garage's stand, which holds it still along the length of the
/// car.
CarDB_Input& showOnStand(Node& stand, const CarRecord& model, Ref<CarDB_Input>& shown);

/// `index` when the list has such an item, and otherwise 0, the stock part.
int partOrStock(int index, const auto& parts) {
    return index >= 0 && index < std::ssize(parts) ? index : 0;
}

}  // namespace qv
