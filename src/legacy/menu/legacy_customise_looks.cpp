// The customisation tabs that are set with controls: the three paints, the two axles' sliders and the number plate.
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_customise_prices.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {
namespace {

/// What a slider's value text shows for a value of 1.
constexpr float suspensionScale = 100, camberScale = 10;

/// A paint of the car: what it is stored as, the material that shows it, and the controls that set it.
struct Paint {
    // Whether this key is stored decides the branch in load(); the reflection key is not tested on
    // its own.
    PrefKey<Color> color;
    std::optional<PrefKey<float>> reflection;  ///< None for the windows, whose slider sets the tint's opacity.
    // The material that save() reads. A choice is therefore stored only once it has reached this
    // material, whatever the controls hold.
    Material& shown;
    const Material& factory;
    ColorPicker& picker;
    Slider& slider;
    // Refers to a member of LegacyCustomise, so load() updates it although the method is const and
    // the Paint lasts for one call.
    Color& current;

    // Settles the material first, from the saved values or from the factory ones, and then fills
    // the controls from the material. A copy without a saved colour gets the factory look stored
    // here, so its next load takes the first branch.
    void load() const {
        if (prefs().has(color)) {
            shown.color = GetColor(color);
            // A stored reflection outside 0..1 is pulled back to the nearer end, so 1.4 becomes 1.
            // The colour is taken as it is stored.
            if (reflection) shown.reflection = clamp01(prefs().get(*reflection));
        } else {
            shown.color = factory.color;
            if (reflection) shown.reflection = factory.reflection;
            // Must follow the two assignments above, because save() stores what the material
            // holds. Called earlier, it would store the look left by whatever was shown before as
            // this copy's own.
            save();
        }
        picker.setColorQuietly(shown.color);
        // For the windows the slider stands for the colour's alpha: a tint with alpha 0.4 puts it
        // at 0.4.
        slider.setValueQuietly(reflection ? shown.reflection : shown.color.a);
        current = picker.color();
    }
    void save() const {
        SetColor(color, shown.color);
        if (reflection) prefs().set(*reflection, shown.reflection);
    }
};

// The cast drops the fraction and does not round: 0.257 at scale 100 shows 25, and -0.37 at scale
// 10 shows -3.
void showValue(Label& label, const Slider& slider, float scale) {
    label.setText(std::to_string(static_cast<int>(slider.value() * scale)));
}

/// A stored value, or the key's default, which is stored for the next time.
float storedOrDefault(const PrefKey<float>& key) {
    if (!prefs().has(key)) prefs().set(key, key.fallback);
    return prefs().get(key);
}

}  // namespace

// Paints

void LegacyCustomise::CarBodyColor_CutomizeManager(PaintCommand _ID) {
    if (!hub_.Current_Car) return;
    CarDB_Input& car = *hub_.Current_Car;
    // The material called default is the one that is painted, and the shop material only supplies
    // the factory values. The initialisers follow the order of Paint's fields, and both materials
    // sit side by side, so take care not to swap them.
    const Paint paint{keys::carBodyColor(car.copy()),
                      keys::carBodyReflection(car.copy()),
                      *car.Car_DefaultMaterial,
                      *car.Car_ShopMaterial,
                      *CarBodyColor_FlexiScript,
                      *CarBodyColorReflection_Slider,
                      CurrentCarBodyColor};
    // Loading leaves the buy button alone. Any other command hides it and stores what the material
    // shows.
    if (_ID == PaintCommand::Load) return paint.load();
    hideCustomizeBuy();
    paint.save();
}

// Works as the body's paint does, but under the rims' own keys, so that storing one never touches
// the other.
void LegacyCustomise::CarRimColor_CutomizeManager(PaintCommand _ID) {
    if (!hub_.Current_Car) return;
    CarDB_Input& car = *hub_.Current_Car;
    const Paint paint{keys::carRimColor(car.copy()),
                      keys::carRimReflection(car.copy()),
                      *car.CarRim_DefaultMaterial,
                      *car.CarRim_ShopMaterial,
                      *CarRimColor_FlexiScript,
                      *CarRimColorReflection_Slider,
                      CurrentCarRimColor};
    if (_ID == PaintCommand::Load) return paint.load();
    hideCustomizeBuy();
    paint.save();
}

// With no reflection key, save() writes the colour alone. The opacity set by the slider is kept
// because it travels as the alpha of that colour.
void LegacyCustomise::CarWindowColor_CutomizeManager(PaintCommand _ID) {
    if (!hub_.Current_Car) return;
    CarDB_Input& car = *hub_.Current_Car;
    const Paint paint{keys::carWindowColor(car.copy()),
                      std::nullopt,
                      *car.CarWindow_DefaultMaterial,
                      *car.CarWindow_ShopMaterial,
                      *CarWindowColor_FlexiScript,
                      *CarWindowColorReflection_Slider,
                      CurrentCarWindowColor};
    if (_ID == PaintCommand::Load) return paint.load();
    hideCustomizeBuy();
    paint.save();
}

// Puts the picked colour on the car as a trial and offers it for sale. Nothing is stored here;
// that is left to CarBodyColor_CutomizeManager with a command other than Load.
void LegacyCustomise::OnChnageCarBodyColor() {
    if (!hub_.Current_Car) return;
    CurrentCarBodyColor = CarBodyColor_FlexiScript->color();
    hub_.Current_Car->SetCarBodyColorC(CurrentCarBodyColor);
    showCustomizeBuy(hub_.Current_Car->PaintPrice);
}

// The body has separate setters for colour and reflection, so the slider's value can go to the car
// alone. The rims and windows have one setter for both and must pass the other half along.
void LegacyCustomise::OnChnageCarBodyReflectionColor() {
    if (!hub_.Current_Car) return;
    hub_.Current_Car->SetCarBodyColorR(CarBodyColorReflection_Slider->value());
    showCustomizeBuy(hub_.Current_Car->PaintPrice);
}

void LegacyCustomise::OnChnageCarRimColor() {
    if (!hub_.Current_Car) return;
    CurrentCarRimColor = CarRimColor_FlexiScript->color();
    // The rim setter takes both values, so the reflection that the material has now is handed
    // back. With a fixed value instead, picking a colour would undo an earlier move of the slider.
    hub_.Current_Car->SetCarRimColor(CurrentCarRimColor, hub_.Current_Car->CarRim_DefaultMaterial->reflection);
    showCustomizeBuy(hub_.Current_Car->RimPaintPrice);
}

void LegacyCustomise::OnChnageCarRimReflectionColor() {
    if (!hub_.Current_Car) return;
    // The mirror case of the colour handler: the material's present colour is passed back with the
    // new reflection, so that a colour on trial survives a move of the slider.
    hub_.Current_Car->SetCarRimColor(hub_.Current_Car->CarRim_DefaultMaterial->color,
                                     CarRimColorReflection_Slider->value());
    showCustomizeBuy(hub_.Current_Car->RimPaintPrice);
}

void LegacyCustomise::OnChnageCarWindowColor() {
    if (!hub_.Current_Car) return;
    // The slider's value takes the place of the picker's own alpha. A picked colour with alpha 1
    // and a slider at 0.5 gives the same tint at alpha 0.5.
    CurrentCarWindowColor = withAlpha(CarWindowColor_FlexiScript->color(), CarWindowColorReflection_Slider->value());
    hub_.Current_Car->SetCarWindowColor(CurrentCarWindowColor);
    showCustomizeBuy(hub_.Current_Car->WindowPaintPrice);
}

void LegacyCustomise::OnChnageCarWindowReflectionColor() {
    if (!hub_.Current_Car) return;
    // Starts from the tint that the material has now, so only its opacity changes.
    hub_.Current_Car->SetCarWindowColor(
        withAlpha(hub_.Current_Car->CarWindow_DefaultMaterial->color, CarWindowColorReflection_Slider->value()));
    showCustomizeBuy(hub_.Current_Car->WindowPaintPrice);
}

// The axles

void LegacyCustomise::CarSuspentionManager(AxleCommand _ID) {
    // Either command ends with the sliders holding the values in force, and the two change
    // handlers then bring the labels and the car into line. Those handlers ask for no price
    // themselves; OnSuspention_Check does that.
    if (!hub_.Current_Car) return;
    const CarCopy copy = hub_.Current_Car->copy();
    hideCustomizeBuy();
    if (_ID == AxleCommand::Load) {
        // On a copy's first load this also writes the key's default for it, so the value is stored
        // from then on without a purchase.
        CarFrontSuspention->setValueQuietly(storedOrDefault(keys::carFrontSuspension(copy)));
        CarRearSuspention->setValueQuietly(storedOrDefault(keys::carRearSuspension(copy)));
    } else {
        prefs().set(keys::carFrontSuspension(copy), CarFrontSuspention->value());
        prefs().set(keys::carRearSuspension(copy), CarRearSuspention->value());
    }
    // Called by hand for both commands, since the labels and the car are set nowhere else in this
    // method. Without them a load would move the sliders only.
    OnFrontSuspention_Change();
    OnRearSuspention_Change();
}

// Follows the same steps as the suspension, with the slider handed to each handler as an argument.
void LegacyCustomise::CarCamberManager(AxleCommand _ID) {
    if (!hub_.Current_Car) return;
    const CarCopy copy = hub_.Current_Car->copy();
    hideCustomizeBuy();
    if (_ID == AxleCommand::Load) {
        CarFrontCamber->setValueQuietly(storedOrDefault(keys::carFrontCamber(copy)));
        CarRearCamber->setValueQuietly(storedOrDefault(keys::carRearCamber(copy)));
    } else {
        prefs().set(keys::carFrontCamber(copy), CarFrontCamber->value());
        prefs().set(keys::carRearCamber(copy), CarRearCamber->value());
    }
    SetFrontCambersBySlider(*CarFrontCamber);
    SetRearCambersBySlider(*CarRearCamber);
}

// The label shows hundredths while the car gets the plain value: a slider at 0.25 reads 25, and
// the car receives 0.25.
void LegacyCustomise::OnFrontSuspention_Change() {
    if (!hub_.Current_Car) return;
    showValue(*CarFrontSuspention_Value, *CarFrontSuspention, suspensionScale);
    hub_.Current_Car->SetCarFrontSuspension(CarFrontSuspention->value());
}

void LegacyCustomise::OnRearSuspention_Change() {
    if (!hub_.Current_Car) return;
    showValue(*CarRearSuspention_Value, *CarRearSuspention, suspensionScale);
    hub_.Current_Car->SetCarRearSuspension(CarRearSuspention->value());
}

// The test of the open tab keeps a suspension slider from putting its price on the buy button
// while another tab is using it.
void LegacyCustomise::OnSuspention_Check() {
    if (hub_.Current_Car && CurrentCutomize_TabID == customiseTab::suspension)
        showCustomizeBuy(hub_.Current_Car->SuspensionPrice);
}

// The value comes from the slider passed in, but the label and the axle are fixed to the front. A
// value of -0.25 reads -2 and reaches the car as -0.25.
void LegacyCustomise::SetFrontCambersBySlider(const Slider& slider) {
    if (!hub_.Current_Car) return;
    showValue(*CarFrontCamber_Value, slider, camberScale);
    hub_.Current_Car->SetCarFrontCamber(slider.value());
}

void LegacyCustomise::SetRearCambersBySlider(const Slider& slider) {
    if (!hub_.Current_Car) return;
    showValue(*CarRearCamber_Value, slider, camberScale);
    hub_.Current_Car->SetCarRearCamber(slider.value());
}

void LegacyCustomise::OnCamber_Check() {
    if (hub_.Current_Car && CurrentCutomize_TabID == customiseTab::camber)
        showCustomizeBuy(hub_.Current_Car->CamberPrice);
}

// The number plate

void LegacyCustomise::CarPlateManager(PlateCommand _ID) {
    if (!hub_.Current_Car) return;
    CarDB_Input& car = *hub_.Current_Car;
    const CarCopy copy = car.copy();
    switch (_ID) {
        case PlateCommand::Build: {
            hideCustomizeBuy();
            const int count = static_cast<int>(car.ListOfPlate_Sprite.size());
            // Only the number of buttons is compared. If it matches, the present buttons are kept,
            // even when they were made for another car.
            if (std::ssize(MyAllPlateBtn_List) != count) {
                destroyAll(MyAllPlateBtn_List);
                for (int style = 0; style < count; ++style) {
                    Node& node = PlateBtns_Parrent->spawn(PlateBtn_Prefab);
                    node.setName(PlateBtn_Prefab.name + std::to_string(style));
                    MyAllPlateBtn_List.emplace_back(*node.get<PlateBtn_Type>());
                }
            }
            // Runs for kept buttons too, as they may still carry another car's pictures. Two cars
            // with four styles each share the same four buttons, which differ only in what is set
            // here.
            for (int style = 0; style < count; ++style) {
                PlateBtn_Type& button = *MyAllPlateBtn_List[style];
                button.hub = &hub_;
                button.PlateID = style;
                button.PlateRaw->setSprite(car.ListOfPlate_Sprite[style]._Sprite);
            }
            return;
        }
        case PlateCommand::Load: {
            // An empty result means that this copy has never had a plate stored, which is
            // different from a stored style 0.
            const std::optional<int> stored = prefs().find(keys::carPlate(copy));
            if (!stored) {
                // The fields still hold what was typed for the copy shown before.
                for (const Ref<TextField>& field :
                     {_2NumInputField, _CityCharInputField, _3NumInputField, _CityNumInputField})
                    field->setTextQuietly("");
                // The fields must be empty before this call, because it ends by putting their text
                // on the plates. It also stores style 0, so the next load finds a plate.
                return CustomizePlateBtn_Action(0);
            }
            // This draws the plates with the text still in the fields from before. The saved text
            // is filled in only afterwards, which is why showTypedPlate() is called once more at
            // the end.
            CustomizePlateBtn_Action(*stored);
            const PlateValue saved = CarDB_Input::savedPlateValue(copy);
            _2NumInputField->setTextQuietly(saved.City_2Num);
            _CityCharInputField->setTextQuietly(saved.City_Char);
            _3NumInputField->setTextQuietly(saved.City_3Num);
            _CityNumInputField->setTextQuietly(saved.City_Num);
            return showTypedPlate();
        }
        case PlateCommand::Save: {
            hideCustomizeBuy();
            // Stores the style that the car ended up with and not the number of the button
            // pressed, as the two differ when the car lacks the style.
            prefs().set(keys::carPlate(copy), car.CurrentPlateActiveID);
            prefs().set(keys::carPlate2Num(copy), _2NumInputField->text());
            prefs().set(keys::carPlateCityChar(copy), _CityCharInputField->text());
            prefs().set(keys::carPlate3Num(copy), _3NumInputField->text());
            prefs().set(keys::carPlateCityNum(copy), _CityNumInputField->text());
            return;
        }
    }
}

// Reached from a plate button and from the Load command. Style 0 is free and stored at once; any
// other style is only shown, with its price, until Save stores it.
void LegacyCustomise::CustomizePlateBtn_Action(int _ID) {
    if (!hub_.Current_Car) return;
    CarDB_Input& car = *hub_.Current_Car;
    const CarCopy copy = car.copy();
    // A style that the car lacks shows, and is stored, as the default one.
    car.SetCarPlateBody(_ID);
    // Read back from the car because it may not be the number asked for. Asking for style 7 on a
    // car with three styles gives 0 here, and the rest of the method then treats it as the default
    // plate.
    const int style = car.CurrentPlateActiveID;
    // The default plate would keep the lettering of a custom style before it, which may be white.
    if (style == 0 && !car.ListOfPlate_Sprite.empty())
        for (const Ref<CarPlate_Input>& plate : car.Plates_Input)
            plate->SetPlate_Color(car.ListOfPlate_Sprite.front()._TextColor);
    showTypedPlate();
    if (style == 0) {
        hideCustomizeBuy();
        prefs().set(keys::carPlate(copy), 0);
        return;
    }
    // The saved style leaves the buy button as it was: a number typed for it can still be bought.
    CarCustomizeBuy_PriceTxt->setText(groupedText(platePrice(car)));
    if (style != prefs().get(keys::carPlate(copy))) CarCustomizeBuy_Btn->show();
}

// Text that changes while another tab is open is ignored, so the plate's price cannot replace that
// tab's.
void LegacyCustomise::OnPlate_Change() {
    if (!hub_.Current_Car || CurrentCutomize_TabID != customiseTab::plate) return;
    // The price is set again: the refresh leaves another tab's there.
    showCustomizeBuy(platePrice(*hub_.Current_Car));
    showTypedPlate();
}

// Does not test Current_Car, so each caller must have done so. One filled field is enough to show
// the typed value, with the other fields left blank. Only when the whole value equals a default
// one does each plate go back to its own factory value.
void LegacyCustomise::showTypedPlate() {
    const PlateValue typed{_2NumInputField->text(), _CityCharInputField->text(), _3NumInputField->text(),
                           _CityNumInputField->text()};
    for (const Ref<CarPlate_Input>& plate : hub_.Current_Car->Plates_Input)
        plate->SetPlate_Value(typed == PlateValue{} ? plate->factoryValue : typed);
}

// Relies on the hub and PlateID that CarPlateManager's Build command writes into each button.
void PlateBtn_Type::PlateBtnClick() {
    hub->customise.CustomizePlateBtn_Action(PlateID);
}

}  // namespace qv
