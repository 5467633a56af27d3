// The hub of the garage scene. It starts the scene, keeps the one car on show, and is how the garage's other managers
// reach each other. A feature with state of its own is a component of its own, which the hub only links to.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/car/car_record.h"
#include "foundation/saved/encodings.h"
#include "foundation/settings/settings_hubs.h"
#include "foundation/timers/special_packs.h"

namespace qv {

class AllMenuAnimation_M;
class Button;
class CarDB_Input;
class CarInfo_Input;
class CarShop_Btn_Input;
class CarShopColors_Input;
class CooldownManager;
class MenuLavazemi_M;
class MenuLevels_M;
class MenuShop_M;
class MultiUnlimitedTimerManager;
class MyCars_Btn_Input;
class Notification_M;
class RewardedAds_Manager;
class TireShop;
class TireTimer_Manager;

enum class SlotMode;

enum class MyCarsCommand { Open = 0, Close = 1, Rebuild = 2, Select = 3, Customize = 4, Accessories = 5 };
enum class CarShopCommand { Open = 0, Close = 1, Build = 2, Buy = 3, TestDrive = 4, Bundle = 5 };
enum class ArrowCommand { Previous = 0, Next = 1, Refresh = 2 };
enum class SlotCommand { Open = 0, Close = 1, Buy = 2, Advert = 3 };

struct CarsClass_Input {
    std::string _ClassName;
    CarsClassType _ClassType = CarsClassType::A;
    Sprite _CassIcon, _CassMiniIcon;
};

struct DifferType {
    std::string DifferID;  ///< The name of a DriveType.
    Sprite DifferIcon;
};

class MenuGame_M : public Component, public GarageSettingsHub, public PackTimerHub {
public:
    Ref<AllMenuAnimation_M> AllMenuAnimM_Script;
    Ref<Camera_Controller> CameraCM_Script;
    Ref<Notification_M> NotifM_Script;
    Ref<TireTimer_Manager> TireTimerM_Script;
    Ref<MultiUnlimitedTimerManager> MUnlimitTM_Script;
    Ref<MenuLevels_M> LevelsM_Script;
    Ref<MenuShop_M> ShopM_Script;
    Ref<CooldownManager> CooldownM_Script;
    Ref<RewardedAds_Manager> RewardedAdsM_Script;
    Ref<TireShop> TireShop_Script;
    Ref<MenuLavazemi_M> LavazemiM_Script;

    Ref<Node> CarsParrent_Instance;
    Ref<Node> MainGarage, CarsShopGarage;  ///< The two sets; one shows at a time.
    Ref<Label> EncVal_Txt, EncVal_CollectTxt;
    Ref<Node> EncVal_CollectIcon;

    // The steps of the start that other managers join.
    Signal<> walletReady;  ///< The first coins have been granted; no car is on show yet.
    Signal<> carReady;     ///< The current car is on show.

    // What the hub asks of other screens. Their builders connect to these.
    Signal<> customizeRequested, accessoriesRequested;
    Signal<const std::string&> bundleRequested;  ///< With the bundle's id.
    /// With one of the two ids below. An advert watched to its end leads to Load_FreeDriving or CarsNewSlot_Riwarded.
    Signal<const std::string&> advertRequested;
    static constexpr auto testDriveReward = "FreeDrive", newSlotReward = "NewCarSlot";

    /// A toast with the sound of a refusal.
    void refuse(const Text& reason) const;
    /// A toast with that sound.
    void confirm(const Text& message, std::string_view sound) const;
    /// Refuses, and is false, while the player owns no car.
    bool requireCar() const;
    /// Takes the coins; or refuses, and is false, when there are too few.
    bool pay(float price) const;

    /// "mm:ss:hundredths" below an hour, "hh:mm:ss" from there on.
    static std::string TimerShowToST(float Timer);
    /// Destroys the nodes of a list of spawned nodes or components, and empties it.
    template <class T>
    static void ClearList(std::vector<Ref<T>>& _List);

    const std::vector<SpecialsType>* shopSpecials() const override;
    void onStart() override;

    // The catalogue, and the car on show

    std::span<const CarRecord> ListOfAllCars;
    std::vector<CarsClass_Input> AllCarsClass;
    std::vector<DifferType> AllDifferTypes;
    const CarRecord* FindCarDB_WithName(std::string_view _CarName) const override {
        return findCar(ListOfAllCars, _CarName);
    }
    /// 0 when no car has that id.
    int FindCarID_WithName(std::string_view _CarName) const;

    Ref<CarDB_Input> CurrentCar;  ///< Empty until the player has a car or enters the car shop.
    std::string CurrentCar_ID;    ///< Of the owned copy that was shown last.
    int CurrentCar_PosID = 0;

    // The shortcuts into the settings panel, which lasts the whole run. Without one they do nothing, and the buttons
    // are left unwired when the garage starts.

    Ref<Button> SettingBtn, GiftBtn, AppRateBtn, InstagramBtn, TelegramBtn;
    void SettingUIBtnAction() const;
    void GiftUIBtnAction() const;
    void AppRateUIBtnAction() const;
    void InstagramUIBtnAction() const;
    void TelegramUIBtnAction() const;
    void SupportUIBtnAction() const;

    // Own cars and slots: my_cars.cpp

    MainCamSetup MyCarsCamera_Setup;
    Ref<CarInfo_Input> General_CarInfoData, MyCars_CarInfoData;
    Template MyCars_CarBtn_Prefab;
    Ref<Node> MyCars_AllCarsBtn_Parrent, MyCars_NextCar_Btn, MyCars_PrevCar_Btn;
    Ref<Node> MyCars_SelectCarBtn, MyCars_CustomizeCarBtn, MyCars_LavazemiCarBtn;
    Ref<Label> ProfileMyCarsInUI_Txt;  ///< Optional.
    int CarsNewSlot_Price = 0;
    Sprite CarsNewSlot_Icon;
    Ref<Label> CarsNewSlot_PriceTxt;

    void MyCarsManager(MyCarsCommand ID);
    void MyCars_LoadCar(const std::string& _CarID, int _CarPosID);
    void MyCarsNextAndPrevCars_Btn(ArrowCommand _ID);
    void CarsNewSlot_Manager(SlotCommand _ID);
    void CarsNewSlot_Riwarded();
    /// There is no photo mode yet.
    void MyCarsPhotoshot_Manager(int) const {}

    // The car shop: car_shop.cpp

    MainCamSetup CarsShopCamera_Setup;
    Ref<CarInfo_Input> CarsShop_CarInfoData;
    Template Shop_CarBtn_Prefab, Shop_CarsColors_Prefab;
    Ref<Node> Shop_AllCarsBtn_Parrent, Shop_AllCarsColors_Parrent, Shop_NextCar_Btn, Shop_PrevCar_Btn;
    Ref<Node> Shop_BuyCarsBtn, Shop_BundleCarsBtn, Shop_FreeDriveBtn;
    Ref<Label> Shop_PriceTxt;

    void CarShopManager(CarShopCommand ID);
    void ShopCarBtn_Action(const std::string& _CarID);
    void ShopNextAndPrevCars_Btn(ArrowCommand _ID);
    void ShopCar_LoadColors(CarDB_Input& _CarsDB);
    void ShopCarColors_BtnAction(int _ColorID);
    /// Starts a test drive of the car that the shop shows.
    void Load_FreeDriving();
    /// The cars have only one order yet.
    void CarsShopSorting() const {}

    // The reward popup: reward_popup.cpp

    Template RiwardedItems_Prefab;
    Ref<Node> AllRiwardedItems_Parrent;

    enum class RewardsCommand { Open = 0, Close = 1 };
    void Riwarderd_Items_Show(RewardsCommand _ID);
    /// Shows the player something received. The popup stays open, collecting items, until it is closed.
    void AddRiwarderd_Items(RewardedItem_Input _rewardedItem) override;

private:
    void renewPacks();
    void wireShortcuts();
    /// In place of the car on show.
    CarDB_Input& showCar(const CarRecord& model);

    void openMyCars();
    void closeMyCars();
    void rebuildMyCars();
    /// On the profile's chip.
    void showOwnedCount() const;
    MyCars_Btn_Input& addSlotButton(std::string name, SlotMode mode);
    void markMyCars();
    void selectCopy(const CarCopy& copy);
    CarCopy loadedCopy_;
    int MyCars_CurrentCar_ListID = 0;
    std::vector<Ref<MyCars_Btn_Input>> MyCars_AllCarsBtn_List;

    void openCarShop();
    void closeCarShop();
    void buildCarShop();
    void buyCar();
    void showBundle();
    std::string Shop_CurrentCarID;
    int Shop_CurrentCar_ListID = 0;
    std::vector<Ref<CarShop_Btn_Input>> Shop_AllCarsBtn_List;
    std::vector<Ref<CarShopColors_Input>> Shop_AllCarsColors_List;

    Routine revealRewards();
    std::vector<Ref<Node>> RiwardedItems_List;
    std::vector<RewardedItem_Input> RiwardedItemsQueue;  ///< The oldest first.
    bool isRiwardedInstantiating = false, IsRiwardedItemsMenu = false;
};

template <class T>
void MenuGame_M::ClearList(std::vector<Ref<T>>& _List) {
    destroyAll(_List);
}

}  // namespace qv
