// The hub of the older garage. It shows one car on its stand, lists the player's copies and slots, runs the car shop
// with its test drive, sells slots and takes photos. Its coins are the integer key "QvCoin", shown by a counter of its
// own. The other managers of the older garage reach each other through it.
#pragma once

#include <span>

#include "engine/core/signal.h"
#include "foundation/camera/camera_controller.h"
#include "legacy/menu/legacy_car_info.h"
#include "legacy/menu/legacy_customise.h"
#include "legacy/menu/legacy_profile.h"
#include "legacy/menu/legacy_tire_shop.h"
#include "legacy/menu/legacy_upgrades.h"

namespace qv {

class CarDB_Input;
class CarShopBtn_Input;
class Lavazemi_Manager;
class Level_Manager;
class MenuAnimationManager;
class MultiMarket_Manager;
class MyCarBtn_Input;
class Notification_Manager;
class ScreenShotManager;
class Setting_Menu;
class Shop_Manager;

enum class LegacyMyCarsCommand { Open = 0, Close = 1, Rebuild = 2, Select = 3 };
enum class LegacySlotCommand { Open = 0, Close = 1, Buy = 2 };
enum class LegacyCarShopCommand { Open = 0, Close = 1, Build = 2, Buy = 3, Shop = 5 };
enum class LegacyArrowCommand { Previous = 0, Next = 1, Refresh = 2 };
enum class PhotoCommand { Open = 0, Close = 1, Take = 2 };

class Menu_GameManager : public Component {
public:
    Ref<Notification_Manager> NotificationM_Script;
    Ref<MenuAnimationManager> MAnimM_Script;
    Ref<Camera_Controller> CameraM_Controller;
    Ref<MultiMarket_Manager> MultiMarketM_Script;
    Ref<ScreenShotManager> ScreenShotM_Script;
    Ref<Shop_Manager> ShopM_Script;
    Ref<Setting_Menu> SettingM_Script;
    Ref<Lavazemi_Manager> LavazemiM_Script;
    Ref<Level_Manager> LevelM_Script;

    std::span<const CarRecord> ListOfCars;
    std::vector<CardClass_Input> CarsClass;

    Ref<Node> AllCars_Parrent;
    Ref<Node> CarsShop_Camera, Main_Camera;  ///< One is live at a time.
    Ref<Node> CarsShop_Garage, MainGarage;   ///< One shows at a time.
    Ref<Node> SreenShot_GameLogo;            ///< Only on photos.
    /// The main screen's interface, which the legacy shop asks about.
    Ref<Node> MainMenu_UI;
    /// What a photo leaves out.
    Ref<Node> Photo_HiddenUI;
    /// Hidden when an empty slot leads to the car shop.
    Ref<Node> MyCars_UI;

    // Coins

    int GameDefaultCoin = 0;
    Ref<Label> QvCoin_Txt;
    /// Adds or takes the coins and counts the label there in thirty steps. It has no floor: callers test first.
    void AddOrReduce_QvCoin(int value, bool IsAdd);

    /// A yellow toast with the sound of a refusal.
    void refuse(const Text& reason) const;
    /// A green toast with that sound.
    void confirm(const Text& message, std::string_view sound) const;

    // The car on show

    Ref<CarDB_Input> Current_Car;
    std::string MyCurrentCar_Id;  ///< The copy that My Cars shows.
    int MyCurrentCar_PosId = 0;
    int CurrentCar_ListID = 0;  ///< Of the car that the car shop shows.

    /// 0 when no car has that id.
    int FindCarID_ByName(std::string_view carName) const;
    const CarRecord* FindCarDB_ByName(std::string_view carName) const { return findCar(ListOfCars, carName); }

    // My Cars: legacy_my_cars.cpp

    Template MyCar_Prefab;
    Ref<Node> MyAllCarBtn_Parrent;
    Ref<Node> SelectCar_Btn, MyCarsCutomize_Btn, MyCarsUpgrade_Btn;
    Ref<Node> MyCarsInfo_Panel, CurrentCarsInfo_Panel, CarInfoPanel;
    CarHeader MyCarHeader, SelectedCarHeader;
    CarStatBars MyCarStats;
    int CarSlot_AddPrice = 0;
    Ref<Label> CarSlot_AddPrice_Txt, CarsShop_CarSlot_AddPrice_Txt;

    void MyCarsManager(LegacyMyCarsCommand ID);
    void MyCarsBtn_Action(const std::string& CarID, int _NumberOfCar);
    void CurrentCarSInfoCheck();
    void MyCarInfoLoad();
    void Add_MyCars_Count(LegacySlotCommand _ID) { slots(_ID, false); }
    void Shop_NCarsSlot_Count(LegacySlotCommand _ID) { slots(_ID, true); }
    const std::vector<Ref<MyCarBtn_Input>>& myCarButtons() const { return MyAllCarBtn_List; }

    // The car shop: legacy_car_shop.cpp

    Template Shop_CarBtn_Prefab;
    Ref<Node> Shop_AllCarsBtn_Parrent;
    Ref<Node> Shop_BuyCar_Btn, Shop_GoShop_Btn, Shop_NextCar_Btn, Shop_PrevCar_Btn, Shop_FreeDrive_Btn;
    Ref<Node> CarsShop_BackBtn;
    Ref<Label> Shop_BuyCar_PriceTxt;
    CarHeader ShopCarHeader;
    CarStatBars ShopStats;
    /// Open the legacy shop, on its first tab or on its boxes.
    std::function<void()> openShop, openShopBoxes;

    void CarShopManager(LegacyCarShopCommand ID);
    void Shop_CarBtn_Action(const std::string& CarID);
    void NextAndPrevCars_Btn(LegacyArrowCommand _ID);
    /// Writes the keys of a test drive of the car that the shop shows. The scene's wiring loads the drive.
    void LoadDriving();
    void Photoshot_Manager(PhotoCommand _ID);
    const std::string& shownShopCar() const { return Shop_CurrentCarID; }

    void MyCarsBtnClick(std::string_view _soundName) const;
    void PlaySoundSFXBtn(std::string_view soundName) const { MyCarsBtnClick(soundName); }

    // Customisation: legacy_customise.cpp, legacy_customise_parts.cpp and legacy_customise_looks.cpp

    LegacyCustomise customise{*this};

    void CarsCutomizeManager(LegacyCustomizeCommand _ID) { customise.CarsCutomizeManager(_ID); }

    // The profile: legacy_profile.cpp

    LegacyProfile profile{*this};

    void UserProfileManager(LegacyProfileCommand _Id) { profile.UserProfileManager(_Id); }
    void ChangeProfile_Avatar(int _ID) { profile.ChangeProfile_Avatar(_ID); }

    // Upgrades: legacy_upgrades.cpp

    LegacyUpgrades upgrades{*this};

    void Cars_Upgrade_Manager(LegacyUpgradeCommand _ID) { upgrades.Cars_Upgrade_Manager(_ID); }
    void Upgrade_Car_Btn(LegacyUpgradeStat _ID) { upgrades.Upgrade_Car_Btn(_ID); }

    // The tyre shop: legacy_tire_shop.cpp

    LegacyTireShop tireShop{*this};

    void TireShop_Manager(LegacyTireShopCommand _ID) { tireShop.TireShop_Manager(_ID); }
    void AddTire_Value(int Btn_ID) { tireShop.AddTire_Value(Btn_ID); }
    bool CheckTires_CanUse() { return tireShop.CheckTires_CanUse(); }
    void SetInfinity_Tires() { tireShop.SetInfinity_Tires(); }

    /// Fires at the start, once the cars are listed and the hub's own screens refreshed.
    Signal<> carsListed;

    void onStart() override;

private:
    Routine Coin_AddValue_Animate(int from, int step) { return countCoins(from, step, true); }
    Routine Coin_ReduceValue_Animate(int from, int step) { return countCoins(from, step, false); }
    Routine countCoins(int from, int step, bool adding);
    CarDB_Input& showCar(const CarRecord& model);
    void showStats(CarStatBars& bars, std::string_view torque, std::string_view speed, std::string_view brake,
                   std::string_view steer) const;

    void rebuildMyCars();
    MyCarBtn_Input& addMyCarButton(std::string name);
    void selectShownCopy();
    void slots(LegacySlotCommand id, bool fromCarShop);
    std::string _tempCarId;
    int _tempCarPosId = 0;
    std::vector<Ref<MyCarBtn_Input>> MyAllCarBtn_List;

    void openCarShop();
    void closeCarShop();
    void buildCarShop();
    void buyCar();
    std::string Shop_CurrentCarID;
    std::vector<Ref<CarShopBtn_Input>> Shop_AllCarsBtn_List;
};

}  // namespace qv
