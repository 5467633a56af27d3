// What is known of a car model without spawning it: names, pictures, prices, parts and factory stats. The scene
// builders hand the hubs a list of these. In each list of parts the first is the stock one, which is free.
#pragma once

#include <algorithm>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "foundation/car/car_types.h"
#include "vehicle/tuning.h"

namespace qv {

struct ListOfPlate_Input {
    TexturePtr _Sprite;
    Color _TextColor{0, 0, 0, 1};
    int _Price = 0;
};

struct CustomLight_Input {
    Ref<Node> Light_Object;  ///< Only on a spawned car.
    int Price = 0;
    Sprite Icon;
};

struct CarRecord {
    /// Each makes a car with a CarDB_Input and a Vehicle on its top node, in its factory look and with its engine off.
    /// It is a real body, so it needs ground to stand on. The close-up has a finer model, for the garage and the
    /// player.
    Template prefab, closeUpPrefab;

    std::string Car_ID;
    std::string CarCompanyName, CarName;  ///< In logical order.
    Sprite CarIcon, CarLogo;
    int CarPrice = 0;
    int CarClass_ID = 0;  ///< A CarsClassType.
    bool CanFreeDrive = true;
    bool ShowOnShop = true;
    bool IsNewCar = false;
    bool Bundle_ShopItem = false;  ///< Comes with a bundle of the shop instead of being sold for coins.
    std::string Bundle_ShopItemID;

    /// Before any upgrade. Newton-metres, kilometres an hour, newton-metres and kilograms.
    float _baseEngineTorque = 0, _baseMaxSpeed = 0, _baseBrakeTorque = 0, _baseMass = 0;
    float _baseSteerHelp = 0;  ///< How firmly its travel is bent toward its nose, 0..1.
    DriveType drive = DriveType::FWD;

    std::vector<Color> ListOfShopPaints;  ///< The first is the factory colour.
    int ShopPaint_ID = 0;
    /// The factory look, in their `color` and `reflection`.
    std::shared_ptr<const Material> Car_ShopMaterial, CarRim_ShopMaterial, CarWindow_ShopMaterial;

    int PaintPrice = 0, RimPaintPrice = 0, WindowPaintPrice = 0, SuspensionPrice = 0, CamberPrice = 0;
    std::vector<Sprite> RimsIcon, Spoilers_Icon;
    std::vector<int> Rims_Price, SpoilerSPrice, HornSPrice;
    std::vector<AudioClipPtr> Horn_Input;
    std::vector<ListOfPlate_Input> ListOfPlate_Sprite;
    std::vector<CustomLight_Input> FrontCustom_Lights, RearCustom_Lights;

    CarsClassType carClass() const { return static_cast<CarsClassType>(CarClass_ID); }
    /// The stat before any upgrade; 0 for a number that is no stat.
    float baseValue(CardsUpgradeType stat) const;
};

/// Null when no car has that id.
inline const CarRecord* findCar(std::span<const CarRecord> cars, std::string_view Car_ID) {
    const auto car = std::ranges::find(cars, Car_ID, &CarRecord::Car_ID);
    return car == cars.end() ? nullptr : &*car;
}

/// How full a stat's bar is at that value, as a rule 0..1.
float GetCarValueWithTypeMaxim(float _UpValue, CardsUpgradeType _upgradeType);
/// What `lap` upgrade levels of `_percent` percent each add to `_Firstvalue`.
float CalcUpgarde_Darsad(float _Firstvalue, float _percent, int lap);

}  // namespace qv
