// The level manager during a parking level: the set-up, the guide arrow and clock, the bay, collisions, the end and
// the buttons of the results screen. Restarting and advancing run the set-up again in the same scene.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/park_setup.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/level_manager.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/tire_time_manager.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

namespace lk = keys::legacy;
// Keeps the set-up loop that copies cupsByRank into ParkingTimes within both arrays.
static_assert(Park_Setup::cups == LegacyParkingHandOff::cups, "the drive reads a time for each cup of its lot");

/// "limit of count", which reads from the right.
Text collisionsText(int limit, int count) {
    return shape(std::to_string(limit)) + texts::legacy::drive::collisionsOf + shape(std::to_string(count));
}

/// The garage wrote the chosen level's times, rewards and limit; a level advanced to in place brings its own.
void handOverLevel(int n) {
    // What is written here is what Parking_ParkSetup_LoadValues reads back, so this has to run
    // before setUp. Levels count from zero.
    const std::vector<ParkingInput>& levels = LegacyLevels::load().parking;
    if (n >= 0 && n < std::ssize(levels)) return levels[n].handOff(n).write();
    // There is no such level, which the set-up that follows finds out.
    LegacyParkingHandOff::chooseLevel(n);
}

/// A level that is not there: a word, and back to the garage.
Routine turnBack(Ref<Gameplay_LevelManager> level) {
    co_await waitUntil([] { return !Scene_Loading::instance || !Scene_Loading::instance->isLoading(); });
    // The level and the hub can go away during a wait, so each is tested again before it is used.
    if (!level) co_return;
    for (const Ref<Node>& panel : level->ListOfUI)
        if (panel) panel->hide();
    // The routine holds its own reference to the hub, so the last step does not have to go through
    // the level after the second wait.
    const Ref<GameplayManager> hub = level->GPManager_Script;
    if (!hub) co_return;
    if (hub->NotificationManager_Script) hub->NotificationManager_Script->warn("این مرحله در دسترس نیست!");
    playSfx(sfx::notification);
    co_await wait(1.5s);
    if (hub) hub->leaveToGarage();
}

}  // namespace

// Null for an index outside the list as well as for an empty entry. The other parking methods take
// null to mean that there is nothing to drive.
Park_Setup* Gameplay_LevelManager::currentParkSetup() const {
    if (CurrentParking_Level < 0 || CurrentParking_Level >= std::ssize(Park_Levels_Setup)) return nullptr;
    return Park_Levels_Setup[CurrentParking_Level].get();
}

// Runs for the first try, a restart and an advance alike, so it also has to undo what the last try
// left: the hold, the sensors, the clock and the collision count.
void Gameplay_LevelManager::Parking_ParkSetup_LoadValues() {
    GameplayManager& hub = *GPManager_Script;
    if (hub.DrivingControls_Canvas) hub.DrivingControls_Canvas->show();
    // setUp can run many times in one scene, and a second connection would make one click restart
    // the level twice. The flag is raised only when there is a button to bind.
    if (hub.MissionRestartBtn && !std::exchange(isParkRestartBound, true))
        hub.MissionRestartBtn->clicked.connect(*this, [this] { Restart_ParkingLvl(); });

    // A hold left running from the last try would otherwise go on to win the new one.
    parkingHold.stop();
    if (ParkingTimer_UI) ParkingTimer_UI->hide();
    parkingHandOff = LegacyParkingHandOff::read();
    CurrentParking_Level = parkingHandOff.level;
    for (const Ref<Park_Setup>& layout : Park_Levels_Setup)
        if (layout) layout->deactivate();
    ParkTrigger_Count = 0;
    Park_Setup* layout = currentParkSetup();
    if (!layout) {
        logWarning("The drive is refused: there is no parking level {}.", CurrentParking_Level);
        isParkingOver = true;
        run(turnBack(*this));
        return;
    }
    layout->activate();
    // Has to follow activate, whose first run builds the place and may fill these times; the
    // handed-over ones are meant to stand.
    for (int cup = 0; cup < Park_Setup::cups; ++cup) layout->ParkingTimes[cup] = parkingHandOff.cupsByRank[cup].seconds;

    if (ParkPlayerColl_Txt)
        ParkPlayerColl_Txt->setText(shape(std::to_string(parkingHandOff.mostCollisions)) +
                                    texts::legacy::drive::noCollisionsOf);
    UiActivate(legacyPanel::parkingHud);
    IsParkingTimer = IS_GPSMode = true;
    // Opens the new try. CompleteParking_Check raises this flag again and lets one ending through
    // per try.
    isParkingOver = false;
    ParkingTimer = 0;
    ParkCollision_Count = 0;
    if (ParkPlayerTime_Txt) ParkPlayerTime_Txt->setText(GameplayManager::UpdateTimeText(0));
    if (hub.GAnimManager) {
        hub.GAnimManager->GeneralUI_Active();
        hub.GAnimManager->MiniMap_Active();
    }
}

void Gameplay_LevelManager::Parking_CarSpawnCar() {
    Park_Setup* layout = currentParkSetup();
    GameplayManager& hub = *GPManager_Script;
    if (!layout || hub.AllCars_Prefab.empty()) return;
    // The car of the last try goes before the new one appears at the same spot.
    if (hub.CurrentPlayerCar) hub.CurrentPlayerCar->destroy();

    const std::vector<CarRecord>& cars = hub.AllCars_Prefab;
    const CarRecord* model = findCar(cars, prefs().get(keys::currentCarId));
    if (!model) model = &cars.front();
    const Template& look = graphics().quality == Quality::Low ? model->prefab : model->closeUpPrefab;
    Node& car = world().scene().spawn(look, layout->PlayerSpawn_Position);
    CarDB_Input& records = *car.get<CarDB_Input>();
    records.Car_PosId = prefs().get(keys::currentCarPosId);
    // Only the installed accessories: the older drive shows neither the saved look nor the upgrades.
    records.LoadLavazemi_SavedValue(records.copy());
    // The collision counter sits on the car, so each try begins with a new one and no cooldown
    // left over.
    car.add<Car_Collision>(*this);
    car.setTag("Player");
    resetToStart(car, layout->node(), layout->PlayerSpawn_Position);
    // The guide is spawned below the car and goes with it, which is why runParking tests the arrow
    // before using it.
    GPS_Arrow = car.spawn(PlayerPark_Prefab).find("Gps_Arroow");

    Vehicle& vehicle = *car.get<Vehicle>();
    hub.CurrentPlayerCar = car;
    fleet().activePlayerVehicle = vehicle;
    if (hub.Current_ChaseCamera) hub.Current_ChaseCamera->setTarget(&vehicle);
    if (hub.Current_UIDashboard) hub.Current_UIDashboard->vehicle = vehicle;
    if (hub.Current_DashboardInputs) hub.Current_DashboardInputs->vehicle = vehicle;
    vehicle.body().release();
    vehicle.engine.stop();
    vehicle.engine.start();
}

void Gameplay_LevelManager::runParking() {
    const Park_Setup* layout = currentParkSetup();
    if (!layout || handedOverMode() != GameMode::Parking) return;
    if (IS_GPSMode && GPS_Arrow) {
        GPS_Arrow->lookAt(layout->PlayerPark_Position);
        const float distance = glm::distance(GPS_Arrow->worldPosition(), layout->PlayerPark_Position);
        // The distance is cut to whole metres, so 7.9 is shown as 7.
        if (ParkPlayerDistance_Txt)
            ParkPlayerDistance_Txt->setText(texts::metres + shape(std::to_string(static_cast<int>(distance))));
    }
    // Without a gold time the clock stays at 0. A win then still earns gold, since 0 is not above
    // 0.
    if (!IsParkingTimer || layout->ParkingTimes[0] == 0) return;
    // The bronze time itself is still within the limit: with 60 seconds, a clock at 60.0 runs on
    // and one at 60.01 loses. The test comes before the frame is added, so the loss follows a
    // frame later.
    if (ParkingTimer > static_cast<float>(layout->ParkingTimes[2])) {
        run(CompleteParking_Check(false));
        return;
    }
    ParkingTimer += world().frameTime();
    if (ParkPlayerTime_Txt) ParkPlayerTime_Txt->setText(GameplayManager::UpdateTimeText(ParkingTimer));
}

// Counts the sensors afresh at each report. With all four the clock stands and the hold begins;
// with fewer the clock goes on and the hold is dropped, so a car that slips out has to start its
// hold from zero.
void Gameplay_LevelManager::ParkingTriggerCheck() {
    const Park_Setup* layout = currentParkSetup();
    if (!layout || isParkingOver) return;
    ParkTrigger_Count = layout->triggeredCount();
    logInfo("ParkTrigger_Count: {}", ParkTrigger_Count);
    if (ParkTrigger_Count == 4) {
        // A report that arrives while the four are still triggered must not start a second hold
        // beside the first.
        if (!parkingHold.isRunning()) parkingHold = run(CheckParkingTimeout());
        IsParkingTimer = false;
        return;
    }
    IsParkingTimer = true;
    if (ParkingTimer_UI) ParkingTimer_UI->hide();
    parkingHold.stop();
}

Routine Gameplay_LevelManager::CheckParkingTimeout() {
    if (ParkingTimer_UI) ParkingTimer_UI->show();
    for (float held = 0;; held += world().frameTime()) {
        // Tested before drawing, so the gauge starts at 0% and never shows 100%: half the hold
        // gives 50%, and the last frames show 99% at most.
        if (held >= parkingHoldSeconds) break;
        const float share = held / parkingHoldSeconds;
        if (ParkingTimer_FillAmount) ParkingTimer_FillAmount->setFill(share);
        if (ParkingTimer_DarsadTxt) ParkingTimer_DarsadTxt->setText(fmt::format("{}%", static_cast<int>(share * 100)));
        co_await nextFrame();
    }
    if (ParkingTimer_UI) ParkingTimer_UI->hide();
    // Started as a routine of its own because it stops parkingHold, which is the routine running
    // here; awaited, the ending could be cut off along with it.
    run(CompleteParking_Check(true));
}

void Gameplay_LevelManager::ParkingCollisionCheck() {
    if (isParkingOver) return;
    const int limit = parkingHandOff.mostCollisions;
    // Capped before the text is set, so the count never shows above the limit. With a limit of 3
    // the third collision loses; with a limit of 0 the first one does, and is shown as 0.
    if (ParkCollision_Count >= limit) ParkCollision_Count = limit;
    if (ParkPlayerColl_Txt) ParkPlayerColl_Txt->setText(collisionsText(limit, ParkCollision_Count));
    if (ParkCollision_Count >= limit) run(CompleteParking_Check(false));
}

Routine Gameplay_LevelManager::CompleteParking_Check(bool IsWinLevel) {
    const Park_Setup* layout = currentParkSetup();
    // The clock, a collision and a finished hold can each end the level. The first to arrive
    // decides, and later calls leave without paying or showing anything.
    if (!layout || std::exchange(isParkingOver, true)) co_return;
    GameplayManager& hub = *GPManager_Script;
    IsParkingTimer = IS_GPSMode = false;
    parkingHold.stop();
    if (ParkingTimer_UI) ParkingTimer_UI->hide();
    if (hub.CurrentPlayerCar) {
        Vehicle& car = *hub.CurrentPlayerCar->get<Vehicle>();
        car.body().freeze({.x = true, .z = true});
        car.engine.stop();
    }
    UiActivate(legacyPanel::parkingResults);
    const int n = CurrentParking_Level;
    // Before the results come in, so that the garage button of the last level takes the middle.
    if (ParkNextLevel_Btn) ParkNextLevel_Btn->setShown(n + 1 <= std::ssize(Park_Levels_Setup) - 1);
    if (GameAnimationManager* panels = hub.GAnimManager.get()) {
        panels->GeneralUI_DeActive();
        panels->MiniMap_DeActive();
        panels->MobilePauseMenu_Exit();
        panels->ParkFinishMenuEnter();
    }
    // Silences the drive before the win or lose sound, which would be cut off if it were started
    // earlier.
    if (AudioManager::instance) AudioManager::instance->StopAllSource_Sounds();
    const int limit = parkingHandOff.mostCollisions;
    if (ParkEndPlayerTime_Txt) ParkEndPlayerTime_Txt->setText(GameplayManager::UpdateTimeText(ParkingTimer));
    if (ParkEndPlayerColl_Txt) ParkEndPlayerColl_Txt->setText(collisionsText(limit, ParkCollision_Count));

    // Adds a panel without hiding the others. UiActivate would take the results panel away again.
    const auto show = [this](int panel) {
        if (panel < std::ssize(ListOfUI) && ListOfUI[panel]) ListOfUI[panel]->show();
    };
    if (IsWinLevel) {
        show(legacyPanel::parkingWon);
        playSfx(sfx::levelWin);
        logInfo("Level Win!");
        // Set for any win, even one that earns no cup.
        prefs().set(lk::parkingLevelState(n), LevelState::Completed);
        // The first cup, gold first, whose time the clock is within; none when the hold outlasted the bronze time.
        int cup = 0;
        while (cup < Park_Setup::cups && ParkingTimer > static_cast<float>(layout->ParkingTimes[cup])) ++cup;
        constexpr std::string_view told[] = {"gold", "silver", "bronze"};
        // With 30, 45 and 60 seconds, a clock at 40 is past gold and stops at index 1, silver. At
        // 60.01, reached in the last frame before the hold began, the index is 3 and there is no
        // cup.
        const bool hasCup = cup < Park_Setup::cups;
        int reward = 0;
        if (hasCup) {
            logInfo("You won the {} medal!", told[cup]);
            reward = parkingHandOff.cupsByRank[cup].coins;
            if (EndPark_Medal && cup < std::ssize(ListOfPark_Medal)) EndPark_Medal->setSprite(ListOfPark_Medal[cup]);
        }
        if (EndPark_Medal) EndPark_Medal->node().setShown(hasCup);
        // Paid for each win, also on a level completed before, since the earlier state is not
        // looked at. Without a cup it adds 0.
        prefs().set(keys::legacyCoins, prefs().get(keys::legacyCoins) + reward);
        if (ParkEndPlayerRiward_Txt) ParkEndPlayerRiward_Txt->setText("+" + std::to_string(reward));
    } else {
        show(legacyPanel::parkingLost);
        playSfx(sfx::levelLose);
        logInfo("Level Failed!");
    }
    co_await nextFrame();
}

void Gameplay_LevelManager::ParkingUi_BtnManager(int _BtnID) {
    GameplayManager& hub = *GPManager_Script;
    const auto refuse = [&hub] {
        if (hub.NotificationManager_Script) hub.NotificationManager_Script->warn(texts::legacy::drive::notEnoughTires);
        playSfx(sfx::notification);
    };
    const auto pauseEffects = [] {
        if (AudioManager::instance && AudioManager::instance->Sfx_Source) AudioManager::instance->Sfx_Source->pause();
    };
    const int n = CurrentParking_Level;
    switch (_BtnID) {
        case parkToGarage:
            for (const Ref<Node>& panel : ListOfUI)
                if (panel) panel->hide();
            return hub.leaveToGarage();
        case parkRestart:
            // When spendSaved fails nothing has changed yet, so the results screen stays as it is
            // and only the notice appears.
            if (!Tire_TimeManager::spendSaved()) return refuse();
            if (!Tire_TimeManager::hasUnlimited()) pauseEffects();
            // The hand-off is not rewritten, so the set-up reads the same level again.
            return setUp();
        case parkNext:
            // Checked before anything is spent, so pressing this on the last level costs nothing.
            // With 5 layouts, level 3 leads to 4, and level 4 stops here.
            if (n + 1 > std::ssize(Park_Levels_Setup) - 1) return;
            if (!Tire_TimeManager::spendSaved()) return refuse();
            pauseEffects();
            if (hub.GAnimManager) hub.GAnimManager->ParkFinishMenuExit();
            handOverLevel(n + 1);
            return setUp();
        default: return;
    }
}

// Returns a copy of the route, which is empty outside parking mode, without a layout, or before
// the place is built.
std::vector<ParkingLeg> Gameplay_LevelManager::parkingRoute() const {
    const Park_Setup* layout = currentParkSetup();
    if (!layout || handedOverMode() != GameMode::Parking) return {};
    return layout->route;
}

}  // namespace qv
