/*
 * Runs the mode menu and supplies the steps that level lists share: opening and closing, paying
 * tyres, unlocking, and describing and granting rewards. A click on a mode button reaches
 * Select_LevelMode, which hands over the mode and then opens a list, loads the driving scene or
 * refuses. The Return command goes the same way by itself, first opening the mode menu and then
 * the list to come back to. Rewards are described before they are granted, so both steps agree on
 * what exists.
 */
#include "garage/levels/menu_levels_m.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/owned_copies.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {

void LevelModeBtn_Prefab::LevelModeBtn_Click() {
    playSfx(sfx::selectItemClick);
    levelsOf(*this).Select_LevelMode(LevelID);
}

void MenuLevels_M::LevelModes_Manager(LevelsCommand ID) {
    switch (ID) {
        case LevelsCommand::Open: return openModes();
        case LevelsCommand::Close: return closeModes();
        case LevelsCommand::BuildModes: return buildModeButtons();
        case LevelsCommand::Return: run(reopenLastList());
    }
}

void MenuLevels_M::openModes() {
    if (!MGM_Script->requireCar()) return;
    playSfx(sfx::buttonClick);
    // The locked camera and the hidden cars last as long as the menu does; closeModes undoes both.
    MGM_Script->CameraCM_Script->cameraState = CameraState::Locked;
    MGM_Script->AllMenuAnimM_Script->OpenMenu(menus::levels);
    buildModeButtons();
    MGM_Script->CarsParrent_Instance->hide();
}

void MenuLevels_M::closeModes() {
    playSfx(sfx::buttonClickBack);
    MGM_Script->CameraCM_Script->ResetCamera();
    MGM_Script->AllMenuAnimM_Script->SelectLevelsUI_AnimClose(LevelsPage::All);
    MGM_Script->CarsParrent_Instance->show();
}

void MenuLevels_M::buildModeButtons() {
    MenuGame_M::ClearList(LevelModeBtns_List);
    for (int index = 0; const Levels_Input& mode : ListOfAllLevels) {
        auto& button = spawnItem(LevelModeBtns_List, *LevelModeBtns_Parrent, LevelMode_Prefab, mode.LevelID);
        // The cast ties the order of the rows to GameMode, so moving a row changes which mode its
        // button starts.
        button.LevelID = static_cast<GameMode>(index++);
        button.Title_txt->setText(mode.LevelName);
        button.Description_Text->setText(mode.LevelDescription);
        button.Level_Icon->setIcon(mode.LevelIcon);
        button.Level_BgImage->setSprite(mode.LevelBg);
        // An inactive mode is merely dimmed. Whether a click is refused is decided in
        // Select_LevelMode, without looking at IsActive.
        button.Level_BgImage->setAlpha(mode.IsActive ? 1 : 0.3f);
    }
}

void MenuLevels_M::Select_LevelMode(GameMode LevelID) {
    // The mode is handed over before the switch because free drive and multiplayer load the
    // driving scene straight from it.
    handOverMode(LevelID);
    switch (LevelID) {
        case GameMode::Story: return StoryModes_Manager(LevelListCommand::Open);
        case GameMode::FreeDrive:
        case GameMode::Multiplayer: return Scene_Loading::LoadSceneStatic(sceneNames::driving);
        case GameMode::Racing: return RacingModes_Manager(LevelListCommand::Open);
        case GameMode::Parking: return ParkingModes_Manager(LevelListCommand::Open);
        case GameMode::Drift: return MGM_Script->refuse(texts::driftComingSoon);
        case GameMode::OffRoad: return MGM_Script->refuse(texts::offRoadComingSoon);
        case GameMode::Missions: return MGM_Script->refuse(texts::missionsComingSoon);
    }
}

Routine MenuLevels_M::reopenLastList() {
    // Without a car the modes refuse to open, and no list follows.
    const auto opened = [this] {
        openModes();
        return prefs().has(keys::currentCar);
    };
    co_await wait(0.2s);
    // opened() runs only when there is a mode to return to, so the menu does not open by itself
    // for nothing.
    if (const std::optional<GameMode> mode = ListToReopen::takeRaceList(); mode && opened()) {
        co_await wait(0.1s);
        // Only the modes with a list pass. Free drive, for one, would otherwise load the driving
        // scene again at once.
        if (mode == GameMode::Story || mode == GameMode::Racing) Select_LevelMode(*mode);
    }
    if (ListToReopen::takeParkingList() && opened()) Select_LevelMode(GameMode::Parking);
}

// The build step is passed as a member function, so each list brings its own; parking passes
// ParkingLevels_LoadData. It runs on opening only, after the menu has been opened.
void MenuLevels_M::workList(LevelListCommand command, const char* menu, void (MenuLevels_M::*build)()) {
    AllMenuAnimation_M& navigator = *MGM_Script->AllMenuAnimM_Script;
    if (command == LevelListCommand::Close) {
        playSfx(sfx::buttonClickBack);
        return navigator.CloseMenu(menu);
    }
    navigator.OpenMenu(menu);
    (this->*build)();
}

// Call this after the other checks of a start, since nothing here gives the tyres back if the
// start is then abandoned.
bool MenuLevels_M::payForStart(int tires) const {
    if (!MGM_Script->TireTimerM_Script->TryUseTire(tires)) {
        MGM_Script->refuse(texts::notEnoughTires);
        return false;
    }
    playSfx(sfx::startRace);
    return true;
}

Sprite MenuLevels_M::classBadge(CarsClassType carClass) const {
    // The class's enum value is its index in AllCarsClass. at() throws if the table has no such
    // entry.
    return MGM_Script->AllCarsClass.at(static_cast<size_t>(carClass))._CassIcon;
}

void MenuLevels_M::unlock(const PrefKey<LevelState>& level) {
    // Lists call this again on each build, so a completed level must be left alone or it would
    // fall back to merely unlocked.
    if (prefs().get(level) != LevelState::Completed) prefs().set(level, LevelState::Unlocked);
}

std::optional<RewardedItem_Input> MenuLevels_M::describeRiward(SLevelRiwardType type, const std::string& value) const {
    switch (type) {
        case SLevelRiwardType::Coin:
            // Text that is not a number counts as 0 coins, so a coin reward always has a
            // description.
            return RewardedItem_Input{groupedText(parseNumber(value).value_or(0)),
                                      MGM_Script->ShopM_Script->ListOf_AllCoins.front()._Icon};
        case SLevelRiwardType::Box:
            if (const BoxRiward_Info* box = findRiwardBox(value))
                return RewardedItem_Input{shape(box->BoxName) + texts::boxOf, box->BoxIcon};
            break;
        case SLevelRiwardType::Car:
            if (const CarRecord* car = MGM_Script->FindCarDB_WithName(value))
                return RewardedItem_Input{car->CarCompanyName + " " + car->CarName, car->CarIcon};
    }
    return std::nullopt;
}

bool MenuLevels_M::grantRiward(SLevelRiwardType type, const std::string& value) const {
    // Looking the reward up first means that an unknown box or car returns before anything is
    // paid, added or announced.
    const auto item = describeRiward(type, value);
    if (!item) return false;
    switch (type) {
        case SLevelRiwardType::Box:
            playSfx(sfx::itemPurchased);
            // The shop takes over a box from here; its item is not queued for the popup in this
            // method, unlike coins and cars.
            MGM_Script->ShopM_Script->BoxesItemsRiwards(value);
            break;
        case SLevelRiwardType::Coin:
            // Parses with the same fallback as describeRiward, so the amount added matches the
            // amount shown.
            EncVal::AdVal(float(parseNumber(value).value_or(0)));
            MGM_Script->AddRiwarderd_Items(*item);
            MGM_Script->confirm(texts::levelCoinsReceived, sfx::itemPurchased);
            break;
        case SLevelRiwardType::Car:
            addOwnedCopy(value);
            MGM_Script->AddRiwarderd_Items(*item);
            playSfx(sfx::itemPurchased);
    }
    return true;
}

}  // namespace qv
