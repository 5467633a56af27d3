// The customisation tabs that are set with sliders: the three paints, the ride height and the camber.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "garage/customise/customize_menu.h"

namespace qv {
namespace {

/// What a slider's label shows for a value of 1.
constexpr float suspensionScale = 100, camberScale = 10;

// The cast cuts toward zero and does not round: 0.257 at a scale of 100 reads 25, and -0.25 at a
// scale of 10 reads -2. The slider must have a label below it.
void writeLabel(const Slider& slider, float scale) {
    slider.node().findBelow<Label>()->setText(std::to_string(static_cast<int>(slider.value() * scale)));
}

// The label is written here by hand, since otherwise only previewAxle writes it, and that would
// also play the sound and offer a purchase for a value that is merely being loaded.
void loadAxle(Slider& slider, const PrefKey<float>& key, float scale) {
    slider.setValueQuietly(prefs().get(key));
    writeLabel(slider, scale);
}

}  // namespace

// Buy charges for what the controls show, and any other command sets the controls from the car.
// The save step reads the picker and the slider when it runs, not when it is made, so the colour
// stored is the one shown at that moment.
void CustomizeMenu::BodyColorCutomize_Manager(TabCommand _ID) {
    CarDB_Input& car = *CusCarDB;
    ColorPicker& picker = *CarBodyColor_FScript;
    Slider& gloss = *CarBodyColorReflection_Slider;
    const auto save = [&] { car.SetCarBodyColor_Save(car.copy(), picker.color(), gloss.value()); };
    if (_ID == TabCommand::Buy) return purchase(car.PaintPrice, save, sfx::carPainting);
    // The controls start from the material now on the car and not from the stored settings, unlike
    // the axle tabs below.
    picker.setColorQuietly(car.Car_DefaultMaterial->color);
    gloss.setValueQuietly(car.Car_DefaultMaterial->reflection);
}

// Works like the body paint, but with the rims' own price, material and controls.
void CustomizeMenu::RimColorCutomize_Manager(TabCommand _ID) {
    CarDB_Input& car = *CusCarDB;
    ColorPicker& picker = *CarRimColor_FScript;
    Slider& gloss = *CarRimColorReflection_Slider;
    const auto save = [&] { car.SetCarRimColor_Save(car.copy(), picker.color(), gloss.value()); };
    if (_ID == TabCommand::Buy) return purchase(car.RimPaintPrice, save, sfx::carPainting);
    picker.setColorQuietly(car.CarRim_DefaultMaterial->color);
    gloss.setValueQuietly(car.CarRim_DefaultMaterial->reflection);
}

// The slider here sets how opaque the glass is, despite its name. It has no value of its own in
// the save: it travels as the alpha of the colour, so a slider at 0.4 stores the picked colour
// with an alpha of 0.4.
void CustomizeMenu::WindowColorCutomize_Manager(TabCommand _ID) {
    CarDB_Input& car = *CusCarDB;
    ColorPicker& picker = *CarWindowColor_FScript;
    Slider& opacity = *CarWindowColorReflection_Slider;
    const auto save = [&] { car.SetCarWindowColor_Save(car.copy(), withAlpha(picker.color(), opacity.value())); };
    if (_ID == TabCommand::Buy) return purchase(car.WindowPaintPrice, save, sfx::carPainting);
    picker.setColorQuietly(car.CarWindow_DefaultMaterial->color);
    // The reverse of the save: the alpha of the window's colour goes back to the slider.
    opacity.setValueQuietly(car.CarWindow_DefaultMaterial->color.a);
}

// One payment covers both axles. Moving only the front slider still saves the front and the rear
// together, the rear with the value its slider already has.
void CustomizeMenu::SuspensionCutomize_Manager(TabCommand _ID) {
    CarDB_Input& car = *CusCarDB;
    const auto save = [&] {
        car.SetCarFrontSuspension_Save(car.copy(), Customize_FSuspensionSlider->value());
        car.SetCarRearSuspension_Save(car.copy(), Customize_RSuspensionSlider->value());
    };
    if (_ID == TabCommand::Buy) return purchase(car.SuspensionPrice, save, sfx::carSuspension);
    // The sliders take the stored heights of this copy, so a height that was tried but not bought
    // is not shown again.
    loadAxle(*Customize_FSuspensionSlider, keys::carFrontSuspension(car.copy()), suspensionScale);
    loadAxle(*Customize_RSuspensionSlider, keys::carRearSuspension(car.copy()), suspensionScale);
}

// Follows the same path as the ride height, with a single CamberPrice for both axles and labels at
// a scale of 10.
void CustomizeMenu::CamberCutomize_Manager(TabCommand _ID) {
    CarDB_Input& car = *CusCarDB;
    const auto save = [&] {
        car.SetCarFrontCamber_Save(car.copy(), Customize_FCamberSlider->value());
        car.SetCarRearCamber_Save(car.copy(), Customize_RCamberSlider->value());
    };
    if (_ID == TabCommand::Buy) return purchase(car.CamberPrice, save, sfx::carSuspension);
    loadAxle(*Customize_FCamberSlider, keys::carFrontCamber(car.copy()), camberScale);
    loadAxle(*Customize_RCamberSlider, keys::carRearCamber(car.copy()), camberScale);
}

// Changes the car on show without saving. Each change offers the purchase, even one that brings
// back the stored colour, because nothing here compares the two.
void CustomizeMenu::OnChnaged_CarBodyColor() {
    CusCarDB->SetCarBodyColor(CarBodyColor_FScript->color(), CarBodyColorReflection_Slider->value());
    Cutomize_BuyBtAction(true, CusCarDB->PaintPrice);
}

void CustomizeMenu::OnChnaged_CarRimColor() {
    CusCarDB->SetCarRimColor(CarRimColor_FScript->color(), CarRimColorReflection_Slider->value());
    Cutomize_BuyBtAction(true, CusCarDB->RimPaintPrice);
}

// The opacity is packed into the alpha just as in the save, so that the preview matches what is
// bought.
void CustomizeMenu::OnChnaged_CarWindowColor() {
    CusCarDB->SetCarWindowColor(withAlpha(CarWindowColor_FScript->color(), CarWindowColorReflection_Slider->value()));
    Cutomize_BuyBtAction(true, CusCarDB->WindowPaintPrice);
}

// Only the front axle moves, but the price shown is the one that covers both.
void CustomizeMenu::OnChnaged_CarFrontSuspension() {
    CusCarDB->SetCarFrontSuspension(Customize_FSuspensionSlider->value());
    previewAxle(*Customize_FSuspensionSlider, suspensionScale, CusCarDB->SuspensionPrice);
}

void CustomizeMenu::OnChnaged_CarRearSuspension() {
    CusCarDB->SetCarRearSuspension(Customize_RSuspensionSlider->value());
    previewAxle(*Customize_RSuspensionSlider, suspensionScale, CusCarDB->SuspensionPrice);
}

void CustomizeMenu::OnChnaged_CarFrontCamber() {
    CusCarDB->SetCarFrontCamber(Customize_FCamberSlider->value());
    previewAxle(*Customize_FCamberSlider, camberScale, CusCarDB->CamberPrice);
}

void CustomizeMenu::OnChnaged_CarRearCamber() {
    CusCarDB->SetCarRearCamber(Customize_RCamberSlider->value());
    previewAxle(*Customize_RCamberSlider, camberScale, CusCarDB->CamberPrice);
}

// The common end of the four axle handlers. They set the car first and then come here for the
// label, the sound and the buy button. The scale must be the one that loadAxle uses for the same
// slider, or the label would jump on the first touch.
void CustomizeMenu::previewAxle(const Slider& slider, float labelScale, int price) {
    writeLabel(slider, labelScale);
    AudioManager::instance->PlayHoldSfx_Sounds(sfx::penumatic, true);
    Cutomize_BuyBtAction(true, price);
}

}  // namespace qv
