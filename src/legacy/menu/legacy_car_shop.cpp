// The older hub's car shop, its test drive and photos.
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/online/screen_shot_manager.h"
#include "foundation/texts.h"
#include "legacy/menu/legacy_car_buttons.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

// A null node is passed over, so callers need not check which optional nodes a scene has set.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

/// The default number text of the one culture: "1250.5".
std::string numberText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// Open, Close and Shop return from inside the switch, so only Build and Buy reach the back
// button's update at the end. Opening still gets it, because openCarShop comes back in with Build.
void Menu_GameManager::CarShopManager(LegacyCarShopCommand ID) {
    switch (ID) {
        case LegacyCarShopCommand::Open: return openCarShop();
        case LegacyCarShopCommand::Close: return closeCarShop();
        case LegacyCarShopCommand::Build: buildCarShop(); break;
        case LegacyCarShopCommand::Buy: buyCar(); break;
        case LegacyCarShopCommand::Shop:
            // Closing first brings back the main camera and garage. openShop may be unset, and
            // then the command only closes the car shop.
            closeCarShop();
            if (openShop) openShop();
            return;
    }
    // A player without a car cannot leave the car shop.
    setShown(CarsShop_BackBtn, !MyCurrentCar_Id.empty());
}

void Menu_GameManager::openCarShop() {
    MAnimM_Script->CarsShopMenuEnter();
    playSfx(sfx::buttonClick);
    setShown(CarsShop_Camera, true);
    setShown(CarsShop_Garage, true);
    setShown(Main_Camera, false);
    setShown(MainGarage, false);
    // Goes through CarShopManager and not straight to buildCarShop, so that the back button is
    // settled as well.
    CarShopManager(LegacyCarShopCommand::Build);
}

void Menu_GameManager::closeCarShop() {
    MAnimM_Script->CarsShopMenuExit();
    playSfx(sfx::buttonClickBack);
    setShown(CarsShop_Camera, false);
    setShown(CarsShop_Garage, false);
    setShown(Main_Camera, true);
    setShown(MainGarage, true);
    if (Current_Car) Current_Car->node().destroy();
    Current_Car = {};
    // Must be emptied along with the car: otherwise, reopening on the same model would hit the
    // early return in Shop_CarBtn_Action and leave the shop with no car on show.
    Shop_CurrentCarID.clear();
    rebuildMyCars();
    CameraM_Controller->ResetCamera();
}

void Menu_GameManager::buildCarShop() {
    destroyAll(Shop_AllCarsBtn_List);
    for (const CarRecord& car : ListOfCars) {
        if (!car.ShowOnShop) continue;
        auto& button = *Shop_AllCarsBtn_Parrent->spawn(Shop_CarBtn_Prefab).get<CarShopBtn_Input>();
        button.node().setName(car.Car_ID);
        button.hub = this;
        button._CarID = car.Car_ID;
        button._CarImage->setSprite(car.CarIcon);
        setShown(button.Cars_Border, false);
        // The record marks a model as new, and the stored flag overrides it once the player has
        // seen it, so a rebuilt list does not bring the badge back.
        button.IsIsNewCar = car.IsNewCar && prefs().get(keys::carSeenInShop(car.Car_ID)) != Flag::Yes;
        setShown(button.IsNew_Icon, button.IsIsNewCar);
        Shop_AllCarsBtn_List.push_back(button);
    }
    // ListOfCars must hold at least one car here. If its first car is already selected, this call
    // returns before it reaches the arrows, so they are refreshed again below.
    Shop_CarBtn_Action(ListOfCars.front().Car_ID);
    NextAndPrevCars_Btn(LegacyArrowCommand::Refresh);
    CurrentCarSInfoCheck();
}

// Puts one model on show; the index, the car, the highlighted button, the plate, the price, the
// bars and the arrows all follow from CarID. The index that the lookup gives is used unchecked, so
// CarID must be one from ListOfCars.
void Menu_GameManager::Shop_CarBtn_Action(const std::string& CarID) {
    playSfx(sfx::selectItemClick);
    if (Shop_CurrentCarID == CarID) return;
    Shop_CurrentCarID = CarID;
    CurrentCar_ListID = FindCarID_ByName(CarID);
    const CarRecord& model = ListOfCars[CurrentCar_ListID];
    CarDB_Input& car = showCar(model);

    for (const Ref<CarShopBtn_Input>& button : Shop_AllCarsBtn_List) {
        setShown(button->Cars_Border, button->_CarID == model.Car_ID);
        if (button->_CarID == model.Car_ID) revealCarButton(button->node());
    }
    fillHeaders(model, CarsClass, {&ShopCarHeader});
    // The two buttons exclude each other. A bundle model has no buy button, so its coin price is
    // not written.
    setShown(Shop_GoShop_Btn, model.Bundle_ShopItem);
    setShown(Shop_BuyCar_Btn, !model.Bundle_ShopItem);
    if (!model.Bundle_ShopItem && Shop_BuyCar_PriceTxt) Shop_BuyCar_PriceTxt->setText(groupedText(model.CarPrice));

    // The bars read the car that showCar returned, not the record, so this has to come after it.
    // Steering help is a fraction shown as a percentage: 0.5 becomes "50".
    const Vehicle& controller = *car._carController;
    showStats(ShopStats, numberText(controller.engine.engineTorque), numberText(controller.maxspeed()),
              numberText(controller.brakeTorque), numberText(controller.steering.angularSteerHelp * 100));
    car.showFactoryColors();
    NextAndPrevCars_Btn(LegacyArrowCommand::Refresh);
    // buyCar sets this flag, so a first purchase opens test drives for the models that allow them.
    setShown(Shop_FreeDrive_Btn, prefs().get(keys::firstTutorial) == Flag::Yes && model.CanFreeDrive);
}

void Menu_GameManager::NextAndPrevCars_Btn(LegacyArrowCommand _ID) {
    const int count = static_cast<int>(ListOfCars.size()), at = CurrentCar_ListID;
    const auto shown = [this](int index) { return ListOfCars[index].ShowOnShop; };
    if (_ID == LegacyArrowCommand::Refresh) {
        const bool firstHidden = !shown(0), lastHidden = !shown(count - 1);
        // An arrow goes at the end of the list, or one car earlier when the end car is hidden:
        // with 10 cars and the last one hidden, Next already disappears at index 8.
        setShown(Shop_PrevCar_Btn, !(at == 0 || (firstHidden && at == 1)));
        setShown(Shop_NextCar_Btn, !(at == count - 1 || (lastHidden && at == count - 2)));
        return;
    }
    // Only one hidden car is stepped over.
    const int step = _ID == LegacyArrowCommand::Next ? 1 : -1;
    // From index 3 with car 4 hidden, Next tries 4 and settles on 5. A candidate outside the list
    // selects nothing, and only the click is heard.
    int candidate = at + step;
    if (candidate >= 0 && candidate < count && !shown(candidate)) candidate += step;
    if (candidate >= 0 && candidate < count) {
        Shop_CarBtn_Action(ListOfCars[candidate].Car_ID);
        // Pins the index to the place stepped to, whatever the lookup by id found, so that the
        // next step counts from here.
        CurrentCar_ListID = candidate;
    }
    playSfx(sfx::buttonClick);
}

void Menu_GameManager::buyCar() {
    // Both refusals, first the slot and then the coins, come before any change, so a refused
    // purchase costs nothing and stores nothing.
    if (prefs().get(keys::freeSlots) <= 0) {
        NotificationM_Script->warn(texts::noFreeSlot);
        return Shop_NCarsSlot_Count(LegacySlotCommand::Open);
    }
    const CarRecord& car = ListOfCars[CurrentCar_ListID];
    if (prefs().get(keys::legacyCoins) < car.CarPrice) {
        logInfo("Dont Have Coin!!!!!");
        return refuse(texts::notEnoughCoins);
    }
    AddOrReduce_QvCoin(car.CarPrice, false);
    const PrefKey<int> owned = keys::ownedCopies(car.Car_ID);
    // Copies are numbered from 0, so the count owned is also the new copy's number: with 2 owned,
    // the new one is copy 2 and the count becomes 3. A negative stored count is taken as 0.
    const int copy = std::max(prefs().get(owned), 0);
    logInfo("Buyed The {} ID: {}", car.Car_ID, copy);
    // The id and the number together name a copy. Both are set before Select, which is passed no
    // car of its own.
    MyCurrentCar_Id = car.Car_ID;
    MyCurrentCar_PosId = copy;
    MyCarsManager(LegacyMyCarsCommand::Select);
    prefs().set(owned, copy + 1);
    prefs().add(keys::freeSlots, -1);
    confirm(texts::carBought, sfx::itemPurchased);
    prefs().set(keys::firstTutorial, Flag::Yes);
}

// Hands over the model selected in the shop, not the player's current car. closeCarShop empties
// that id, so the shop must still be open.
void Menu_GameManager::LoadDriving() {
    playSfx(sfx::startRace);
    TestDrive{Shop_CurrentCarID}.write();
}

void Menu_GameManager::Photoshot_Manager(PhotoCommand _ID) {
    switch (_ID) {
        case PhotoCommand::Open:
            if (!Current_Car) return refuse(texts::legacy::chooseACarFirst);
            MAnimM_Script->PhotoShotMenuEnter();
            return playSfx(sfx::buttonClick);
        case PhotoCommand::Close: MAnimM_Script->PhotoShotMenuExit(); return playSfx(sfx::buttonClickBack);
        case PhotoCommand::Take:
            // The interface goes and the logo comes before the capture is asked for, so that the
            // picture shows the logo alone.
            setShown(Photo_HiddenUI, false);
            setShown(SreenShot_GameLogo, true);
            // Both changes are undone in the callback and not after the call, so the interface
            // waits until the manager reports back. The callback holds `this`, so the hub must
            // outlive the capture.
            ScreenShotM_Script->TakeSSAndShare([this] {
                logInfo("Screenshot taken and shared!");
                setShown(SreenShot_GameLogo, false);
                setShown(Photo_HiddenUI, true);
            });
            return;
    }
}

}  // namespace qv
