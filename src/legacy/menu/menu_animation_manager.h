// How every panel and dialog of the older garage comes and goes. Each operation starts a fixed set of tweens; the
// builders of the screens fill in the elements, and what is left empty is skipped. Where the elements go is in
// `places`, which the builders read too.
#pragma once

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/page_slider.h"
#include "legacy/menu/menu_places.h"

namespace qv {

/// A dialog in the middle of the screen: the object shown and hidden, its shade, the panel (or border) that slides in
/// local position, and the elements that pop in with it.
struct LegacyDialog {
    Ref<Node> Dialog;
    Ref<Group> Bg;
    Ref<Rect> Panel;
    std::vector<Ref<Rect>> UIElement;
    /// While its guarded exit runs, a second exit is ignored.
    bool closing = false;
};

class MenuAnimationManager : public Component {
public:
    LegacyMenuPlaces places;

    /// The legacy shop's pages, turned back to the first when the shop closes.
    Ref<PageSlider> Shop_PageSlider;

    // The main screen. The support column's spacing is tweened too.
    Ref<Rect> ProfileUI_Btn, CarNameUI_Btn, SupportMenuUI_Btn, ShopUI_Btn, DownMenuUI_Btn, StartUI_Btn;
    Ref<Rect> BundleOfferUI_Btn, FreeCoinUI_Btn, TuningShopUI_Btn, ChallengeGiftUI_Btn, TopUI_Menu;
    void GeneralUI_Active();
    void GeneralUI_DeActive();
    /// From the moment the main screen starts to come in until it starts to leave.
    bool isMainScreenUp() const { return mainScreenUp_; }
    void TopUI_Active();
    void TopUI_DeActive();

    // The centred dialogs.
    LegacyDialog FirstTutorial_Menu, Profile_Menu, Tire_Menu, RateUs_Menu, Setting_Menu, Shop_Menu, GiftCode_Menu;
    LegacyDialog ChallengeGift_Menu, CarsShop_NSlot, MyCars_NSlot, Bundle_Menu, Boxes_Menu, Quit_Menu;
    void FirstTutorial_Active();
    void FirstTutorial_DeActive();
    void ProfileMenuEnter();
    void ProfileMenuExit();
    void TireMenuEnter() { enterWithElements(Tire_Menu); }
    void TireMenuExit() { guardedDrop(Tire_Menu); }
    void RateUsMenuEnter() { enterWithElements(RateUs_Menu); }
    void RateUsMenuExit() { guardedDrop(RateUs_Menu); }
    void SettingMenuEnter() { enterWithElements(Setting_Menu); }
    void SettingMenuExit() { guardedDrop(Setting_Menu); }
    void BundleMenuEnter() { enter(Bundle_Menu); }
    void BundleMenuExit() { guardedDrop(Bundle_Menu); }
    void BoxesMenuEnter() { enter(Boxes_Menu); }
    void BoxesMenuExit() { guardedDrop(Boxes_Menu); }
    void QuitMenuEnter() { enter(Quit_Menu); }
    void QuitMenuExit() { guardedDrop(Quit_Menu); }
    void ChallengeGift_MenuEnter() { enter(ChallengeGift_Menu); }
    void ChallengeGift_MenuExit();
    void CarsShop_CarSlotDialogEnter() { enter(CarsShop_NSlot); }
    void CarsShop_CarSlotDialogExit() { slotDialogExit(CarsShop_NSlot); }
    void MyCars_CarSlotDialogEnter() { enter(MyCars_NSlot); }
    void MyCars_CarSlotDialogExit() { slotDialogExit(MyCars_NSlot); }
    void ShopMenuEnter();
    void ShopMenuExit();
    void GiftCodeMenuDialog_Enter();
    void GiftCodeMenuDialog_Exit();

    // The box that floats until it is opened, and the free box. Their panels are the boxes themselves.
    LegacyDialog BoxesCollect_Menu, FreeBoxCollect_Menu;
    Ref<Node> OpenCollectBox_Btn;
    Tween BoxCollectLoopTween;
    void BoxesCollect_MenuEnter();
    void BoxesCollect_MenuExit();
    void FreeBoxCollect_MenuEnter();
    void FreeBoxCollect_MenuExit();

    // The car shop. Its two arrows fade.
    Ref<Node> CarsShop_MenuDialog;
    Ref<Rect> CarsShop_CarsInfoPanel, CarsShop_BuyCarBtn, CarsShop_CarsNamePanel, CarsShop_FreeRideBtn;
    Ref<Rect> CarsShop_AllCarsPanel, CarsShop_BackBtn;
    Ref<Group> CarsShop_PrevCarBtn, CarsShop_NextCarBtn;
    void CarsShopMenuEnter();
    void CarsShopMenuExit();

    // Upgrades.
    Ref<Node> CarsUpgrade_MenuDialog;
    Ref<Group> CarsUpgrade_MenuBg;
    Ref<Rect> CarsUpgrade_CarsInfoPanel, CarsUpgrade_BackBtn, CarsUpgrade_CarsName_Panel;
    Ref<Rect> CarsUpgrade_SteerUpBtn, CarsUpgrade_BrakeUpBtn, CarsUpgrade_SpeedUpBtn, CarsUpgrade_EngineUpBtn;
    void CarsUpgradeMenuEnter();
    void CarsUpgradeMenuExit();

    // The player's own cars, and the photo taken of one.
    Ref<Node> MyCars_MenuDialog;
    Ref<Rect> MyCars_BackBtn, MyCars_CarsName, MyCars_CarsInfoPanel, MyCars_ScreenShotBtn, MyCars_AllCars;
    Ref<Node> PhotoShot_MenuDialog;
    Ref<Rect> PhotoShot_RightMenu;
    std::vector<Ref<Rect>> PhotoShot_UIElement;
    void MyCarsMenuEnter();
    void MyCarsMenuExit();
    void PhotoShotMenuEnter();
    void PhotoShotMenuExit();

    // Customisation and accessory cards.
    Ref<Node> CarsCustomize_MenuDialog;
    Ref<Rect> CarsCustomize_BackBtn, CarsCustomize_Menu, CarsCustomize_MenuItems;
    Ref<Node> Lavazemi_MenuDialog;
    Ref<Rect> Lavazemi_CardsPanel, Lavazemi_InstalledCardsPanel, Lavazemi_BackBtn;
    void CarsCustomizeMenuEnter();
    void CarsCustomizeMenuExit();
    void LavazemiMenuEnter();
    void LavazemiMenuExit();

    // Level selection: the modes, the story's chapters, a race's start, racing and parking.
    Ref<Node> SelectLevel, SelectLevel_MenuDialog;
    Ref<Group> SelectLevel_MenuBg;
    Ref<Rect> SelectLevel_Panel, SelectLevel_BackBtn;
    Ref<Node> StoryMode_MenuDialog;
    Ref<Group> StoryMode_MenuBg;
    Ref<Rect> StoryMode_BackBtn;
    std::array<Ref<Rect>, 4> SelectLevel_StoryBtn;
    Ref<Node> StoryChapter_MenuDialog;
    Ref<Group> StoryChapter_MenuBg;
    Ref<Rect> StoryChapter_BackBtn, StoryChapter_RaceInfoPanel;
    LegacyDialog StoryChapter1_StartRace;
    Ref<Node> RacingMode_MenuDialog;
    Ref<Rect> RacingMode_BackBtn;
    std::array<Ref<Rect>, 4> SelectLevel_RacingBtn;
    Ref<Node> ParkingMode_MenuDialog;
    Ref<Rect> ParkingMode_BackBtn, ParkingMode_LevelInfo, ParkingMode_AllLevelsPanel;
    void SelectLevelMenuEnter();
    void SelectLevelMenuExit();
    void LevelStoryModeMenuEnter();
    void LevelStoryModeLevelMenuExit();
    void StoryChaptersMode_MenuEnter(const std::vector<Ref<Rect>>& StoryCh_Btns);
    void StoryChaptersMode_MenuExit();
    void StoryChapter_StartRaceDialogEnter();
    void StoryChapter_StartRaceDialogExit();
    void RacingModeMenuEnter();
    void RacingModeMenuExit();
    void ParkingModeMenuEnter();
    void ParkingModeMenuExit();

    /// Waits until the tween has ended, then does the action.
    void RunAnimation(Tween myTween, std::function<void()> onComplete);

private:
    void enter(LegacyDialog& dialog);
    void enterWithElements(LegacyDialog& dialog);
    /// The panel drops out; the dialog is hidden once it is gone.
    void guardedDrop(LegacyDialog& dialog);
    void slotDialogExit(LegacyDialog& dialog);
    void storyButtonsDown();
    void storyButtonsUp();
    void modesIn(Seconds panelDelay);
    void modesOut();

    /// The scale that each element that pops in comes to rest at.
    std::unordered_map<const Rect*, Vec2> restScales_;
    bool mainScreenUp_ = false;
};

}  // namespace qv
