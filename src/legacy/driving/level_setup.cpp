/*
 * Prepares the drive for the mode that was handed over. onStart calls setUp, which for story and
 * racing loads the terms, fills the grid, starts the countdown and builds the position rows; each
 * step relies on what an earlier one left, first the track and then Races_Cars_SpawnList. Parking
 * runs setUp again for a restart or the next level. When a race cannot be driven, refuseDrive
 * raises isDriveRefused, the spawn and start steps leave early on seeing it, and a routine goes
 * back to the garage. Random names, avatars and paints share one memory of drawn numbers.
 */
#include "legacy/driving/gameplay_level_manager.h"

#include "driving/race/player_name_input_ui.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/graphics_settings.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_names.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

namespace lk = keys::legacy;

// The comparison is signed, so a handed-over index of -1 is turned down instead of wrapping to a
// huge unsigned number. An empty list accepts no index.
bool has(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// A race is set up once a scene, so its restart is bound once.
void setUpDriving(GameplayManager& hub, Gameplay_LevelManager& level) {
    if (Fleet::exists()) fleet().preset = HandlingPreset::Normal;
    prefs().remove(lk::driftMode);
    if (hub.DrivingControls_Canvas) hub.DrivingControls_Canvas->show();
    if (hub.MissionRestartBtn) hub.MissionRestartBtn->clicked.connect(level, [&level] { level.RestartStoryRace(); });
}

}  // namespace

void Gameplay_LevelManager::setUp() {
    if (AudioManager::instance) AudioManager::instance->StopMusic_Sounds();
    if (Multiplayer_LimitWalls) Multiplayer_LimitWalls->hide();
    IsAllLevelComplete = false;
    switch (handedOverMode()) {
        case GameMode::Story:
            StoryRaceSetup_LoadValues();
            Story_SpawnCars();
            // The countdown runs beside the set-up, which goes on to the HUD and the rows while
            // the cars still wait on the grid.
            run(Story_StartRace());
            UiActivate(legacyPanel::raceHud);
            // Makes one row for each entry of Races_Cars_SpawnList, so it has to come after the
            // cars are spawned.
            PlayerPosotion_UILoad();
            break;
        case GameMode::FreeDrive:
            GPManager_Script->FreeRide_Load();
            UiActivate(legacyPanel::freeDriveHud);
            break;
        case GameMode::Multiplayer: Multiplayer_Setup_LoadValues(); break;
        case GameMode::Racing:
            Racing_RaceSetup_LoadValues();
            Racing_SpawnCars();
            run(RacesMode_StartRace());
            UiActivate(legacyPanel::raceHud);
            PlayerPosotion_UILoad();
            break;
        case GameMode::Parking:
            Parking_ParkSetup_LoadValues();
            Parking_CarSpawnCar();
            UiActivate(legacyPanel::parkingHud);
            break;
        // A mode without a case leaves here, before the refusal clean-up and the city ambience.
        default: return;
    }
    // Raised by refuseDrive for a race. A parking level that is not there goes back through
    // turnBack instead.
    if (isDriveRefused) {
        // Nothing is driven on the way back to the garage: no empty panel nor controls without a car.
        UiActivate(-1);
        // UiActivate shows the restart button again in story and racing mode, whichever panel it
        // is given, so the button can only be hidden after that call.
        if (GPManager_Script->MissionRestartBtn) GPManager_Script->MissionRestartBtn->node().hide();
        if (GPManager_Script->DrivingControls_Canvas) GPManager_Script->DrivingControls_Canvas->hide();
    }
    if (AudioManager::instance) AudioManager::instance->PlayBgAudio_Sounds(ambience::city);
}

void Gameplay_LevelManager::StoryRaceSetup_LoadValues() {
    setUpDriving(*GPManager_Script, *this);
    storyHandOff = LegacyStoryHandOff::read();
    const int c = storyHandOff.chapter, k = storyHandOff.level;
    // With every track hidden first, the one that takeTrack shows stands alone, and after a
    // refusal none is left showing.
    for (const StoryLevelsInput& chapter : Story_Levels)
        for (const Ref<Race_Setup>& track : chapter.Levels_Setup)
            if (track) track->node().hide();
    // The chapter is checked before its level list is read. Both indices count from zero, while
    // the message gives the chapter one higher: index 0 is logged as chapter 1.
    Race_Setup* track =
        has(Story_Levels, c) && has(Story_Levels[c].Levels_Setup, k) ? Story_Levels[c].Levels_Setup[k].get() : nullptr;
    if (!track) return refuseDrive(fmt::format("chapter {} has no level {}", c + 1, k));
    takeTrack(track, storyHandOff.race);
}

void Gameplay_LevelManager::Racing_RaceSetup_LoadValues() {
    setUpDriving(*GPManager_Script, *this);
    racingHandOff = LegacyRacingHandOff::read();
    const int a = racingHandOff.raceClassIndex;
    for (const Ref<Race_Setup>& track : Racing_Levels_Setup)
        if (track) track->node().hide();
    Race_Setup* track = has(Racing_Levels_Setup, a) ? Racing_Levels_Setup[a].get() : nullptr;
    if (!track) return refuseDrive(fmt::format("there is no racing class {}", a));
    takeTrack(track, racingHandOff.race);
}

// Checks the terms before it touches the track, so a refused race leaves the track hidden and its
// fields as they were. The result is null after a refusal.
Race_Setup* Gameplay_LevelManager::takeTrack(Race_Setup* track, const LegacyRaceTerms& race) {
    if (race.laps < 1) return refuseDrive("the race has no laps"), nullptr;
    // spawnRace reads one spawn position per car, and this keeps its slots in range: on a grid of
    // 6 positions, 6 cars pass and 7 are refused.
    if (race.cars < 0 || race.cars > std::ssize(track->CarsSpawnPositions))
        return refuseDrive(fmt::format("{} cars do not fit the grid", race.cars)), nullptr;
    track->node().show();
    track->RaceAICars_Class = race.raceClass;
    track->MaxLap = race.laps;
    track->AI_Count = race.cars;
    // The presence of a time decides the mode, not its size. Terms with 90 seconds give a timed
    // race with 90 on the clock; terms without any give an untimed one with 0.
    track->IsTimeMode = race.seconds.has_value();
    track->LapTime_PerSec = static_cast<float>(race.seconds.value_or(0));
    // The clock shows what it will start from while the cars wait on the grid.
    if (RaceTimer_Text) RaceTimer_Text->setText(GameplayManager::UpdateTimeText(track->LapTime_PerSec));
    return track;
}

// Only the first refusal is logged and starts the way back; later ones find the flag raised and do
// nothing, so the garage is not loaded twice.
void Gameplay_LevelManager::refuseDrive(std::string_view reason) {
    if (std::exchange(isDriveRefused, true)) return;
    logWarning("The drive is refused: {}.", reason);
    // The level is passed as a parameter and not captured: the lambda is a temporary that is gone
    // after this statement, while the routine keeps its parameters across its waits.
    run([](Gameplay_LevelManager& level) -> Routine {
        // A scene load still in progress has to finish before the notice appears and the next load
        // is asked for. Without a loader the wait ends at once.
        co_await waitUntil([] { return !Scene_Loading::instance || !Scene_Loading::instance->isLoading(); });
        if (Notification_Manager* toast = level.GPManager_Script->NotificationManager_Script.get())
            toast->warn("این مرحله در دسترس نیست!");
        playSfx(sfx::notification);
        co_await wait(1.5s);
        Scene_Loading::LoadSceneStatic(sceneNames::legacyGarage);
    }(*this));
}

void Gameplay_LevelManager::Story_SpawnCars() {
    ListOfAllowedClass.clear();
    // spawnRace only appends to this list, so the cars of an earlier call have to go first.
    destroyAll(Races_Cars_SpawnList);
    spawnRace(true);
}

void Gameplay_LevelManager::Racing_SpawnCars() {
    spawnRace(false);
}

// Gathers the cars of the track's class, gives the player a random slot and fills the others with
// opponents. Does nothing after a refusal, so the callers need not check for one.
void Gameplay_LevelManager::spawnRace(bool isStory) {
    Race_Setup* track = currentTrack();
    if (isDriveRefused || !track) return;
    // These point into AllCars_Prefab, and ListOfAllowedClass keeps them after a story spawn, so
    // that vector must not be resized while they are in use.
    std::vector<const CarRecord*> classList;
    for (const CarRecord& car : GPManager_Script->AllCars_Prefab)
        if (car.CarClass_ID == track->RaceAICars_Class) classList.push_back(&car);
    // A grid of one holds the player alone, for whom the class does not matter. From two cars up
    // an opponent has to be picked, which an empty list cannot provide.
    if (track->AI_Count > 1 && classList.empty())
        return refuseDrive(fmt::format("there is no car of class {} for the opponents", track->RaceAICars_Class));
    if (isStory) ListOfAllowedClass = classList;

    // Stays null when the boss's car is not in the track's class. The opponents then get random
    // models, though spawnOpponent still gives them the boss's skill and name.
    const CarRecord* boss = nullptr;
    if (isStory && storyHandOff.isBossLevel())
        for (const CarRecord* car : classList)
            if (car->Car_ID == storyHandOff.bossCar) boss = car;
    // AI_Count includes the player. With a count of 4 and slot 2 drawn, the opponents take slots
    // 0, 1 and 3.
    const int playerSlot = rng().below(track->AI_Count);
    for (int slot = 0; slot < track->AI_Count; ++slot) {
        // The random pick is made only for an opponent's slot, so a lone player never draws from
        // an empty class. Picks are independent, and a model can appear twice on one grid.
        Node& car = slot == playerSlot ? spawnPlayer(*track, slot)
                                       : spawnOpponent(*track, slot, isStory, boss ? *boss : *rng().pick(classList));
        Races_Cars_SpawnList.emplace_back(car);
        if (isStory) logInfo("Current_Story_Lvl.AI_Count: {}", slot);
    }
}

// Gives the player's car and the opponents' the same race bookkeeping. spawnOpponent reads the
// Car_RaceCalc added here to set its name, so this has to run first.
void Gameplay_LevelManager::enterRace(Node& car, Race_Setup& track, int slot) {
    auto& calc = car.add<Car_RaceCalc>();
    calc.PlayerID = slot;
    calc.SetArrayLength(static_cast<int>(track.Checkpoints.size()));
    calc.CurrentCar = car;
    calc.CurrentCheckpoints = track.Checkpoints;
    calc.MainCamera = MainCamera;
    calc.Gameplay_LManager = *this;
}

// Spawns the saved car and points the camera, dashboard, inputs and minimap at it. An unknown id
// falls back to the first record, so AllCars_Prefab must not be empty.
Node& Gameplay_LevelManager::spawnPlayer(Race_Setup& track, int slot) {
    GameplayManager& hub = *GPManager_Script;
    const std::string id = prefs().get(keys::currentCarId);
    const CarRecord* model = &hub.AllCars_Prefab.front();
    for (const CarRecord& car : hub.AllCars_Prefab)
        if (car.Car_ID == id) {
            model = &car;
            break;
        }
    // Low quality takes the plain prefab for the player too; opponents get that one at any
    // quality.
    const bool isLow = graphics().quality == Quality::Low;
    Node& car = world().scene().spawn(isLow ? model->prefab : model->closeUpPrefab, track.CarsSpawnPositions[slot]);
    CarDB_Input& db = *car.get<CarDB_Input>();
    db.Car_PosId = prefs().get(keys::currentCarPosId);
    // Only what is fitted works in these races: the saved look and the upgrades stay in the garage.
    db.LoadLavazemi_SavedValue(db.copy());
    enterRace(car, track, slot);
    car.setTag("Player");
    resetToStart(car, track.node(), track.CarsSpawnPositions[slot]);
    hub.CurrentPlayerCar = car;
    Vehicle& vehicle = *car.get<Vehicle>();
    if (Fleet::exists()) fleet().activePlayerVehicle = vehicle;
    if (hub.Current_ChaseCamera) hub.Current_ChaseCamera->setTarget(&vehicle);
    if (hub.Current_UIDashboard) hub.Current_UIDashboard->vehicle = vehicle;
    if (hub.Current_DashboardInputs) hub.Current_DashboardInputs->vehicle = vehicle;
    if (hub.DrivingControls_Canvas)
        if (auto* minimap = hub.DrivingControls_Canvas->findBelow<Minimap>()) minimap->target = car;
    return car;
}

// Reuses the "start" node below the place when there is one, so repeated parking restarts move a
// single node instead of adding more. It belongs to the place and not to the car, and stays when
// the car is destroyed.
void Gameplay_LevelManager::resetToStart(Node& car, Node& place, const Pose& start) {
    Node* point = place.find("start");
    if (!point) point = &place.addChild("start");
    point->setWorldPose(start);
    car.get<CarDB_Input>()->ResetPos_Location = *point;
}

Node& Gameplay_LevelManager::spawnOpponent(Race_Setup& track, int slot, bool isStory, const CarRecord& model) {
    const bool isBoss = isStory && storyHandOff.isBossLevel();
    Node& car = world().scene().spawn(model.prefab, track.CarsSpawnPositions[slot]);
    // Skill rises in equal steps with the class: class 3 gives leastSkill plus three times
    // skillPerClass, and a story boss gets bossSkill on top.
    const float skill =
        leastSkill + skillPerClass * static_cast<float>(track.RaceAICars_Class) + (isBoss ? bossSkill : 0);
    // The driver stays off until startRace switches it on after the countdown. startRace finds it
    // by the "AI" tag set further down.
    car.add<OpponentDriver>(track.route, skill).setEnabled(false);
    enterRace(car, track, slot);
    Vehicle& vehicle = *car.get<Vehicle>();
    vehicle.damage.useDamage = true;

    CarDB_Input& db = *car.get<CarDB_Input>();
    if (!isBoss) db.LoadCustomize_RandomValues();
    if (db.Driver_D) db.Driver_D->show();
    if (db.driverClothes) db.driverClothes->color = Color{rng().unit(), rng().unit(), rng().unit(), 1};
    if (!AiCarsMaterials.empty()) {
        Material& paint = AiCarsMaterials[RandmNumber(0, static_cast<int>(AiCarsMaterials.size()))];
        // paint refers to the material in the list, so the boss's colour is written into that
        // entry and not into a copy of it.
        if (isBoss) paint.color = withAlpha(storyHandOff.bossColor, 1);
        db.SetCarBodyMaterial(paint);
    }
    car.setTag("AI");

    auto& calc = *car.get<Car_RaceCalc>();
    calc.PlayerName_Script = car.spawn(PlayerName_Prefab).get<PlayerName_InputUi>();
    const int gender = rng().below(2);
    calc.PlayerName = isBoss ? storyHandOff.bossName : GenerateRandomName(gender);
    if (PlayerName_InputUi* tag = calc.PlayerName_Script.get()) {
        if (tag->PlayerName_Txt) tag->PlayerName_Txt->setText(calc.PlayerName);
        if (tag->PayerProfile) tag->PayerProfile->setSprite(GenerateRandomAvatar(isStory ? 0 : gender));
    }
    car.spawn(RaceAI_MiniMapIcon);
    return car;
}

Routine Gameplay_LevelManager::Story_StartRace() {
    co_await startRace();
}

Routine Gameplay_LevelManager::RacesMode_StartRace() {
    co_await startRace();
}

Routine Gameplay_LevelManager::startRace() {
    if (isDriveRefused) co_return;
    // The cars are held in x and z, with their engines started, until the countdown is over.
    for (const Ref<Node>& car : Races_Cars_SpawnList) {
        if (!car) continue;
        Vehicle& vehicle = *car->get<Vehicle>();
        vehicle.body().freeze({.x = true, .z = true});
        vehicle.engine.stop();
        vehicle.engine.start();
    }
    run(StartRace_Animation());
    // Matches the length of StartRace_Animation: 0.1 s before it begins, then 1.5 s until the last
    // number starts and 0.9 s for it to shrink.
    co_await wait(2.5s);

    if (AudioManager::instance) AudioManager::instance->PlayMusic_Sounds(music::race);
    IsRaceTimer = true;
    for (const Ref<Node>& car : Races_Cars_SpawnList) {
        if (!car) continue;
        if (car->tag() == "AI")
            if (auto* driver = car->get<OpponentDriver>()) driver->setEnabled(true);
        car->get<Vehicle>()->body().release();
    }
    co_await wait(1s);
}

Routine Gameplay_LevelManager::StartRace_Animation() {
    co_await wait(0.1s);
    if (RaceStartAnimation) RaceStartAnimation->show();
    playSfx(sfx::raceStartMix);
    if (RaceBgEffect) {
        RaceBgEffect->show();
        Rect& effect = rectOf(*RaceBgEffect);
        // This turn repeats without end, which is why it is stopped explicitly once the numbers
        // are done.
        tween(effect).turn(effect.angle() - 360, 5s).ease(Ease::Linear).loop(Loop::Restart);
    }
    // Each number shrinks away and hands over to the next; the delays count from the start of the overlay.
    const struct {
        Ref<Rect> number, next;
        Seconds delay, duration;
    } steps[] = {
        {RaceNumThree, RaceNumTwo, 0.05s, 0.6s}, {RaceNumTwo, RaceNumOne, 0.7s, 0.8s}, {RaceNumOne, {}, 1.5s, 0.9s}};
    // One number at a time: those to come wait hidden behind the one that shrinks.
    for (const auto& step : steps)
        if (step.number) {
            // An earlier countdown leaves the numbers shrunk to 0, so their size is put back
            // before they are shown.
            step.number->setScale(1);
            step.number->node().hide();
        }
    if (RaceNumThree) RaceNumThree->node().show();
    // The delays share this one start, so lateness in one step does not add to the next. Three
    // shrinks from 0.05 to 0.65 s, two from 0.7 to 1.5 s and one from 1.5 to 2.4 s.
    const Seconds start = world().time();
    for (const auto& step : steps) {
        if (!step.number) continue;
        co_await waitUntil([start, delay = step.delay] { return world().time() - start >= delay; });
        co_await tween(step.number).scale(0, step.duration).ease(Ease::InBack);
        step.number->node().hide();
        if (step.next) step.next->node().show();
    }
    if (RaceBgEffect) {
        TweensOf<Rect>(rectOf(*RaceBgEffect)).stop();
        RaceBgEffect->hide();
    }
    if (RaceStartAnimation) RaceStartAnimation->hide();
}
// Shows one panel of ListOfUI and hides the others; -1 or an index past the end shows none. The
// restart button depends on the mode and not on the panel.
void Gameplay_LevelManager::UiActivate(int _ID) {
    for (const Ref<Node>& panel : ListOfUI)
        if (panel) panel->hide();
    if (_ID >= 0 && _ID < std::ssize(ListOfUI) && ListOfUI[_ID]) ListOfUI[_ID]->show();
    const GameMode mode = handedOverMode();
    const bool isLevel = mode == GameMode::Story || mode == GameMode::Racing || mode == GameMode::Parking;
    if (GPManager_Script && GPManager_Script->MissionRestartBtn)
        GPManager_Script->MissionRestartBtn->node().setShown(isLevel);
}
void Gameplay_LevelManager::PlayerPosotion_UILoad() {
    destroyAll(PlayerPosition_List);
    if (!PlayerPositionS_Parrent || !PlayerPosition_Prefab) return;
    for (size_t i = 0; i < Races_Cars_SpawnList.size(); ++i) {
        Node& row = PlayerPositionS_Parrent->spawn(PlayerPosition_Prefab);
        // Rows are numbered from 1: the first one spawned from a prefab called "Row" becomes
        // "Row1".
        row.setName(fmt::format("{}{}", row.name(), i + 1));
        CurrentPlayerPosition = row.get<PlayerPosition_input>();
        PlayerPosition_List.push_back(CurrentPlayerPosition);
    }
}

// Draws from Min up to but not including _length, leaving out 0. Values already in numbers are
// avoided, whichever caller drew them: for (0, 4) after a 2, the choice is 1 or 3. Calls with the
// same bounds also share one history in drawnByRange.
int Gameplay_LevelManager::RandmNumber(int Min, int _length) {
    const auto notIn = [&](const std::vector<int>& used) {
        std::vector<int> values;
        for (int r = Min; r < _length; ++r)
            if (r != 0 && std::ranges::count(used, r) == 0) values.push_back(r);
        return values;
    };
    std::vector<int>& ownDraws = drawnByRange[{Min, _length}];
    std::vector<int> values = notIn(numbers);
    // Once the shared pool is used up, this list starts again: each of its values once more, before any twice.
    if (values.empty()) values = notIn(ownDraws);
    if (values.empty()) {
        ownDraws.clear();
        values = notIn(ownDraws);
    }
    // Reached when the range holds nothing but 0 or is empty: (0, 1) gives 0, and the draw is not
    // remembered.
    if (values.empty()) return std::max(Min, 0);
    const int r = rng().pick(values);
    // A value drawn again in a later round is already in the shared pool, so this keeps the pool
    // free of duplicates.
    if (std::ranges::count(numbers, r) == 0) numbers.push_back(r);
    ownDraws.push_back(r);
    return r;
}

std::string Gameplay_LevelManager::GenerateRandomName(int Gender) {
    static constexpr const char* firstNames[] = {"Ali",    "Mmd",   "Mehdi",  "Shayan", "Reza",   "Kaveh", "Taha",
                                                 "Mahan",  "Parsa", "Kian",   "Arash",  "Sina",   "Aria",  "Ilia",
                                                 "Parham", "Matin", "Sobhan", "Artin",  "Danial", "Arad"};
    constexpr int least = 1000, beyond = 9999;
    if (Gender != 0 && Gender != 1) return {};
    // The upper bound is exclusive, so suffixes run from 1000 to 9998. Index 9 with a draw of 3821
    // gives "Kian4821".
    const int suffix = least + rng().below(beyond - least);
    return firstNames[RandmNumber(0, std::ssize(firstNames))] + std::to_string(suffix);
}

Sprite Gameplay_LevelManager::GenerateRandomAvatar(int Gender) {
    // An empty list has to be caught here, because RandmNumber(0, 0) returns 0, which is no valid
    // index into it.
    if ((Gender != 0 && Gender != 1) || Male_Avatars.empty()) return {};
    return Male_Avatars[RandmNumber(0, static_cast<int>(Male_Avatars.size()))];
}

// Searches depth first and returns the first match, or null. A hidden child is passed over with
// everything below it, but the node the search starts from is compared even when hidden.
Node* Gameplay_LevelManager::GetChildGameObject(Node& fromGameObject, std::string_view withName) {
    if (fromGameObject.name() == withName) return &fromGameObject;
    for (Node& child : fromGameObject.children())
        if (child.isShown())
            if (Node* found = GetChildGameObject(child, withName)) return found;
    return nullptr;
}

void Gameplay_LevelManager::onStart() {
    setUp();
}
void Gameplay_LevelManager::onLateFrame() {
    runRace();
    runParking();
}

}  // namespace qv
