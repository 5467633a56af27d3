// The hub's own cars and their slots.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/car_buttons.h"
#include "garage/hub/car_info_input.h"
#include "garage/hub/menu_game_m.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// How many buttons a stored count gets. A damaged save may hold any number.
int listed(const PrefKey<int>& count) {
    // The clamp keeps the button loops bounded: a stored -5 gives 0 and a stored 5000 gives 100.
    return std::clamp(prefs().get(count), 0, 100);
}

}  // namespace

void MenuGame_M::MyCarsManager(MyCarsCommand ID) {
    switch (ID) {
        case MyCarsCommand::Open: return openMyCars();
        case MyCarsCommand::Close: return closeMyCars();
        case MyCarsCommand::Rebuild: return rebuildMyCars();
        // CurrentCar_ID and CurrentCar_PosID follow the car on show, so browsing with the arrows
        // changes them, and Select then saves whichever copy is being shown.
        case MyCarsCommand::Select: return selectCopy({CurrentCar_ID, CurrentCar_PosID});
        // Closing comes first because it puts the saved car back if another one was only being
        // browsed. The request that follows then concerns the selected car.
        case MyCarsCommand::Customize: return closeMyCars(), customizeRequested();
        case MyCarsCommand::Accessories: return closeMyCars(), accessoriesRequested();
    }
}

void MenuGame_M::openMyCars() {
    if (!requireCar()) return;
    AllMenuAnimM_Script->OpenMenu(menus::myCars);
    playSfx(sfx::buttonClick);
    CameraCM_Script->SetCameraWithSetup(MyCarsCamera_Setup);
    rebuildMyCars();
}

void MenuGame_M::closeMyCars() {
    AllMenuAnimM_Script->CloseMenu(menus::myCars);
    playSfx(sfx::buttonClickBack);
    CameraCM_Script->ResetCamera();
    // The key holds the selected copy, the two fields the copy on show. They differ when the
    // player browsed to another car and left without selecting it, and the rebuild then loads the
    // selected one again.
    if (prefs().get(keys::currentCar) != CarCopy{CurrentCar_ID, CurrentCar_PosID}.text()) rebuildMyCars();
    // This comes after the possible reload, since CurrentCar may have changed there.
    General_CarInfoData->LoadCar_InformationsData(CurrentCar);
}

void MenuGame_M::selectCopy(const CarCopy& copy) {
    playSfx(sfx::selectItemClick);
    // The three keys describe one copy and must change together: the text form is compared with
    // the buttons' ids, while the id and position let rebuildMyCars name the car without taking
    // the text apart.
    prefs().set(keys::currentCar, copy.text());
    prefs().set(keys::currentCarId, copy.Car_ID);
    prefs().set(keys::currentCarPosId, copy.Car_PosId);
    // The copy being selected is normally the one already on show, and MyCars_LoadCar returns
    // early for that. Clearing the field forces a full pass, which also runs markMyCars; without
    // it the select button would stay visible and the old button would keep its mark.
    loadedCopy_ = {};
    MyCars_LoadCar(copy.Car_ID, copy.Car_PosId);
}

void MenuGame_M::showOwnedCount() const {
    if (!ProfileMyCarsInUI_Txt) return;
    int owned = 0;
    // Copies are counted, not models: two of one car and one of another show 3.
    for (const CarRecord& car : ListOfAllCars) owned += listed(keys::ownedCopies(car.Car_ID));
    ProfileMyCarsInUI_Txt->setText(std::to_string(owned));
}

// Leaves the car id for the caller to fill in. Empty and locked slots are left without one, and
// that is how markMyCars and the arrows tell them from cars.
MyCars_Btn_Input& MenuGame_M::addSlotButton(std::string name, SlotMode mode) {
    auto& button = *MyCars_AllCarsBtn_Parrent->spawn(MyCars_CarBtn_Prefab).get<MyCars_Btn_Input>();
    button.node().setName(std::move(name));
    button.hub = this;
    button.SetButtonSelect(mode, false);
    return *MyCars_AllCarsBtn_List.emplace_back(button);
}

// Builds the list in a fixed order: owned copies, then empty slots, then a single locked one.
// markMyCars stops at the first button without a car id, so no car may be added after the slots.
void MenuGame_M::rebuildMyCars() {
    ClearList(MyCars_AllCarsBtn_List);
    // A current car that the player does not own is still shown, so that no menu is left without one.
    CarCopy current{prefs().get(keys::currentCarId), prefs().get(keys::currentCarPosId)};
    for (const CarRecord& car : ListOfAllCars)
        for (int n = 0; n < listed(keys::ownedCopies(car.Car_ID)); ++n) {
            // A copy is known by its model and its number among that model's copies, counted from
            // 0. Three copies of a car get the positions 0, 1 and 2.
            const CarCopy copy{car.Car_ID, n};
            MyCars_Btn_Input& button = addSlotButton(copy.text(), SlotMode::Owned);
            button._CarID = car.Car_ID;
            button._CarPosID = n;
            button._CarFull_ID = copy.text();
            button.Car_Icon->setSprite(car.CarIcon);
            button.CarModel_Txt->setText(car.CarName);
            button.CarClass_Icon->setSprite(AllCarsClass.at(car.CarClass_ID)._CassMiniIcon);
            // An owned copy whose text equals the saved one takes precedence over the separate id
            // and position keys read above.
            if (copy.text() == prefs().get(keys::currentCar)) current = copy;
        }
    showOwnedCount();
    for (int n = 0; n < listed(keys::freeSlots); ++n) addSlotButton(fmt::format("empty{}", n), SlotMode::Empty);
    addSlotButton("locked", SlotMode::Locked);
    // The slots and the count are already drawn at this point. What follows needs a car to load.
    if (!prefs().has(keys::currentCar)) return;

    MyCars_LoadCar(current.Car_ID, current.Car_PosId);
    // MyCars_LoadCar marks the buttons too, but not when it returns early because the car is
    // already loaded. The buttons are new here, so they need marking in that case as well.
    markMyCars();
    General_CarInfoData->LoadCar_InformationsData(CurrentCar);
    MyCars_CarInfoData->LoadCar_InformationsData(CurrentCar);
    // Refresh loads nothing and makes no sound. It must follow markMyCars, which sets the list
    // position that the arrows are worked out from.
    MyCarsNextAndPrevCars_Btn(ArrowCommand::Refresh);
}

void MenuGame_M::MyCars_LoadCar(const std::string& _CarID, int _CarPosID) {
    const CarCopy copy{_CarID, _CarPosID};
    // The test of CurrentCar lets the load go ahead when no car is standing there, even if the ids
    // match.
    if (CurrentCar && copy == loadedCopy_) return;
    loadedCopy_ = copy;
    CurrentCar_ID = copy.Car_ID;
    CurrentCar_PosID = copy.Car_PosId;

    CarDB_Input& car = showCar(ListOfAllCars[FindCarID_WithName(copy.Car_ID)]);
    // showCar receives just the model's record, so the copy's number and full id are filled in
    // here, ahead of loading its saved customization.
    car.Car_PosId = copy.Car_PosId;
    car.CarFull_ID = copy.text();
    car._carController->lights.Small_LightsOn = true;
    MyCars_CarInfoData->LoadCar_InformationsData(CurrentCar);
    car.LoadCustomize_SavedValues(copy);
    markMyCars();
}

// Keeps two marks apart: the saved copy gets the Current mode, and the copy on show gets the
// selection. While the player browses they lie on different buttons.
void MenuGame_M::markMyCars() {
    const std::string current = prefs().get(keys::currentCar), shown = loadedCopy_.text();
    // Stays -1 when the car on show has no button, as with one that is not owned. The next arrow
    // then leads to index 0, and the previous one, at -2, is hidden.
    MyCars_CurrentCar_ListID = -1;
    for (int index = 0; index < std::ssize(MyCars_AllCarsBtn_List); ++index) {
        MyCars_Btn_Input& button = *MyCars_AllCarsBtn_List[index];
        if (button._CarID.empty()) break;
        const bool isShown = button._CarFull_ID == shown;
        button.SetButtonSelect(button._CarFull_ID == current ? SlotMode::Current : SlotMode::Owned, isShown);
        if (isShown) MyCars_CurrentCar_ListID = index;
    }
    // Another car than the saved one can be selected but not customized; the saved one can be
    // customized but has nothing left to select.
    MyCars_SelectCarBtn->setShown(shown != current);
    MyCars_CustomizeCarBtn->setShown(shown == current);
    MyCars_LavazemiCarBtn->setShown(shown == current);
}

void MenuGame_M::MyCarsNextAndPrevCars_Btn(ArrowCommand _ID) {
    // Gives null beyond either end and at a slot without a car. With three cars at 0 to 2 and the
    // last on show, a step of 1 lands on slot 3, which has no car id, so there is no next car.
    const auto neighbour = [this](int step) -> const MyCars_Btn_Input* {
        const int index = MyCars_CurrentCar_ListID + step;
        if (index < 0 || index >= std::ssize(MyCars_AllCarsBtn_List)) return nullptr;
        return MyCars_AllCarsBtn_List[index]->_CarID.empty() ? nullptr : MyCars_AllCarsBtn_List[index].get();
    };
    if (_ID != ArrowCommand::Refresh) {
        if (const auto* button = neighbour(_ID == ArrowCommand::Next ? 1 : -1))
            MyCars_LoadCar(button->_CarID, button->_CarPosID);
        playSfx(sfx::buttonClick);
    }
    // Loading a neighbour has moved MyCars_CurrentCar_ListID through markMyCars, so both arrows
    // are judged from the new place.
    MyCars_PrevCar_Btn->setShown(neighbour(-1));
    MyCars_NextCar_Btn->setShown(neighbour(1));
}

void MenuGame_M::CarsNewSlot_Manager(SlotCommand _ID) {
    switch (_ID) {
        case SlotCommand::Open:
            AllMenuAnimM_Script->CarsNewSlotPopup_AnimOpen();
            return CarsNewSlot_PriceTxt->setText(groupedText(CarsNewSlot_Price));
        case SlotCommand::Close:
            AllMenuAnimM_Script->CarsNewSlotPopup_AnimClose();
            return playSfx(sfx::buttonClickBack);
        case SlotCommand::Buy:
            // The slot is added only once pay has returned true; otherwise the popup stays as it
            // is.
            if (pay(CarsNewSlot_Price)) CarsNewSlot_Riwarded();
            return;
        case SlotCommand::Advert: return advertRequested(newSlotReward);
    }
}

void MenuGame_M::CarsNewSlot_Riwarded() {
    // A negative stored count is raised to 0 before the addition. From -3 the player ends with 1
    // slot; adding directly would give -2, which is listed as none.
    prefs().set(keys::freeSlots, std::max(prefs().get(keys::freeSlots), 0));
    prefs().add(keys::freeSlots, 1);
    CarsNewSlot_Manager(SlotCommand::Close);
    // With the menu closed no rebuild is needed, as openMyCars rebuilds the list anyway.
    if (AllMenuAnimM_Script->CurrentMenuID == menus::myCars) rebuildMyCars();
    confirm(texts::slotAdded, sfx::freeCoinCollect);
    AddRiwarderd_Items({texts::newSlot, CarsNewSlot_Icon});
}

}  // namespace qv
