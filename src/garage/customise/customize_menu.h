// The menu in which the player changes the look of the current car. Every change is first a preview on the car on show;
// a purchase saves it for that copy, and leaving the tab undoes whatever was not bought.
#pragma once

#include "engine/ui/color_picker.h"
#include "engine/ui/text_field.h"
#include "foundation/texts.h"
#include "garage/customise/customize_buttons.h"

namespace qv {

class CarDB_Input;
class MenuGame_M;
struct PlateValue;

namespace customizeTabs {
inline constexpr auto bodyPaint = "BodyPaint", rims = "Rims", suspension = "Suspension", spoiler = "Spoiler";
inline constexpr auto horn = "Horn", rimPaint = "RimPaint", camber = "Camber", plate = "Plate";
inline constexpr auto windowPaint = "WindowPaint", frontLight = "FrontLight", rearLight = "RearLight";
}  // namespace customizeTabs

enum class CustomizeCommand { Open = 0, Close = 1, Buy = 2 };
enum class TabCommand { Buy = 0, Load = 1 };

struct CustomizeCarsMenu_Input {
    std::string _CustomizeID;
    Icon _CustomizeIcon;
    std::string _CustomizeName;
    Ref<Node> _CustomizeMenu;    ///< The tab's page.
    Ref<Node> _CustomizeCamPos;  ///< Where the camera goes.
};

class CustomizeMenu : public Component {
public:
    Ref<MenuGame_M> hub;
    std::vector<CustomizeCarsMenu_Input> ListOfAllCustomizeMenu;
    Template Customize_TabsBtn_Prefab;
    Ref<Node> Customize_AllTabsBtn_Parrent;
    Ref<Node> CustomizeBuyBtn;
    Ref<Label> buyPrice;
    Vec2 cameraShift{0};  ///< See Camera::shift: puts the car in the room that the tabs and the page leave.

    void CutomizeCarsManager(CustomizeCommand _ID);
    void CutomizeCarsTabManager(const std::string& _TabID);
    void CustomizeCars_Value(const std::string& _TabID, TabCommand _IsLoadBuy);
    void Cutomize_BuyBtAction(bool _state, float _count = 0);

    // Colours and sliders: slider_tabs.cpp. Each suspension and camber slider has a label below its node.

    Ref<ColorPicker> CarBodyColor_FScript, CarRimColor_FScript, CarWindowColor_FScript;
    Ref<Slider> CarBodyColorReflection_Slider, CarRimColorReflection_Slider;
    Ref<Slider> CarWindowColorReflection_Slider;  ///< The tint's opacity.
    Ref<Slider> Customize_FSuspensionSlider, Customize_RSuspensionSlider;
    Ref<Slider> Customize_FCamberSlider, Customize_RCamberSlider;

    void BodyColorCutomize_Manager(TabCommand _ID);
    void RimColorCutomize_Manager(TabCommand _ID);
    void WindowColorCutomize_Manager(TabCommand _ID);
    void SuspensionCutomize_Manager(TabCommand _ID);
    void CamberCutomize_Manager(TabCommand _ID);
    void OnChnaged_CarBodyColor();
    void OnChnaged_CarRimColor();
    void OnChnaged_CarWindowColor();
    void OnChnaged_CarFrontSuspension();
    void OnChnaged_CarRearSuspension();
    void OnChnaged_CarFrontCamber();
    void OnChnaged_CarRearCamber();

    // Parts, which a copy keeps once they are bought: part_tabs.cpp

    Template Customize_ItemBtn_Prefab;
    Ref<Node> Customize_AllRimsBtn_Parrent, Customize_AllSpoilersBtn_Parrent, Customize_AllHornsBtn_Parrent;
    Ref<Node> Customize_AllFrontLightsBtn_Parrent, Customize_AllRearLightsBtn_Parrent;
    Sprite Customize_HornSprite;

    void RimsCutomize_Manager(TabCommand _ID);
    void SpoilerCutomize_Manager(TabCommand _ID);
    void HornCutomize_Manager(TabCommand _ID);
    void FrontLightCutomize_Manager(TabCommand _ID);
    void RearLightCutomize_Manager(TabCommand _ID);
    void OnChnaged_CarRims(int RimID);
    void OnChnaged_CarSpoilers(int SpoilerID);
    void OnChnaged_CarHorns(int HornID);
    void OnChnaged_CarFrontLight(int LightID);
    void OnChnaged_CarRearLight(int LightID);

    // The number plate: plate_tab.cpp

    Ref<Node> Customize_AllPlatesBtn_Parrent;
    Ref<TextField> Plate_2NumInputField, Plate_CityCharInputField, Plate_3NumInputField, Plate_CityNumInputField;

    void PlateCutomize_Manager(TabCommand _ID);
    void OnChnaged_CarPlateBody(int PlateID);
    void OnChnaged_CarPlateValue();

private:
    struct PartTab;

    void open();
    void close();
    void listTabs();
    /// Takes the price, saves and reloads the tab; or refuses, and leaves the preview on the car.
    void purchase(int price, const std::function<void()>& save, std::string_view sound);
    /// The list's buttons, `count` of them. Those that are there stay, and with them the keyboard's focus.
    std::vector<CustomizeItemBtn_Input*> itemButtons(Node& list, int count);

    void previewAxle(const Slider& slider, float labelScale, int price);

    PartTab rimsTab() const;
    PartTab spoilerTab() const;
    PartTab hornTab() const;
    PartTab frontLightTab() const;
    PartTab rearLightTab() const;
    void manageParts(const PartTab& tab, TabCommand command);
    void choosePart(const PartTab& tab, int index);
    void listParts(const PartTab& tab);

    void listPlates();
    void buyPlate();
    PlateValue typedPlate() const;
    void showTypedPlate();
    int platePrice() const;

    std::string Customize_CurrentMenuID;
    Ref<CarDB_Input> CusCarDB;
    int CurrentCustomize_PlateID = 0;
};

/// One tab of the menu. The builder gives each a button, a page and a viewpoint; the menu works it by these.
struct CustomizeTab {
    std::string_view id;
    void (CustomizeMenu::*manage)(TabCommand);     ///< Fills the page from the car, or buys what the page shows.
    void (CustomizeMenu::*choose)(int) = nullptr;  ///< A tap on one of its parts, in a tab that lists them.
    const Shaped* boughtMessage = &texts::itemBought;
};

/// In the order in which they are listed. The first is open when the menu opens.
inline constexpr CustomizeTab customizeTabTable[] = {
    {customizeTabs::bodyPaint, &CustomizeMenu::BodyColorCutomize_Manager},
    {customizeTabs::rims, &CustomizeMenu::RimsCutomize_Manager, &CustomizeMenu::OnChnaged_CarRims},
    {customizeTabs::suspension, &CustomizeMenu::SuspensionCutomize_Manager},
    {customizeTabs::spoiler, &CustomizeMenu::SpoilerCutomize_Manager, &CustomizeMenu::OnChnaged_CarSpoilers},
    {customizeTabs::horn, &CustomizeMenu::HornCutomize_Manager, &CustomizeMenu::OnChnaged_CarHorns},
    {customizeTabs::rimPaint, &CustomizeMenu::RimColorCutomize_Manager},
    {customizeTabs::camber, &CustomizeMenu::CamberCutomize_Manager},
    {customizeTabs::plate, &CustomizeMenu::PlateCutomize_Manager, &CustomizeMenu::OnChnaged_CarPlateBody,
     &texts::plateBought},
    {customizeTabs::windowPaint, &CustomizeMenu::WindowColorCutomize_Manager},
    {customizeTabs::frontLight, &CustomizeMenu::FrontLightCutomize_Manager, &CustomizeMenu::OnChnaged_CarFrontLight},
    {customizeTabs::rearLight, &CustomizeMenu::RearLightCutomize_Manager, &CustomizeMenu::OnChnaged_CarRearLight},
};

/// Null for an id that no tab has.
const CustomizeTab* findCustomizeTab(std::string_view id);

}  // namespace qv
