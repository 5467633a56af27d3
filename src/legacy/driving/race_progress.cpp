// The older drive's race once the cars are released: the ranking, the clock, the decision and the results.
#include <algorithm>
#include <limits>

#include "driving/race/braking.h"
#include "driving/race/player_name_input_ui.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_names.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/tire_time_manager.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

namespace lk = keys::legacy;

Car_RaceCalc* calcOf(const Ref<Node>& car) {
    return car ? car->get<Car_RaceCalc>() : nullptr;
}

/// The cars from the first to the last; those no longer in the race drop out.
void sortByRank(std::vector<Ref<Node>>& cars) {
    // Cars without a Car_RaceCalc must go before the sort, which dereferences it for every car.
    // This shrinks and reorders the caller's own list, so an index taken before the call may mean
    // another car afterwards.
    std::erase_if(cars, [](const Ref<Node>& car) { return !calcOf(car); });
    sortIntoRaceOrder(cars, [](const Ref<Node>& car) { return calcOf(car)->standing(); });
}

void setText(const Ref<Label>& label, const Text& text) {
    if (label) label->setText(text);
}

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

// Only the upper bound is checked, so the index must not be negative.
void showPanel(const std::vector<Ref<Node>>& panels, int index) {
    if (index < std::ssize(panels)) setShown(panels[index], true);
}

}  // namespace

// Null when the drive was refused, in modes other than racing and story, and when a saved class,
// chapter or level lies outside the lists. Callers have to check for it.
Race_Setup* Gameplay_LevelManager::currentTrack() const {
    if (isDriveRefused) return nullptr;
    const auto at = [](const auto& list, int index) -> Race_Setup* {
        return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
    };
    switch (handedOverMode()) {
        case GameMode::Racing: return at(Racing_Levels_Setup, prefs().get(lk::racingClass));
        case GameMode::Story: {
            const int c = prefs().get(lk::currentChapter);
            return c >= 0 && c < std::ssize(Story_Levels)
                       ? at(Story_Levels[c].Levels_Setup, LegacyStoryHandOff::chosen(c))
                       : nullptr;
        }
        default: return nullptr;
    }
}

void Gameplay_LevelManager::runRace() {
    // Ranking comes before the clock, because the clock may decide the race in this same frame.
    if (!Races_Cars_SpawnList.empty()) rankCars();
    Race_Setup* track = currentTrack();
    if (track && IsRaceTimer) runRaceClock(*track);
}

void Gameplay_LevelManager::rankCars() {
    sortByRank(Races_Cars_SpawnList);
    // The list goes on being sorted after the race is decided, but the rows and the player's place
    // are left as they were.
    if (IsAllLevelComplete || PlayerPosition_List.empty()) return;
    const Race_Setup* track = currentTrack();
    for (int i = 0; i < std::ssize(Races_Cars_SpawnList); ++i) {
        // sortByRank has just removed the cars for which calcOf gives null, so this dereference
        // holds.
        Car_RaceCalc& racer = *calcOf(Races_Cars_SpawnList[i]);
        const std::string place = std::to_string(i + 1);
        if (racer.PlayerName_Script) setText(racer.PlayerName_Script->PlayerPosition_Txt, place);
        // There may be more cars than rows: with 6 cars and 4 rows, the cars in places 5 and 6
        // still get the place on their name tag but fill no row. PlayerPositionID changes only
        // along with a row; CompleteMission_Check finds the place again for the results.
        PlayerPosition_input* row = i < std::ssize(PlayerPosition_List) ? PlayerPosition_List[i].get() : nullptr;
        if (!row) continue;
        setText(row->PlayerPosTxt, place);
        if (!racer.isPlayer()) {
            if (row->Bg_Image) row->Bg_Image->setColor(AICarColor);
            setText(row->PlayerNameTxt, racer.PlayerName);
            continue;
        }
        if (track) {
            // "N of L" in visual order reads from the right as lap L of N.
            setText(RaceLaps_Text, Shaped(std::to_string(track->MaxLap)) + texts::legacy::drive::lapOf +
                                       Shaped(std::to_string(racer.Laps + 1)));
            // Laps counts completed laps, so the one being driven is Laps + 1. With a MaxLap of 3,
            // the finish sign changes its text once Laps is 2.
            if (racer.Laps + 1 == track->MaxLap && !track->Checkpoints.empty())
                if (const Ref<Checkpoint_Trigger>& finish = track->Checkpoints.back())
                    setText(finish->CheckpointName_Label, texts::legacy::drive::finishLine);
        }
        if (row->Bg_Image) row->Bg_Image->setColor(PlayerCarColor);
        setText(row->PlayerNameTxt, prefs().get(keys::playerName));
        // Counted from 0; the results add 1.
        PlayerPositionID = i;
    }
}

// Without time mode the clock counts up in RaceTimer_Value. In time mode it counts down in the
// track's own LapTime_PerSec, so the setup itself is used up as the race runs, and RaceTimer_Value
// is the copy that is shown.
void Gameplay_LevelManager::runRaceClock(Race_Setup& track) {
    const float frame = world().frameTime();
    if (!track.IsTimeMode) {
        RaceTimer_Value += frame;
        return setText(RaceTimer_Text, GameplayManager::UpdateTimeText(RaceTimer_Value));
    }
    if (track.LapTime_PerSec > 0) {
        track.LapTime_PerSec -= frame;
        // With 0.01 seconds left and a frame of 0.016, LapTime_PerSec falls to -0.006 and the
        // label shows 0. The same call then goes on to end the race.
        RaceTimer_Value = std::max(track.LapTime_PerSec, 0.f);
        setText(RaceTimer_Text, GameplayManager::UpdateTimeText(RaceTimer_Value));
    }
    if (track.LapTime_PerSec > 0) return;
    track.LapTime_PerSec = RaceTimer_Value = 0;
    setText(RaceTimer_Text, GameplayManager::UpdateTimeText(0));
    logInfo("Timing Level Has Finished");
    // Running out of time only ends the race; CompleteMission_Check works out from the laps
    // whether the player has won.
    IsStroryLevelComplete = true;
    CompleteMission_Check();
}

void Gameplay_LevelManager::CompleteMission_Check() {
    // A finished last lap and a clock that has run out both lead here. The second flag lets the
    // first of them decide and turns later calls away, so the reward is not paid twice.
    if (!IsStroryLevelComplete || IsAllLevelComplete) return;
    // Must be set before the cars are handled below: Current_CheckPointName reads it and then
    // hides the signs without showing a next one.
    IsAllLevelComplete = true;
    IsRaceTimer = false;
    logInfo("CompleteMission_Check!!");

    GameplayManager& hub = *GPManager_Script;
    if (GameAnimationManager* panels = hub.GAnimManager.get()) {
        panels->GeneralUI_DeActive();
        panels->MobilePauseMenu_Exit();
        panels->MiniMap_DeActive();
        // An open live mirror is closed by hand: its menu, the car's camera and the colours of its
        // icon and border.
        if (hub.Mirror_Live && hub.Mirror_Live->isShown()) {
            panels->LiveMirrorMenuExit();
            if (hub.CurrentPlayerCar)
                if (auto* car = hub.CurrentPlayerCar->get<CarDB_Input>(); car && car->Car_LiveCamera)
                    car->Car_LiveCamera->setEnabled(false);
            if (hub.Mirror_Live_Icon) hub.Mirror_Live_Icon->setColor(Color(1));
            if (hub.Mirror_Live_Border) hub.Mirror_Live_Border->setColor(hub.DeActiveColor);
        }
    }
    for (const Ref<Node>& car : Races_Cars_SpawnList) {
        if (!car) continue;
        if (Car_RaceCalc* racer = calcOf(car)) {
            racer->Current_CheckPointName();
            if (racer->PlayerName_Script) racer->PlayerName_Script->node().hide();
        }
        // Control is taken from the player and the opponents alike before the braking starts, so
        // that nothing drives against it.
        if (auto* vehicle = car->get<Vehicle>()) vehicle->canControl = false;
        if (auto* driver = car->get<OpponentDriver>()) driver->setEnabled(false);
        // The braking goes on for a while after this method has returned, behind the results. The
        // callback therefore holds its own Ref to the car and checks it again before freezing the
        // body.
        run(ApplyBrakeToCar(car, 3, [car](bool) {
            if (Body* body = car ? car->get<Body>() : nullptr) body->freeze({.x = true, .z = true});
        }));
    }
    logInfo("Winning Player ID: {}", WinnedPlayerID);

    const Race_Setup* track = currentTrack();
    // Without a track the cars are stopped, but no results are shown and nothing is paid.
    if (!track) return;
    // The rows were last ranked before the lap that decided the race was counted: the place on the results is the
    // one the player holds with it.
    sortByRank(Races_Cars_SpawnList);
    // Taken after the sort, the index is the player's place. It is -1 when no car in the list has
    // the player's tag; the race then counts as lost and the last known place stays.
    const int player = GetPlayerID();
    if (player >= 0) PlayerPositionID = player;
    const Car_RaceCalc* racer = player >= 0 ? calcOf(Races_Cars_SpawnList[player]) : nullptr;
    // In time mode the player has to have driven all the laps: if the clock runs out at 2 of 3,
    // the race is lost. Otherwise the first car to finish wins, and it is the player's if the IDs
    // match.
    const bool won = racer && (track->IsTimeMode ? racer->Laps == track->MaxLap : racer->PlayerID == WinnedPlayerID);
    const bool isStory = handedOverMode() == GameMode::Story;
    logInfo("{} ({}) - Active {} UI ", track->IsTimeMode ? "IsTimeMode" : "IsPositionMode",
            isStory ? "Story" : "Racing", won ? "Success" : "Lose");
    Final_LevelUI_Menu(won ? 0 : 1);
    // The key counts chapters from 1 while the hand-off counts from 0, so chapter 0 is saved under
    // 1. The level goes in unchanged.
    if (won && isStory)
        prefs().set(lk::storyLevelState(storyHandOff.chapter + 1, storyHandOff.level), LevelState::Completed);
}

// Car and callback are taken by value, because the routine outlives the loop that starts it;
// references to them would dangle after the first wait.
Routine Gameplay_LevelManager::ApplyBrakeToCar(Ref<Node> car, float duration, std::function<void(bool)> onComplete) {
    // No stand of its own: it brakes the car all the way down.
    co_await brakeToStand(car, Seconds(duration), {.standstill = 0.00001f});
    if (car && car->get<Body>() && onComplete) onComplete(true);
}

// An index into the list in its present order, not a car's PlayerID, so it holds only until the
// next sort.
int Gameplay_LevelManager::GetPlayerID() const {
    for (int i = 0; i < std::ssize(Races_Cars_SpawnList); ++i)
        if (Races_Cars_SpawnList[i] && Races_Cars_SpawnList[i]->tag() == "Player") return i;
    return -1;
}

int Gameplay_LevelManager::raceReward() const {
    switch (handedOverMode()) {
        case GameMode::Story: return storyHandOff.race.coins;
        case GameMode::Racing: return racingHandOff.race.coins;
        default: return 0;
    }
}

// State 0 is a win, 1 a loss, 2 hides the panels and 3 is the restart that costs tires. The part
// before the switch runs for each state: the reward is always written on the panel, but only state
// 0 pays it out.
void Gameplay_LevelManager::Final_LevelUI_Menu(int _State) {
    const int reward = raceReward();
    for (const Ref<Node>& panel : ListOfUI) setShown(panel, false);
    showPanel(ListOfUI, legacyPanel::raceResults);
    // The results have a restart of their own.
    if (GPManager_Script->MissionRestartBtn) GPManager_Script->MissionRestartBtn->node().hide();
    if (GPManager_Script->GAnimManager) GPManager_Script->GAnimManager->RaceFinishMenuEnter();
    if (AudioManager::instance) AudioManager::instance->StopAllSource_Sounds();
    // The time left in a time mode race, the time driven in any other.
    setText(Final_PlayerTimeTxt, GameplayManager::UpdateTimeText(RaceTimer_Value));
    setText(Final_PlayerPositionTxt, std::to_string(PlayerPositionID + 1));
    setText(Final_PlayerRiwardTxt, "+" + std::to_string(reward));

    switch (_State) {
        case 0: {
            showPanel(ListOfUI, legacyPanel::raceWon);
            playSfx(sfx::levelWin);
            // Added up as long long, as the sum may not fit an int: 2147483000 coins and a reward
            // of 1000 are stored as 2147483647 instead of wrapping round to a negative number.
            const long long coins = static_cast<long long>(prefs().get(keys::legacyCoins)) + reward;
            prefs().set(keys::legacyCoins,
                        static_cast<int>(std::min<long long>(coins, std::numeric_limits<int>::max())));
            if (handedOverMode() == GameMode::Story && storyHandOff.isBossLevel()) return grantBossCar();
            return setShown(Final_RiwardCar, false);
        }
        case 1: showPanel(ListOfUI, legacyPanel::raceLost); return playSfx(sfx::levelLose);
        case 2:
            // Hides the results panel again too, which was shown before the switch.
            for (const Ref<Node>& panel : ListOfUI) setShown(panel, false);
            return;
        case 3: {
            showPanel(ListOfUI, legacyPanel::raceLost);
            // A second press while the scene is still loading must not spend tires again, so the
            // flag is set as soon as the first payment succeeds. A failed payment leaves it unset,
            // and the player can try again.
            if (isRestartPaid) return;
            if (!Tire_TimeManager::spendSaved()) {
                if (Notification_Manager* toast = GPManager_Script->NotificationManager_Script.get())
                    toast->warn(texts::legacy::drive::notEnoughTires);
                return playSfx(sfx::notification);
            }
            isRestartPaid = true;
            return Scene_Loading::LoadSceneStatic(sceneNames::legacyDriving);
        }
        default: return;
    }
}

void Gameplay_LevelManager::grantBossCar() {
    setShown(Final_RiwardCar, true);
    const std::vector<CarRecord>& cars = GPManager_Script->AllCars_Prefab;
    if (cars.empty()) return;
    const int C = storyHandOff.chapter + 1;
    const auto boss = std::ranges::find(cars, storyHandOff.bossCar, &CarRecord::Car_ID);
    // A boss car that is not in the list is replaced by the first one, for the picture as well as
    // for the gift. The empty list was turned away above, so front() is valid.
    const CarRecord& car = boss == cars.end() ? cars.front() : *boss;
    // Shown after every win of the level, so that the panel is never empty; given only after the first.
    if (Final_RiwardCar) {
        if (Node* picture = GetChildGameObject(*Final_RiwardCar, "car"))
            if (auto* image = picture->get<Image>()) image->setSprite(car.CarIcon);
        if (Node* name = GetChildGameObject(*Final_RiwardCar, "name"))
            if (auto* label = name->get<Label>()) label->setText(car.CarCompanyName + " " + car.CarName);
    }
    // The flag is kept per chapter, counted from 1, and outlasts the scene. Winning the boss level
    // again still pays the coins in Final_LevelUI_Menu, but adds no further copy of the car.
    if (prefs().has(lk::chapterBossCarGiven(C))) return;
    prefs().add(keys::ownedCopies(car.Car_ID), 1);
    prefs().set(lk::chapterBossCarGiven(C), Flag::Yes);
    logInfo("Final Level Riward Colected!!!");
}

}  // namespace qv
