// The hub's car shop.
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/car/owned_copies.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/car_buttons.h"
#include "garage/hub/car_info_input.h"
#include "garage/hub/menu_game_m.h"

namespace qv {

void MenuGame_M::CarShopManager(CarShopCommand ID) {
    switch (ID) {
        case CarShopCommand::Open: return openCarShop();
        case CarShopCommand::Close: return closeCarShop();
        case CarShopCommand::Build: return buildCarShop();
        case CarShopCommand::Buy: return buyCar();
        // This only asks for the advert. The drive itself is started by Load_FreeDriving.
        case CarShopCommand::TestDrive: return advertRequested(testDriveReward);
        case CarShopCommand::Bundle: return showBundle();
    }
}

void MenuGame_M::openCarShop() {
    AllMenuAnimM_Script->BlackScreen_AnimOpen();
    // The menu is opened before the shop is built, because the car panel checks CurrentMenuID to
    // leave out the upgrades.
    AllMenuAnimM_Script->OpenMenu(menus::carShop);
    playSfx(sfx::buttonClick);
    CameraCM_Script->SetCameraWithSetup(CarsShopCamera_Setup);
    buildCarShop();
    MainGarage->hide();
    CarsShopGarage->show();
}

void MenuGame_M::closeCarShop() {
    // Without a car the shop stays open and CurrentMenuID is unchanged, which is how backToGeneral
    // learns that the way back is blocked.
    if (!requireCar()) return;
    AllMenuAnimM_Script->BlackScreen_AnimOpen();
    AllMenuAnimM_Script->CloseMenu(menus::carShop);
    playSfx(sfx::buttonClickBack);
    CameraCM_Script->ResetCamera();
    // With the id cleared, the next visit loads its car anew, even if it is the one that was shown
    // last.
    Shop_CurrentCarID.clear();
    loadedCopy_ = {};
    rebuildMyCars();
    MainGarage->show();
    CarsShopGarage->hide();
}

void MenuGame_M::showBundle() {
    // Checked here as well as in closeCarShop, whose early return would otherwise leave the shop
    // open while the bundle is still requested.
    if (!requireCar()) return;
    // The id is copied before closing, since CurrentCar may be a different car afterwards.
    const std::string bundle = CurrentCar->Bundle_ShopItemID;
    closeCarShop();
    bundleRequested(bundle);
}

void MenuGame_M::buildCarShop() {
    ClearList(Shop_AllCarsBtn_List);
    for (const CarRecord& car : ListOfAllCars) {
        if (!car.ShowOnShop) continue;
        auto& button = *Shop_AllCarsBtn_Parrent->spawn(Shop_CarBtn_Prefab).get<CarShop_Btn_Input>();
        button.node().setName(car.Car_ID);
        button.hub = this;
        button._CarID = car.Car_ID;
        button.IsNew = car.IsNewCar;
        button.Car_Icon->setSprite(car.CarIcon);
        button.CarModel_Txt->setText(car.CarName);
        button.CarClass_Icon->setSprite(AllCarsClass.at(car.CarClass_ID)._CassMiniIcon);
        Shop_AllCarsBtn_List.push_back(button);
    }
    // The buttons must exist by now, because this call marks the selected one. The list of cars
    // must have at least one record.
    ShopCarBtn_Action(ListOfAllCars.front().Car_ID);
}

void MenuGame_M::ShopCarBtn_Action(const std::string& _CarID) {
    playSfx(sfx::selectItemClick);
    // The car is loaded only when the choice changes, but everything below is refreshed on each
    // call, so a second tap on the same car does not load it twice.
    if (_CarID != Shop_CurrentCarID) {
        Shop_CurrentCarID = _CarID;
        Shop_CurrentCar_ListID = FindCarID_WithName(_CarID);
        showCar(ListOfAllCars[Shop_CurrentCar_ListID]);
    }
    // Read after showCar, which may have put another car in CurrentCar.
    CarDB_Input& car = *CurrentCar;
    for (const auto& button : Shop_AllCarsBtn_List) button->SetButtonSelect(button->_CarID == car.Car_ID);
    // A car that belongs to a bundle shows the bundle button in place of the buy button, never
    // both.
    Shop_BundleCarsBtn->setShown(car.Bundle_ShopItem);
    Shop_BuyCarsBtn->setShown(!car.Bundle_ShopItem);
    Shop_PriceTxt->setText(groupedText(car.CarPrice));
    // Before the swatches, so that the body has the colour of the one that is marked.
    car.showFactoryColors();
    ShopCar_LoadColors(car);
    ShopNextAndPrevCars_Btn(ArrowCommand::Refresh);
    CarsShop_CarInfoData->LoadCar_InformationsData(CurrentCar);
    Shop_FreeDriveBtn->setShown(car.CanFreeDrive);
}

void MenuGame_M::ShopCar_LoadColors(CarDB_Input& _CarsDB) {
    ClearList(Shop_AllCarsColors_List);
    for (int id = 0; id < std::ssize(_CarsDB.ListOfShopPaints); ++id) {
        auto& swatch = *Shop_AllCarsColors_Parrent->spawn(Shop_CarsColors_Prefab).get<CarShopColors_Input>();
        swatch.node().setName(fmt::format("paint{}", id));
        swatch.hub = this;
        swatch.Color_ID = id;
        swatch.Color_Image->setColor(_CarsDB.ListOfShopPaints[id]);
        Shop_AllCarsColors_List.push_back(swatch);
    }
    // Runs after the loop because it marks one swatch and unmarks the rest, so all of them must be
    // in the list.
    ShopCarColors_BtnAction(_CarsDB.ShopPaint_ID);
}

// Paints the car on show without saving anything. The choice is kept in the car's ShopPaint_ID,
// where buyCar finds it. The id must be an index into ListOfShopPaints.
void MenuGame_M::ShopCarColors_BtnAction(int _ColorID) {
    CarDB_Input& car = *CurrentCar;
    car.ShopPaint_ID = _ColorID;
    car.SetCarBodyColor(car.ListOfShopPaints.at(_ColorID), car.Car_ShopMaterial->reflection);
    for (const auto& swatch : Shop_AllCarsColors_List) swatch->Active_State->setShown(swatch->Color_ID == _ColorID);
}

void MenuGame_M::ShopNextAndPrevCars_Btn(ArrowCommand _ID) {
    // Walks in one direction past the cars that are not for show. With cars 0 to 3 and car 1
    // hidden, a step back from 2 gives 0, and a step back from 0 gives null.
    const auto neighbour = [this](int step) -> const CarRecord* {
        for (int index = Shop_CurrentCar_ListID + step; index >= 0 && index < std::ssize(ListOfAllCars); index += step)
            if (ListOfAllCars[index].ShowOnShop) return &ListOfAllCars[index];
        return nullptr;
    };
    if (_ID != ArrowCommand::Refresh) {
        // ShopCarBtn_Action calls this method again with Refresh, which does not step, so the
        // calls end there. At either end of the list the car stays, and only the click is heard.
        if (const CarRecord* car = neighbour(_ID == ArrowCommand::Next ? 1 : -1)) ShopCarBtn_Action(car->Car_ID);
        playSfx(sfx::buttonClick);
    }
    // Worked out after the step, so the arrows fit the car now shown: each is hidden when no car
    // is left on its side.
    Shop_PrevCar_Btn->setShown(neighbour(-1));
    Shop_NextCar_Btn->setShown(neighbour(1));
}

void MenuGame_M::buyCar() {
    // The slot is checked before the payment, so a player without room is not charged and is
    // offered a new slot instead.
    if (prefs().get(keys::freeSlots) <= 0) {
        refuse(texts::noFreeSlot);
        return CarsNewSlot_Manager(SlotCommand::Open);
    }
    const CarRecord& car = ListOfAllCars[Shop_CurrentCar_ListID];
    // Nothing has been changed up to this point, so a payment that fails leaves the slots and the
    // cars as they were.
    if (!pay(car.CarPrice)) return;

    // Showing the new copy puts another car on the stand, which has forgotten the paint chosen in the shop.
    const int paint = CurrentCar->ShopPaint_ID;
    // The copy has to exist before it can be selected, and it must be on the stand before its
    // paint is set and saved. The price, paints and reflection come from the shop's record, which
    // does not depend on the car on the stand.
    const CarCopy copy = addOwnedCopy(car.Car_ID);
    selectCopy(copy);
    CurrentCar->ShopPaint_ID = paint;
    CurrentCar->SetCarBodyColor_Save(copy, car.ListOfShopPaints.at(paint), car.Car_ShopMaterial->reflection);
    prefs().add(keys::freeSlots, -1);
    prefs().set(keys::firstTutorial, Flag::Yes);
    confirm(texts::carBought, sfx::itemPurchased);
    AddRiwarderd_Items({car.CarCompanyName + " " + car.CarName, car.CarIcon});
}

void MenuGame_M::Load_FreeDriving() {
    playSfx(sfx::startRace);
    // The chosen car is written down before the scene changes, so that it is there for the driving
    // scene to read.
    TestDrive{Shop_CurrentCarID}.write();
    Scene_Loading::LoadSceneStatic(sceneNames::driving);
}

}  // namespace qv
