// The older hub's own cars and their slots.
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "legacy/menu/legacy_car_buttons.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// How many buttons a stored count gets. A damaged save may hold any number.
int listed(const PrefKey<int>& count) {
    // A stored -3 gives no buttons and 500 gives 100.
    return std::clamp(prefs().get(count), 0, 100);
}

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

}  // namespace

void Menu_GameManager::MyCarsManager(LegacyMyCarsCommand ID) {
    switch (ID) {
        case LegacyMyCarsCommand::Open:
            MAnimM_Script->MyCarsMenuEnter();
            playSfx(sfx::buttonClick);
            return rebuildMyCars();
        case LegacyMyCarsCommand::Close:
            MAnimM_Script->MyCarsMenuExit();
            playSfx(sfx::buttonClickBack);
            // The player may leave while looking at a copy that was not selected. The names are
            // compared as id followed by position, and when they differ the rebuild puts the
            // selected copy back on show.
            if (prefs().get(keys::currentCar) != MyCurrentCar_Id + std::to_string(MyCurrentCar_PosId)) rebuildMyCars();
            return CameraM_Controller->ResetCamera();
        case LegacyMyCarsCommand::Rebuild: return rebuildMyCars();
        case LegacyMyCarsCommand::Select: return selectShownCopy();
    }
}

// The reference returned is to the button itself and not to the list's element, so it stays good
// when the list grows.
MyCarBtn_Input& Menu_GameManager::addMyCarButton(std::string name) {
    auto& button = *MyAllCarBtn_Parrent->spawn(MyCar_Prefab).get<MyCarBtn_Input>();
    button.node().setName(std::move(name));
    button.hub = this;
    return *MyAllCarBtn_List.emplace_back(button);
}

void Menu_GameManager::rebuildMyCars() {
    // MyCarsBtn_Action skips a copy whose name is still held here. Without this line it would take
    // the current copy as already shown, and the car destroyed below would not be made again.
    _tempCarId.clear();
    destroyAll(MyAllCarBtn_List);

    const std::string current = prefs().get(keys::currentCar);
    for (const CarRecord& car : ListOfCars)
        for (int copy = 0; copy < listed(keys::ownedCopies(car.Car_ID)); ++copy) {
            MyCarBtn_Input& button = addMyCarButton(car.Car_ID + std::to_string(copy));
            button._CarID = car.Car_ID;
            button._NumberOfCar = copy;
            button.CarIcon->setSprite(car.CarIcon);
            setShown(button.ActiveCar_Object, button.copyText() == current);
        }
    if (Current_Car) Current_Car->node().destroy();
    Current_Car = {};
    // Runs after the old car is gone and before the empty and locked buttons are added, so only
    // owned copies are searched. If none matches the saved name, there is no current car and
    // CurrentCarSInfoCheck() hides the panels.
    for (const Ref<MyCarBtn_Input>& button : MyAllCarBtn_List)
        if (button->copyText() == current) {
            MyCarsBtn_Action(button->_CarID, button->_NumberOfCar);
            break;
        }

    // One button for each free slot, of which slots() adds one for every purchase.
    for (int slot = 0; slot < listed(keys::freeSlots); ++slot) {
        MyCarBtn_Input& button = addMyCarButton("empty" + std::to_string(slot));
        button.IsNewCarMode = true;
        setShown(button.NewCar_Object, true);
        button.CarIcon->node().hide();
    }
    // A single locked button closes the row, however many cars and slots there are.
    MyCarBtn_Input& locked = addMyCarButton("locked");
    locked.IsLockedMode = true;
    setShown(locked.Locked_Object, true);
    locked.CarIcon->node().hide();
    CurrentCarSInfoCheck();
}

void Menu_GameManager::selectShownCopy() {
    playSfx(sfx::selectItemClick);
    const std::string copy = MyCurrentCar_Id + std::to_string(MyCurrentCar_PosId);
    // The joined name, the id and the position are three keys for one choice and must be written
    // together. Id "x" at position 2 is stored as "x2", "x" and 2.
    prefs().set(keys::currentCar, copy);
    prefs().set(keys::currentCarId, MyCurrentCar_Id);
    prefs().set(keys::currentCarPosId, MyCurrentCar_PosId);
    setShown(SelectCar_Btn, false);
    setShown(MyCarsCutomize_Btn, true);
    setShown(MyCarsUpgrade_Btn, true);
    if (MyAllCarBtn_List.empty()) return;
    // The first button is marked if none carries the name of the selected copy.
    Ref<MyCarBtn_Input> marked = MyAllCarBtn_List.front();
    for (const Ref<MyCarBtn_Input>& button : MyAllCarBtn_List) {
        setShown(button->ActiveCar_Object, false);
        if (button->copyText() == copy) marked = button;
    }
    setShown(marked->ActiveCar_Object, true);
}

// Pressing the copy already on show skips the whole block and only refreshes the panels and
// figures. For another copy the order matters: the car is made, then given its position, and then
// dressed by the refresh, whose tabs load by copy.
void Menu_GameManager::MyCarsBtn_Action(const std::string& CarID, int _NumberOfCar) {
    const std::string copy = CarID + std::to_string(_NumberOfCar);
    if (_tempCarId != copy) {
        logInfo("cliccckkcer!!!");
        MyCurrentCar_Id = CarID;
        MyCurrentCar_PosId = _NumberOfCar;
        _tempCarId = copy;
        // The index is the distance from the start of the list, so the fourth record gives 3. This
        // needs FindCarDB_ByName to return a pointer into ListOfCars itself.
        if (const CarRecord* model = FindCarDB_ByName(CarID))
            _tempCarPosId = static_cast<int>(model - ListOfCars.data());
        const CarRecord& model = ListOfCars[_tempCarPosId];
        fillHeaders(model, CarsClass, {&MyCarHeader, &SelectedCarHeader});
        showCar(model).Car_PosId = _NumberOfCar;
        // A copy is shown in the look bought for it, not as it left the factory.
        CarsCutomizeManager(LegacyCustomizeCommand::Refresh);

        if (!MyAllCarBtn_List.empty()) {
            setShown(SelectCar_Btn, false);
            setShown(MyCarsCutomize_Btn, true);
            setShown(MyCarsUpgrade_Btn, true);
            // The border is cleared on each button before the test, so only the match can keep
            // one. An owned copy then gets the select button, with customising and upgrading
            // hidden until it is selected.
            for (const Ref<MyCarBtn_Input>& button : MyAllCarBtn_List) {
                setShown(button->Cars_Border, false);
                if (button->_CarID != CarID || button->_NumberOfCar != _NumberOfCar) continue;
                setShown(button->Cars_Border, !button->IsLockedMode);
                revealCarButton(button->node());
                setShown(SelectCar_Btn, !button->IsLockedMode);
                setShown(MyCarsCutomize_Btn, button->IsLockedMode);
                setShown(MyCarsUpgrade_Btn, button->IsLockedMode);
            }
            // Must come after the loop, whose result it overrides. With "x1" saved, pressing "x2"
            // leaves the select button on show, while pressing "x1" hides it and brings back
            // customising and upgrading.
            if (prefs().get(keys::currentCar) == copy) {
                setShown(SelectCar_Btn, false);
                setShown(MyCarsCutomize_Btn, true);
                setShown(MyCarsUpgrade_Btn, true);
            }
        }
    }
    CurrentCarSInfoCheck();
    MyCarInfoLoad();
}

void Menu_GameManager::CurrentCarSInfoCheck() {
    logInfo("CurrentCarSInfoCheck");
    for (const Ref<Node>& panel : {CarInfoPanel, MyCarsInfo_Panel, CurrentCarsInfo_Panel})
        setShown(panel, static_cast<bool>(Current_Car));
}

// Besides reading the figures, this switches the steering helper on for the car shown.
void Menu_GameManager::MyCarInfoLoad() {
    if (!Current_Car) return;
    Vehicle& car = *Current_Car->_carController;
    car.steering.steeringHelper = true;
    // Drops the fraction, so 249.9 shows 249. The steering figure is multiplied by 100 first,
    // which makes 0.25 show 25.
    const auto whole = [](float value) { return std::to_string(static_cast<long long>(value)); };
    showStats(MyCarStats, whole(car.engine.engineTorque), whole(car.maxspeed()), whole(car.brakeTorque),
              whole(car.steering.angularSteerHelp * 100));
}

// Serves the same dialog from two places, and fromCarShop picks the animation and the price label.
// A missing label is skipped and the dialog still opens.
void Menu_GameManager::slots(LegacySlotCommand id, bool fromCarShop) {
    MenuAnimationManager& menus = *MAnimM_Script;
    switch (id) {
        case LegacySlotCommand::Open: {
            fromCarShop ? menus.CarsShop_CarSlotDialogEnter() : menus.MyCars_CarSlotDialogEnter();
            const Ref<Label>& price = fromCarShop ? CarsShop_CarSlot_AddPrice_Txt : CarSlot_AddPrice_Txt;
            if (price) price->setText(std::to_string(CarSlot_AddPrice));
            if (fromCarShop) playSfx(sfx::notification);
            return;
        }
        case LegacySlotCommand::Close:
            playSfx(sfx::buttonClickBack);
            return fromCarShop ? menus.CarsShop_CarSlotDialogExit() : menus.MyCars_CarSlotDialogExit();
        case LegacySlotCommand::Buy:
            // Too few coins ends the purchase before anything is charged or added, and the dialog
            // is not closed from here. Having exactly the price is enough.
            if (prefs().get(keys::legacyCoins) < CarSlot_AddPrice) {
                if (!fromCarShop) logInfo("Dont Have Coin!!!!!");
                return refuse(texts::notEnoughCoins);
            }
            AddOrReduce_QvCoin(CarSlot_AddPrice, false);
            prefs().add(keys::freeSlots, 1);
            // The row is built again so that the new empty slot appears in it. This is skipped for
            // a purchase made in the car shop.
            if (!fromCarShop) rebuildMyCars();
            // Closes through the same method, so the back sound and the right exit animation come
            // before the confirmation.
            slots(LegacySlotCommand::Close, fromCarShop);
            return confirm(texts::legacy::slotOpened, sfx::freeCoinCollect);
    }
}

}  // namespace qv
