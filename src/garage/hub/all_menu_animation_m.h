// The garage's navigator: it opens and closes the menus, works the back button, and plays the tweens of every panel
// and popup. Each screen's builder adds its row to the table and fills its own group of references. What is left empty
// is skipped. A panel that is closing takes no input, and opening it again cancels the close.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/group.h"
#include "garage/hub/menu_places.h"

namespace qv {

namespace menus {
inline constexpr auto general = "GeneralUI", shop = "ShopUI", carShop = "CarsShopUI", myCars = "MyCarsUI";
inline constexpr auto customize = "CustomizeUI", accessories = "LavazemiUI", challenges = "ChallengeUI";
inline constexpr auto levels = "LevelsUI", story = "StoryUI", parking = "ParkingUI", racing = "RacingUI";
}  // namespace menus

struct UIMenu_Input {
    std::string MenuID;
    std::string MenuName;         ///< The back button's caption.
    std::string BackMenuID;       ///< Empty hides the back button.
    std::function<void()> close;  ///< What the back button does: the owner's close command.
};

/// The pages of the level selection. Closing `All` leaves it for the general menu.
enum class LevelsPage { Modes = 0, Story = 1, Parking = 2, Racing = 3, All = 99 };

class AllMenuAnimation_M : public Component {
public:
    std::string CurrentMenuID;
    std::vector<UIMenu_Input> ListOfUIMenu;
    Ref<Rect> BackMenuBtn;
    /// Where the elements of the menus go; the builders hang them at their shown places.
    GarageMenuPlaces places;

    /// Opens the menu, and closes the one that it goes back to.
    void OpenMenu(const std::string& _MenuID);
    void CloseMenu(const std::string& _MenuID);
    /// Plays a menu's opening or closing tween, and nothing more.
    void AllMenuAnim_Manager(const std::string& MenuID, bool IsEnter);
    /// 0 when no row has that id.
    int FindMenuID_ByName(const std::string& _MenuID) const;
    void BackBtnUpdate(const std::string& _MenuID);
    /// The back button's action.
    void ListOfBeckMenuAction();
    /// Goes back as far as the general menu. False when a menu on the way refuses to close.
    bool backToGeneral();

    static void KillAndAnimate(Rect& target, Vec2 from, Vec2 to, Seconds duration, Seconds delay);
    static void AnimateVerticalOffset(Rect& target, float minY, float maxY, Seconds duration);

    // The menus.

    Ref<Node> GeneralUI;
    Ref<Rect> ProfileUI_Btn, CarInfoUI_Btn, ChallengeUI_Btn, AchievementUI_Btn, DailyRiwardUI_Btn, ShopUI_Btn;
    Ref<Rect> DownItemsUI_Btn, StartUI_Btn, WheelSpinUI_Btn, FreeCoinUI_Btn, BundleOfferUI_Btn;
    void GeneralUI_AnimOpen() { playGeneral(true); }
    void GeneralUI_AnimClose() { playGeneral(false); }

    Ref<Node> CarsShop;
    Ref<Group> CarsShop_Shadows;
    Ref<Rect> Shop_Car_Colors, Shop_NextCar_Btn, Shop_PrevCar_Btn, Shop_AllShopCars, Shop_CarsInfo;
    Ref<Rect> Shop_TestDrive_Btn, Shop_CarsSortingSlider;
    void CarsShopUI_AnimOpen() { playCarShop(true); }
    void CarsShopUI_AnimClose() { playCarShop(false); }

    Ref<Node> MyCars;
    Ref<Rect> MyCars_PrevCar_Btn, MyCars_NextCar_Btn, MyCars_AllCars, MyCars_CarsInfo, MyCars_CarsSorting;
    void MyCarsUI_AnimOpen() { playMyCars(true); }
    void MyCarsUI_AnimClose() { playMyCars(false); }

    Ref<Node> CustomizeCars;
    Ref<Group> Customize_Left_BGBlack;
    Ref<Rect> CustomizeTabs_Menu, CustomizeMenus, Customize_InstallBtn;
    void CustomizeCarsUI_AnimOpen() { playCustomize(true); }
    void CustomizeCarsUI_AnimClose() { playCustomize(false); }

    Ref<Node> LavazemiUI;
    Ref<Group> Lavazemi_BGBlack;
    Ref<Rect> Lavazemi_InstalledCards_Menu, Lavazemi_ListMyCards_Menu, Lavazemi_CarUpgrade_Menu, Lavazemi_CarInfo_Menu;
    void LavazemiUI_AnimOpen() { playAccessories(true); }
    void LavazemiUI_AnimClose() { playAccessories(false); }

    Ref<Node> ShopUI;
    Ref<Group> Shop_BgBlack, Shop_BgBundlesBlur, Shop_BgBlur;
    Ref<Rect> Shop_DownShadow, Shop_LightNeon, Shop_LightNeon2, Shop_Tabs, Shop_ItemSider;
    void ShopUI_AnimOpen() { playShop(true); }
    void ShopUI_AnimClose() { playShop(false); }

    Ref<Node> ChallengeAndGift;
    Ref<Group> Chall_BgBlack;
    Ref<Rect> Chall_TitleTxt, Chall_Line_Img, Chall_InstagramPage_Btn, ListOfChallenge_ScrollView;
    void ChallengeAndGiftUI_AnimOpen() { playChallenges(true); }
    void ChallengeAndGiftUI_AnimClose() { playChallenges(false); }

    Ref<Node> LevelsUI;
    Ref<Group> SelectLevel_BGBlack, SelectLevelMode, SelectStoryMode, SelectParkingMode, SelectRacingMode;
    void SelectLevelsUI_AnimOpen(LevelsPage ModeID);
    void SelectLevelsUI_AnimClose(LevelsPage ModeID);

    // The popups: each is a root, a shade and a panel.

    Ref<Node> CarsNewSlot_PopUp;
    Ref<Group> CarsNewSlot_Bg_Black, CarsNewSlot_BG;
    void CarsNewSlotPopup_AnimOpen();
    void CarsNewSlotPopup_AnimClose();

    Ref<Node> LavazemiInstall_PopUp;
    Ref<Group> LavazemiInstall_Bg_Black, LavazemiInstall_BG;
    void LavazemiInstallPopup_AnimOpen();
    void LavazemiInstallPopup_AnimClose();

    Ref<Node> TiresShop_PopUp;
    Ref<Group> TiresShop_Bg_Black, TiresShop_BG;
    void TiresShopPopup_AnimOpen();
    void TiresShopPopup_AnimClose();

    Ref<Node> Profile_PopUp;
    Ref<Group> Profile_BgBlack, Profile_BG;
    void ProfilePopup_AnimOpen();
    void ProfilePopup_AnimClose();

    /// The question whether to leave the game.
    Ref<Node> Quit_PopUp;
    Ref<Group> Quit_BgBlack, Quit_BG;
    void QuitPopup_AnimOpen();
    void QuitPopup_AnimClose();

    Ref<Node> AllRiwards_PopUp;
    Ref<Group> AllRiward_Bg_Black, AllRiwards_BG;
    Ref<Rect> AllRiwards_TitleBG;
    void AllRiwardPopup_AnimOpen();
    void AllRiwardPopup_AnimClose();

    /// The flash that hides the change from one set to the other. It closes by itself.
    Ref<Node> BlackScreen_Menu;
    Ref<Group> BlackScreen_BgBlack;
    void BlackScreen_AnimOpen();
    void BlackScreen_AnimClose();

private:
    void enter(const UIMenu_Input& row);
    Ref<Group> levelsPage(LevelsPage page) const;

    void playGeneral(bool opening);
    void playCarShop(bool opening);
    void playMyCars(bool opening);
    void playCustomize(bool opening);
    void playAccessories(bool opening);
    void playShop(bool opening);
    void playChallenges(bool opening);
};

}  // namespace qv
