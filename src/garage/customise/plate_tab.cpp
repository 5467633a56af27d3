// The customisation tab of the number plate. A custom style is paid for each time it is fitted, and the player's own
// characters are saved only with one.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/customise/customize_menu.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

// Style 0 and the style already stored for this copy cost nothing. With style 3 stored, tapping 3
// or 0 is free, while tapping 2 asks for its price.
bool isFree(const CarCopy& copy, int style) {
    return style == 0 || style == prefs().get(keys::carPlate(copy));
}

}  // namespace

// Any command but Buy refreshes the tab from the car and the saved characters, dropping what was
// typed but not bought.
void CustomizeMenu::PlateCutomize_Manager(TabCommand _ID) {
    if (_ID == TabCommand::Buy) return buyPlate();
    CurrentCustomize_PlateID = CusCarDB->CurrentPlateActiveID;
    listPlates();
    const PlateValue saved = CarDB_Input::savedPlateValue(CusCarDB->copy());
    Plate_2NumInputField->setTextQuietly(saved.City_2Num);
    Plate_CityCharInputField->setTextQuietly(saved.City_Char);
    Plate_3NumInputField->setTextQuietly(saved.City_3Num);
    Plate_CityNumInputField->setTextQuietly(saved.City_Num);
}

void CustomizeMenu::listPlates() {
    const CarDB_Input& car = *CusCarDB;
    const int saved = prefs().get(keys::carPlate(car.copy()));
    // Each button's _ItemID serves as an index into ListOfPlate_Sprite, so the number of buttons
    // asked for is the length of that list.
    for (auto* button : itemButtons(*Customize_AllPlatesBtn_Parrent, std::ssize(car.ListOfPlate_Sprite))) {
        const int index = button->_ItemID;
        const ListOfPlate_Input& style = car.ListOfPlate_Sprite[index];
        button->Item_Icon->node().hide();
        button->ItemTexture_Icon->node().show();
        button->ItemTexture_Icon->setSprite(style._Sprite);
        button->showPrice(isFree(car.copy(), index) ? std::nullopt : std::optional(style._Price));
        button->SetButtonSelect(index == saved ? PartMode::Saved : PartMode::Owned, index == car.CurrentPlateActiveID);
    }
}

// One empty field out of the four is enough to refuse, and this happens before any charge. The
// save step refers to locals of this method, so purchase has to run it before returning and must
// not keep it for later.
void CustomizeMenu::buyPlate() {
    const PlateValue typed = typedPlate();
    if (typed.City_2Num.empty() || typed.City_Char.empty() || typed.City_3Num.empty() || typed.City_Num.empty())
        return hub->refuse(texts::completeThePlate);
    CarDB_Input& car = *CusCarDB;
    const auto save = [&] {
        car.SetCarPlateBody_Save(car.copy(), car.CurrentPlateActiveID);
        car.SetCarPlateValue_Save(car.copy(), typed);
    };
    // The price comes from CurrentCustomize_PlateID but the save stores CurrentPlateActiveID. They
    // agree because both the tab's refresh and a tap on a style copy the second into the first.
    purchase(platePrice(), save, sfx::carSuspension);
}

void CustomizeMenu::OnChnaged_CarPlateBody(int PlateID) {
    CarDB_Input& car = *CusCarDB;
    car.SetCarPlateBody(PlateID);
    CurrentCustomize_PlateID = car.CurrentPlateActiveID;
    playSfx(sfx::selectItemClick);
    const bool free = isFree(car.copy(), CurrentCustomize_PlateID);
    if (free) {
        // A free style has no purchase to save it, so it is stored as soon as it is tapped.
        car.SetCarPlateBody_Save(car.copy(), CurrentCustomize_PlateID);
        // The default plate would keep the characters of the style before it, which may be white.
        car.LoadCustomize_SavedValues(car.copy());
    }
    Cutomize_BuyBtAction(!free, platePrice());
    // This follows the reload above, so that the characters in the fields end up on the car and
    // not the saved ones.
    showTypedPlate();
    // The list is drawn last because it reads the stored style and the active one, and the steps
    // above can change both.
    listPlates();
}

void CustomizeMenu::OnChnaged_CarPlateValue() {
    showTypedPlate();
    // New characters cost the style's price even when that style is the stored one: with style 2
    // stored, tapping it is free, but typing one character offers it for sale again. Style 0
    // offers nothing.
    if (CurrentCustomize_PlateID != 0) Cutomize_BuyBtAction(true, platePrice());
    playSfx(sfx::selectItemClick);
}

PlateValue CustomizeMenu::typedPlate() const {
    return {Plate_2NumInputField->text(), Plate_CityCharInputField->text(), Plate_3NumInputField->text(),
            Plate_CityNumInputField->text()};
}

// The factory characters appear only while all four fields are empty. A single typed character
// switches the plate to the typed value, with the other parts blank.
void CustomizeMenu::showTypedPlate() {
    const PlateValue typed = typedPlate();
    CusCarDB->SetCarPlateValue(typed == PlateValue{} ? CusCarDB->Plates_Input.front()->factoryValue : typed);
}

int CustomizeMenu::platePrice() const {
    return CusCarDB->ListOfPlate_Sprite[CurrentCustomize_PlateID]._Price;
}

}  // namespace qv
