// The customisation tabs that list parts: rims, spoilers, horns, front and rear lights. All five behave alike: a part
// that the copy owns is fitted and saved at once, and another waits on the car until it is bought or the tab is left.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_customise_prices.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {
namespace {

/// All that differs from one list of parts to the next.
template <class Button>
struct PartList {
    Menu_GameManager& hub;
    const keys::CarPart& part;
    const Template& prefab;
    Node& parent;
    // The vector belongs to LegacyCustomise. A PartList is made anew for each call, while the
    // buttons stay from one call to the next.
    std::vector<Ref<Button>>& buttons;
    // Names the button's field that holds its index. build() writes it, and the button's click
    // handler reads it to say which part was pressed.
    int Button::*id;
    int count;
    std::function<int(int)> price;
    int CarDB_Input::*shown;           ///< The part that the car shows, which a purchase buys.
    std::function<void(int)> preview;  ///< Puts the part on the car, and sets `shown`.
    // Called for each button on every build, so it must set all that differs between cars, not
    // just what a new button lacks.
    std::function<void(Button&, int)> dress;

    // Needs a current car. The public methods below test for one before they make a list.
    CarDB_Input& car() const { return *hub.Current_Car; }
    // The flag is kept by copy and by part, so a part bought for one copy is still locked on
    // another copy of the same model.
    bool isOwned(int index) const { return prefs().get(part.bought(car().copy(), index)) == Flag::Yes; }
};

// Makes the row match the list and marks each button from the saved keys. It does not look at the
// part on the car, so a part on trial is never drawn as the fitted one.
template <class Button>
void build(const PartList<Button>& list) {
    list.hub.customise.hideCustomizeBuy();
    // Buttons of the right number stay, so that the one under the pointer goes on answering.
    const bool isWhole = std::ssize(list.buttons) == list.count &&
                         std::ranges::all_of(list.buttons, [](const Ref<Button>& button) { return bool(button); });
    if (!isWhole) {
        // One empty reference is enough to replace the whole row, since index and position must
        // agree throughout.
        destroyAll(list.buttons);
        for (int index = 0; index < list.count; ++index) {
            Node& node = list.parent.spawn(list.prefab);
            node.setName(list.prefab.name + std::to_string(index));
            Button& button = *node.get<Button>();
            button.hub = list.hub;
            list.buttons.emplace_back(button);
        }
    }
    const int saved = prefs().get(list.part.fitted(list.car().copy()));
    // Kept buttons are dressed again as well, because they may have served another car with as
    // many parts. With parts 0 and 1 owned and 1 saved, button 0 is drawn as owned, 1 as fitted
    // and 2 as locked.
    for (int index = 0; index < list.count; ++index) {
        Button& button = *list.buttons[index];
        button.*list.id = index;
        list.dress(button, index);
        button.showState(list.isOwned(index), index == saved);
    }
}

// Shows the part in either case, but stores it only if the copy owns it. An index outside the list
// becomes 0, so 4 in a list of four gives the stock part.
template <class Button>
void choose(const PartList<Button>& list, int index) {
    if (index < 0 || index >= list.count) index = 0;
    if (list.isOwned(index)) {
        list.hub.customise.hideCustomizeBuy();
        // Must come before build(), which reads this key to decide which button carries the mark.
        prefs().set(list.part.fitted(list.car().copy()), index);
        build(list);
    } else {
        list.hub.customise.showCustomizeBuy(list.price(index));
    }
    list.preview(index);
}

/// A copy that has none, or one that its model lacks, is given the stock part.
template <class Button>
void load(const PartList<Button>& list) {
    const CarCopy copy = list.car().copy();
    const std::optional<int> stored = prefs().find(list.part.fitted(copy));
    // The lower bound of 1 lets a stored 0 stand for a car with an empty list. Compared with a
    // count of 0, it would be refused and written again on every load.
    if (!stored || *stored < 0 || *stored >= std::max(list.count, 1)) {
        prefs().set(list.part.fitted(copy), 0);
        // Without this flag choose() would find the stock part unowned and offer it for sale.
        prefs().set(list.part.bought(copy, 0), Flag::Yes);
    }
    // The key is read again because it may just have been repaired.
    choose(list, prefs().get(list.part.fitted(copy)));
}

// Stores the part that is on the car as bought and fitted. Both keys are written before build(),
// so its button is drawn unlocked, and choose() then takes the owned branch and puts the part on
// the car again.
template <class Button>
void save(const PartList<Button>& list) {
    list.hub.customise.hideCustomizeBuy();
    const CarCopy copy = list.car().copy();
    const int shown = list.car().*list.shown;
    prefs().set(list.part.fitted(copy), shown);
    prefs().set(list.part.bought(copy, shown), Flag::Yes);
    build(list);
    choose(list, shown);
}

template <class Button>
void manage(const PartList<Button>& list, PartListCommand command) {
    switch (command) {
        case PartListCommand::Build: return build(list);
        case PartListCommand::Load: return load(list);
        case PartListCommand::Save: return save(list);
    }
}

// The callbacks hold references to the hub and the current car, so a list must not be kept after
// that car is replaced. The callers make one, use it and drop it within a single call.
PartList<Rims_BtnInput> rimList(Menu_GameManager& hub) {
    CarDB_Input& car = *hub.Current_Car;
    return {.hub = hub,
            .part = keys::carRim,
            .prefab = hub.customise.MyRimBtn_Prefab,
            .parent = *hub.customise.MyAllRimsBtn_Parrent,
            .buttons = hub.customise.MyAllRimsBtn_List,
            .id = &Rims_BtnInput::CurrentRimBtnID,
            .count = static_cast<int>(car.RimsIcon.size()),
            .price = [&car](int index) { return priceOf(car.Rims_Price, index); },
            .shown = &CarDB_Input::CurrentRimActiveID,
            .preview = [&hub](int index) { hub.customise.ActiveCustomizeCarsRim(index); },
            .dress =
                [&car](Rims_BtnInput& button, int index) {
                    // The picture and its two shadows are given the same icon.
                    for (const Ref<Image>& picture : {button.Rim_Img, button.RimShadow1_Img, button.RimShadow2_Img})
                        picture->setSprite(car.RimsIcon[index]);
                }};
}

PartList<SpoilersBtn_Input> spoilerList(Menu_GameManager& hub) {
    CarDB_Input& car = *hub.Current_Car;
    return {.hub = hub,
            .part = keys::carSpoiler,
            .prefab = hub.customise.MySpoilerBtn_Prefab,
            .parent = *hub.customise.MyAllSpoilerBtn_Parrent,
            .buttons = hub.customise.MyAllSpoilerBtn_List,
            .id = &SpoilersBtn_Input::CurrentSpoilerBtnID,
            .count = static_cast<int>(car.Spoilers_Input.size()),
            .price = [&car](int index) { return priceOf(car.SpoilerSPrice, index); },
            .shown = &CarDB_Input::CurrentSpoilerActiveID,
            .preview = [&hub](int index) { hub.customise.ActiveCustomizeCarsSpoiler(index); },
            .dress =
                [&car](SpoilersBtn_Input& button, int index) {
                    // The count comes from the spoilers and not from their icons, so a spoiler may
                    // lack one. With five spoilers and four icons, button 4 gets an empty sprite
                    // instead of a read past the end.
                    button.Spoiler_Img->setSprite(index < std::ssize(car.Spoilers_Icon) ? car.Spoilers_Icon[index]
                                                                                        : Sprite());
                }};
}

PartList<Horn_BtnInput> hornList(Menu_GameManager& hub) {
    CarDB_Input& car = *hub.Current_Car;
    return {.hub = hub,
            .part = keys::carHorn,
            .prefab = hub.customise.MyHornBtn_Prefab,
            .parent = *hub.customise.MyAllHornBtn_Parrent,
            .buttons = hub.customise.MyAllHornBtn_List,
            .id = &Horn_BtnInput::CurrentHornBtnID,
            .count = static_cast<int>(car.Horn_Input.size()),
            .price = [&car](int index) { return priceOf(car.HornSPrice, index); },
            .shown = &CarDB_Input::CurrentHornActiveID,
            // A horn is heard, not seen: choosing one only marks it.
            .preview = [&car](int index) { car.CurrentHornActiveID = partOrStock(index, car.Horn_Input); },
            .dress =
                [&hub](Horn_BtnInput& button, int index) {
                    button.Horn_Img->setSprite(hub.customise.Horn_Icon);
                    // Horns all share one icon, so the number tells them apart. It counts from 1:
                    // index 0 shows 1.
                    button.NumberOfHorn_Txt->setText(std::to_string(index + 1));
                }};
}

PartList<LightsBtn_Input> lightList(Menu_GameManager& hub, bool isFront) {
    CarDB_Input& car = *hub.Current_Car;
    // Refers to the car's own vector, not to a local copy. The price and dress callbacks go on
    // using it after this function has returned.
    const std::vector<CustomLight_Input>& lights = isFront ? car.FrontCustom_Lights : car.RearCustom_Lights;
    return {.hub = hub,
            .part = isFront ? keys::carFrontLight : keys::carRearLight,
            .prefab = isFront ? hub.customise.CarFrontLightBtn_Prefab : hub.customise.CarRearLightBtn_Prefab,
            .parent = isFront ? *hub.customise.CarFrontLightBtns_Parrent : *hub.customise.CarRearLightBtns_Parrent,
            .buttons = isFront ? hub.customise.MyAllCarFrontLightBtn_List : hub.customise.MyAllCarRearLightBtn_List,
            .id = &LightsBtn_Input::CurrentLight_BtnID,
            .count = static_cast<int>(lights.size()),
            .price = [&lights](int index) { return lightPrice(lights, index); },
            .shown = isFront ? &CarDB_Input::Current_FLight_ActiveID : &CarDB_Input::Current_RLight_ActiveID,
            .preview =
                [&hub, isFront](int index) {
                    isFront ? hub.customise.ActiveCustomizeCarsFrontLight(index)
                            : hub.customise.ActiveCustomizeCarsRearLight(index);
                },
            .dress =
                [&lights, isFront](LightsBtn_Input& button, int index) {
                    // LightsBtnAction reads this to send a click to the front or the rear list, as
                    // both rows use the same button type.
                    button.IsForintLight = isFront;
                    for (const Ref<Image>& picture : {button.Current_Image, button.Shadow1_Img, button.Shadow2_Img})
                        picture->setSprite(lights[index].Icon);
                }};
}

}  // namespace

// The test must come before rimList(), which dereferences Current_Car at once. The managers and
// button actions below are guarded in the same way.
void LegacyCustomise::CarRims_CutomizeManager(PartListCommand _ID) {
    if (hub_.Current_Car) manage(rimList(hub_), _ID);
}

void LegacyCustomise::CarSpoiler_CutomizeManager(PartListCommand _ID) {
    if (hub_.Current_Car) manage(spoilerList(hub_), _ID);
}

void LegacyCustomise::CarHorn_CutomizeManager(PartListCommand _ID) {
    if (hub_.Current_Car) manage(hornList(hub_), _ID);
}

void LegacyCustomise::CarFrontLight_CutomizeManager(PartListCommand _ID) {
    if (hub_.Current_Car) manage(lightList(hub_, true), _ID);
}

void LegacyCustomise::CarRearLight_CutomizeManager(PartListCommand _ID) {
    if (hub_.Current_Car) manage(lightList(hub_, false), _ID);
}

// RimBtnAction passes its stored index through here to choose(), which also takes care of an index
// that the present car lacks.
void LegacyCustomise::CustomizeCarsRimBtn_Action(int _ID) {
    if (hub_.Current_Car) choose(rimList(hub_), _ID);
}

void LegacyCustomise::CustomizeCarsSpoilerBtn_Action(int _ID) {
    if (hub_.Current_Car) choose(spoilerList(hub_), _ID);
}

void LegacyCustomise::CustomizeCarsHornBtn_Action(int _ID) {
    if (hub_.Current_Car) choose(hornList(hub_), _ID);
}

void LegacyCustomise::CustomizeCarsFrontLightBtn_Action(int _ID) {
    if (hub_.Current_Car) choose(lightList(hub_, true), _ID);
}

void LegacyCustomise::CustomizeCarsRearLightBtn_Action(int _ID) {
    if (hub_.Current_Car) choose(lightList(hub_, false), _ID);
}

// This and the three methods after it do not test for a current car. The lists call them from
// their previews, when the test has already been made.
void LegacyCustomise::ActiveCustomizeCarsRim(int _ID) {
    hub_.Current_Car->SetCarRim(_ID);
}

void LegacyCustomise::ActiveCustomizeCarsSpoiler(int _ID) {
    hub_.Current_Car->SetCarSpoiler(_ID);
}

void LegacyCustomise::ActiveCustomizeCarsFrontLight(int _ID) {
    hub_.Current_Car->SetFrontLight(_ID);
}

void LegacyCustomise::ActiveCustomizeCarsRearLight(int _ID) {
    hub_.Current_Car->SetRearLight(_ID);
}

// Plays the horn marked on the car. It is kept apart from choosing, so that loading a copy's horn
// makes no sound.
void LegacyCustomise::ActiveCustomizeCarsHorn() {
    if (!hub_.Current_Car || !Horn_SoundAS || hub_.Current_Car->Horn_Input.empty()) return;
    const CarDB_Input& car = *hub_.Current_Car;
    Horn_SoundAS->stop();
    // CurrentHornActiveID may not fit this car's list, so it goes through partOrStock. The list is
    // known not to be empty from the test above.
    Horn_SoundAS->setClip(car.Horn_Input[partOrStock(car.CurrentHornActiveID, car.Horn_Input)]);
    Horn_SoundAS->play();
}

// Ownership outranks the saved mark: a part that is saved but not owned gets the lock colour and
// the lock icon, and no active icon.
void PartButtonLook::showState(bool owned, bool saved) {
    IsLocked = !owned;
    Border->setColor(!owned ? LockColor : saved ? ActiveColor : DeactiveColor);
    ActiveIcon->setShown(owned && saved);
    LockIcon->setShown(!owned);
}

void Rims_BtnInput::RimBtnAction() {
    hub->customise.CustomizeCarsRimBtn_Action(CurrentRimBtnID);
    hub->PlaySoundSFXBtn(sfx::selectItemClick);
}

void SpoilersBtn_Input::SpoilerBtnAction() {
    hub->customise.CustomizeCarsSpoilerBtn_Action(CurrentSpoilerBtnID);
    hub->PlaySoundSFXBtn(sfx::selectItemClick);
}

void Horn_BtnInput::HornBtnAction() {
    hub->customise.CustomizeCarsHornBtn_Action(CurrentHornBtnID);
    // Must follow the action above, which sets the horn that is played here. In the other order
    // the click would sound the horn chosen before.
    hub->customise.ActiveCustomizeCarsHorn();
}

void LightsBtn_Input::LightsBtnAction() {
    IsForintLight ? hub->customise.CustomizeCarsFrontLightBtn_Action(CurrentLight_BtnID)
                  : hub->customise.CustomizeCarsRearLightBtn_Action(CurrentLight_BtnID);
    hub->PlaySoundSFXBtn(sfx::selectItemClick);
}

}  // namespace qv
