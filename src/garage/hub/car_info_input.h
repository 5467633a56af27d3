// A panel that describes a car: its maker, model, class and drive, and optionally its four stats as bars.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/car/car_types.h"

namespace qv {

class CarDB_Input;
class MenuGame_M;

const Shaped& titleOf(CardsUpgradeType stat);

/// One stat's bar. The added fill lies under the plain one, and shows what upgrades add, or take off the weight.
class CarPerfomence_Input : public Component {
public:
    CardsUpgradeType upgradeType = CardsUpgradeType::Engine;
    Ref<Label> Title_txt, Value_txt, AddValue_txt;
    Ref<Node> AddValue_Group;  ///< The value after the upgrades, with the arrow that leads to it.
    Ref<Image> Slider_Fill, Slider_ADDFill;
    Color NormalColor{1}, WeightColor{1};

    void showValue(float value);
    void showUpgrade(float value, float percent);
};

class CarInfo_Input : public Component {
public:
    Ref<MenuGame_M> MenuGameM_Script;

    // Any of these may be left out.
    Ref<Image> CarCompany_Icon, CarClass_Icon, CarDiffer_Icon;
    Ref<Label> CarCompany_txt, CarModel_txt, CarDiffer_txt;

    bool IsPerfomenceItems = false;
    Template PerfomenceItem_Prefab;
    Ref<Node> AllPerfomenceItem_Parrent;
    std::vector<Ref<CarPerfomence_Input>> AllPerfomenceItem_List;

    /// Does nothing without a car.
    void LoadCar_InformationsData(const Ref<CarDB_Input>& CurrentCar);

private:
    void showDrive(const CarDB_Input& car);
    void buildBars(const CarDB_Input& car);
};

}  // namespace qv
