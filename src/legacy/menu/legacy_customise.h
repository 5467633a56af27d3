// The older garage's customisation panel, in eleven tabs, of the copy on show: legacy_customise.cpp (the panel, the
// tabs and buying), legacy_customise_parts.cpp (the lists of parts), legacy_customise_looks.cpp (paints, axles and the
// plate). A preview lives on the car until the next refresh, which dresses it in the copy's saved look again.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "legacy/menu/legacy_customise_buttons.h"

namespace qv {

class Speaker;

/// Owned by the hub, for as long as the scene lasts.
class LegacyCustomise {
public:
    explicit LegacyCustomise(Menu_GameManager& hub) : hub_(hub) {}

    std::vector<Ref<Button>> CarCustomize_AllTabBtn;  ///< In tab order.
    std::vector<Ref<Node>> CarCustomize_AllMenu;      ///< A page for each tab.
    Color TabBtn_DefaultColor{1}, TabBtn_SelectedColor{1};
    Ref<Node> CarCustomizeBuy_Btn;
    Ref<Label> CarCustomizeBuy_PriceTxt;
    std::vector<Ref<Node>> ListCustomizeCamPos;  ///< Where the camera looks from for each tab.
    int CurrentCutomize_TabID = 0;

    Ref<ColorPicker> CarBodyColor_FlexiScript, CarRimColor_FlexiScript, CarWindowColor_FlexiScript;
    Ref<Slider> CarBodyColorReflection_Slider, CarRimColorReflection_Slider;
    Ref<Slider> CarWindowColorReflection_Slider;  ///< The tint's opacity.
    Color CurrentCarBodyColor{1}, CurrentCarRimColor{1}, CurrentCarWindowColor{1};

    Ref<Slider> CarFrontSuspention, CarRearSuspention, CarFrontCamber, CarRearCamber;
    Ref<Label> CarFrontSuspention_Value, CarRearSuspention_Value, CarFrontCamber_Value, CarRearCamber_Value;

    Template MyRimBtn_Prefab, MySpoilerBtn_Prefab, MyHornBtn_Prefab, CarFrontLightBtn_Prefab, CarRearLightBtn_Prefab;
    Ref<Node> MyAllRimsBtn_Parrent, MyAllSpoilerBtn_Parrent, MyAllHornBtn_Parrent;
    Ref<Node> CarFrontLightBtns_Parrent, CarRearLightBtns_Parrent;
    std::vector<Ref<Rims_BtnInput>> MyAllRimsBtn_List;
    std::vector<Ref<SpoilersBtn_Input>> MyAllSpoilerBtn_List;
    std::vector<Ref<Horn_BtnInput>> MyAllHornBtn_List;
    std::vector<Ref<LightsBtn_Input>> MyAllCarFrontLightBtn_List, MyAllCarRearLightBtn_List;
    Sprite Horn_Icon;  ///< On every horn's button.
    Ref<Speaker> Horn_SoundAS;

    Template PlateBtn_Prefab;
    Ref<Node> PlateBtns_Parrent;
    std::vector<Ref<PlateBtn_Type>> MyAllPlateBtn_List;
    Ref<TextField> _2NumInputField, _CityCharInputField, _3NumInputField, _CityNumInputField;

    void CarsCutomizeManager(LegacyCustomizeCommand _ID);
    void CarsCutomizeTabManager(int _TabID);
    /// Buys what the current tab shows.
    void CarsCutomize_BuyBtn();

    void CarBodyColor_CutomizeManager(PaintCommand _ID);
    void CarRims_CutomizeManager(PartListCommand _ID);
    void CarSuspentionManager(AxleCommand _ID);
    void CarSpoiler_CutomizeManager(PartListCommand _ID);
    void CarHorn_CutomizeManager(PartListCommand _ID);
    void CarRimColor_CutomizeManager(PaintCommand _ID);
    void CarCamberManager(AxleCommand _ID);
    void CarPlateManager(PlateCommand _ID);
    void CarWindowColor_CutomizeManager(PaintCommand _ID);
    void CarFrontLight_CutomizeManager(PartListCommand _ID);
    void CarRearLight_CutomizeManager(PartListCommand _ID);

    // A part that the copy owns is fitted and saved at once; another waits for the buy button.
    void CustomizeCarsRimBtn_Action(int _ID);
    void CustomizeCarsSpoilerBtn_Action(int _ID);
    void CustomizeCarsHornBtn_Action(int _ID);
    void CustomizeCarsFrontLightBtn_Action(int _ID);
    void CustomizeCarsRearLightBtn_Action(int _ID);
    void CustomizePlateBtn_Action(int _ID);
    void ActiveCustomizeCarsRim(int _ID);
    void ActiveCustomizeCarsSpoiler(int _ID);
    void ActiveCustomizeCarsFrontLight(int _ID);
    void ActiveCustomizeCarsRearLight(int _ID);
    /// Sounds the horn that the car has chosen.
    void ActiveCustomizeCarsHorn();

    void OnChnageCarBodyColor();
    void OnChnageCarBodyReflectionColor();
    void OnChnageCarRimColor();
    void OnChnageCarRimReflectionColor();
    void OnChnageCarWindowColor();
    void OnChnageCarWindowReflectionColor();
    void OnFrontSuspention_Change();
    void OnRearSuspention_Change();
    /// Offers the suspension for sale, while its tab is open.
    void OnSuspention_Check();
    void SetFrontCambersBySlider(const Slider& slider);
    void SetRearCambersBySlider(const Slider& slider);
    void OnCamber_Check();
    void OnPlate_Change();

    void showCustomizeBuy(int price);
    void hideCustomizeBuy();
    /// What the four fields hold, on the car's plates; its factory number while all four are empty.
    void showTypedPlate();

private:
    Menu_GameManager& hub_;
};

}  // namespace qv
