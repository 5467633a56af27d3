// The customisation tabs that list parts: rims, spoilers, horns and lights. A part that the copy owns is fitted free.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "garage/customise/customize_menu.h"

namespace qv {
namespace {

// Collects one field of the lights into a list of its own, in the same order, so an index still
// means the same light.
template <class T>
std::vector<T> each(const std::vector<CustomLight_Input>& lights, T CustomLight_Input::*field) {
    std::vector<T> values;
    values.reserve(lights.size());
    for (const CustomLight_Input& light : lights) values.push_back(light.*field);
    return values;
}

}  // namespace

/// All that differs from one kind of part to the next.
struct CustomizeMenu::PartTab {
    // A tab is built for a single call: it refers to the menu's list and the car's field, and must
    // not outlive either.
    Node& list;
    keys::CarPart keys;
    std::vector<int> prices;
    std::vector<Sprite> icons;
    // A reference, so reading it after the preview gives the car's present part and not the one
    // from when the tab was built.
    const int& shown;
    void (CarDB_Input::*show)(int);
    void (CarDB_Input::*save)(const CarCopy&, int);
    std::string_view sound;  ///< Of fitting one.
    bool isHeard = false;    ///< Its parts look alike, so they are numbered, and choosing one plays nothing else.

    bool isBought(const CarCopy& copy, int index) const { return prefs().get(keys.bought(copy, index)) == Flag::Yes; }
};

// The car must be set, which opening a tab does. The initialisers have to follow the order of
// PartTab's fields, as C++ requires of designated ones.
CustomizeMenu::PartTab CustomizeMenu::rimsTab() const {
    return {.list = *Customize_AllRimsBtn_Parrent,
            .keys = keys::carRim,
            .prices = CusCarDB->Rims_Price,
            .icons = CusCarDB->RimsIcon,
            .shown = CusCarDB->CurrentRimActiveID,
            .show = &CarDB_Input::SetCarRim,
            .save = &CarDB_Input::SetCarRim_Save,
            .sound = sfx::carRimChange};
}

CustomizeMenu::PartTab CustomizeMenu::spoilerTab() const {
    return {.list = *Customize_AllSpoilersBtn_Parrent,
            .keys = keys::carSpoiler,
            .prices = CusCarDB->SpoilerSPrice,
            .icons = CusCarDB->Spoilers_Icon,
            .shown = CusCarDB->CurrentSpoilerActiveID,
            .show = &CarDB_Input::SetCarSpoiler,
            .save = &CarDB_Input::SetCarSpoiler_Save,
            .sound = sfx::carSpoiler};
}

CustomizeMenu::PartTab CustomizeMenu::hornTab() const {
    // Horns have no icons of their own, so one sprite is repeated, 4 times for 4 horns. The
    // buttons are counted by the prices, so there must be no more prices than horns. Previewing a
    // horn means playing it.
    return {.list = *Customize_AllHornsBtn_Parrent,
            .keys = keys::carHorn,
            .prices = CusCarDB->HornSPrice,
            .icons = std::vector(CusCarDB->Horn_Input.size(), Customize_HornSprite),
            .shown = CusCarDB->CurrentHornActiveID,
            .show = &CarDB_Input::PlayHorn,
            .save = &CarDB_Input::SetCarHorn_Save,
            .sound = sfx::itemPurchased,
            .isHeard = true};
}

CustomizeMenu::PartTab CustomizeMenu::frontLightTab() const {
    // Prices and icons come from the same lights, so the two lists are equally long.
    return {.list = *Customize_AllFrontLightsBtn_Parrent,
            .keys = keys::carFrontLight,
            .prices = each(CusCarDB->FrontCustom_Lights, &CustomLight_Input::Price),
            .icons = each(CusCarDB->FrontCustom_Lights, &CustomLight_Input::Icon),
            .shown = CusCarDB->Current_FLight_ActiveID,
            .show = &CarDB_Input::SetFrontLight,
            .save = &CarDB_Input::SetFrontLight_Save,
            .sound = sfx::carRimChange};
}

CustomizeMenu::PartTab CustomizeMenu::rearLightTab() const {
    return {.list = *Customize_AllRearLightsBtn_Parrent,
            .keys = keys::carRearLight,
            .prices = each(CusCarDB->RearCustom_Lights, &CustomLight_Input::Price),
            .icons = each(CusCarDB->RearCustom_Lights, &CustomLight_Input::Icon),
            .shown = CusCarDB->Current_RLight_ActiveID,
            .show = &CarDB_Input::SetRearLight,
            .save = &CarDB_Input::SetRearLight_Save,
            .sound = sfx::carRimChange};
}

void CustomizeMenu::manageParts(const PartTab& tab, TabCommand command) {
    if (command == TabCommand::Load) return listParts(tab);
    CarDB_Input& car = *CusCarDB;
    // The price is that of the part now on the car. The callback holds references to the tab,
    // which works because purchase runs it before returning, while the caller's tab still exists.
    purchase(
        tab.prices[tab.shown], [&] { (car.*tab.save)(car.copy(), tab.shown); }, tab.sound);
}

// Previews a part, and settles it at once if the copy owns it. For an unowned part priced 500, the
// saved part stays as it was and the buy button appears with 500; for an owned one the choice is
// saved and the button goes away.
void CustomizeMenu::choosePart(const PartTab& tab, int index) {
    CarDB_Input& car = *CusCarDB;
    (car.*tab.show)(index);
    const bool isBought = tab.isBought(car.copy(), tab.shown);
    if (isBought) (car.*tab.save)(car.copy(), tab.shown);
    if (!tab.isHeard) playSfx(isBought ? tab.sound : sfx::selectItemClick);
    Cutomize_BuyBtAction(!isBought, tab.prices[tab.shown]);
    // Comes after the save, since the list reads the fitted part from the preferences.
    listParts(tab);
}

void CustomizeMenu::listParts(const PartTab& tab) {
    const CarCopy copy = CusCarDB->copy();
    const int saved = prefs().get(tab.keys.fitted(copy));
    for (CustomizeItemBtn_Input* button : itemButtons(tab.list, std::ssize(tab.prices))) {
        const int index = button->_ItemID;
        const bool isBought = tab.isBought(copy, index);
        // Ownership is tested first, then whether the part is the saved one. With part 1 owned and
        // saved and an unowned part 3 on preview, 1 is Saved without a border and 3 is NotOwned
        // with one.
        const PartMode mode = !isBought ? PartMode::NotOwned : index == saved ? PartMode::Saved : PartMode::Owned;
        button->Item_Icon->setSprite(tab.icons[index]);
        // Labels start at 1 while indexes start at 0.
        if (tab.isHeard) button->ItemNumber_txt->setText(std::to_string(index + 1));
        button->showPrice(isBought ? std::nullopt : std::optional(tab.prices[index]));
        button->SetButtonSelect(mode, index == tab.shown);
    }
}

void CustomizeMenu::RimsCutomize_Manager(TabCommand _ID) {
    manageParts(rimsTab(), _ID);
}

void CustomizeMenu::OnChnaged_CarRims(int RimID) {
    choosePart(rimsTab(), RimID);
}

void CustomizeMenu::SpoilerCutomize_Manager(TabCommand _ID) {
    manageParts(spoilerTab(), _ID);
}

void CustomizeMenu::OnChnaged_CarSpoilers(int SpoilerID) {
    choosePart(spoilerTab(), SpoilerID);
}

void CustomizeMenu::HornCutomize_Manager(TabCommand _ID) {
    manageParts(hornTab(), _ID);
}

void CustomizeMenu::OnChnaged_CarHorns(int HornID) {
    choosePart(hornTab(), HornID);
}

void CustomizeMenu::FrontLightCutomize_Manager(TabCommand _ID) {
    manageParts(frontLightTab(), _ID);
}

void CustomizeMenu::OnChnaged_CarFrontLight(int LightID) {
    choosePart(frontLightTab(), LightID);
}

void CustomizeMenu::RearLightCutomize_Manager(TabCommand _ID) {
    manageParts(rearLightTab(), _ID);
}

// The id is the tapped button's _ItemID, an index into the car's rear lights.
void CustomizeMenu::OnChnaged_CarRearLight(int LightID) {
    choosePart(rearLightTab(), LightID);
}

}  // namespace qv
