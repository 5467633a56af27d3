/*
 * Takes the player of the older garage from a game mode to a chosen level and writes the hand-off
 * that describes the race or parking run. Level data is read and checked once, while progress
 * lives in the preferences as one LevelState per level. Building the level buttons also advances
 * that progress, unlocking the level after a completed one. A pressed button calls back into the
 * manager, which checks the state and remembers the choice; a separate start call then checks the
 * range, takes a tyre and writes the hand-off. Chapters and levels count from 0 in the code, but
 * saved story keys count chapters from 1.
 */
#include "legacy/menu/level_manager.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/level_catalogue.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"

namespace qv {

// Zero seconds stands for a race without a time limit and becomes an empty optional; 90 is passed
// on as 90.
LegacyRaceTerms LegacyRace::terms() const {
    return {.coins = coins,
            .laps = laps,
            .cars = cars,
            .seconds = seconds != 0 ? std::optional(seconds) : std::nullopt,
            .raceClass = raceClass};
}

// Rewards and times are paired by position, best cup first, and the shorter list sets the number
// of cups: three rewards with two times give two.
LegacyParkingHandOff ParkingInput::handOff(int n) const {
    LegacyParkingHandOff handOff{.level = n, .mostCollisions = Park_Collision};
    for (size_t cup = 0; cup < Parking_Riward.size() && cup < Parking_Time.size(); ++cup)
        handOff.cupsByRank.push_back({Parking_Riward[cup], Parking_Time[cup]});
    return handOff;
}
namespace {

/// A chapter's number and a level's index stand side by side in saved keys.
constexpr int mostLevels = 10;
constexpr int mostCoins = 1'000'000;

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

void show(const Ref<Label>& label, const Text& text) {
    if (label) label->setText(text);
}

// Compares the id with the circuit list while the levels are read, so a misspelt circuit is
// reported then and not when its race starts.
std::string circuitId(const Data& id) {
    const auto circuits = Data::load("circuits/list.toml")["circuits"].items();
    if (std::ranges::none_of(circuits, [&](const Data& circuit) { return circuit.text() == id.text(); }))
        id.fail(fmt::format("\"{}\" is not in circuits/list.toml", id.text()));
    return id.text();
}

// The bounds are part of the data format. Only the time has a third argument: 0 lies outside
// 1..3599 and is what terms() takes as no limit. The upper bound stays below an hour, which
// UpdateTimeText could not show.
LegacyRace readRace(const Data& race) {
    return {.circuit = circuitId(race["circuit"]),
            .coins = race["coins"].integer(1, mostCoins),
            .cars = race["cars"].integer(2, 8),
            .laps = race["laps"].integer(1, 9),
            .seconds = race["seconds"].integer(1, 3599, 0),
            .raceClass = static_cast<int>(race["class"].choice<CarsClassType>({"A", "B", "C", "D", "E"}))};
}

std::string carId(const Data& id) {
    const auto cars = Data::load("cars/list.toml")["cars"].items();
    if (std::ranges::none_of(cars, [&](const Data& car) { return car.text() == id.text(); }))
        id.fail("there is no such car");
    return id.text();
}

LevelState stateOf(const PrefKey<LevelState>& key) {
    return prefs().get(key);
}

/// The state look's colour, or none for a value that is no state.
const Color* colourOf(LevelState state, const Level_Manager& levels) {
    // The pointers lead into the manager's own fields, so they are good only while it lives. A
    // saved number that matches no case falls through to the null below.
    switch (state) {
        case LevelState::Locked: return &levels.Level_LockColor;
        case LevelState::Completed: return &levels.Level_CompleteColor;
        case LevelState::Unlocked: return &levels.Level_OpenColor;
    }
    return nullptr;
}

}  // namespace

// Turns the data file into chapters and race classes, and takes the parking levels from the shared
// catalogue.
LegacyLevels LegacyLevels::read(const Data& file) {
    LegacyLevels levels;
    // Chapters stop at 9 and level indices at 9, so each fills one digit of a key. With more,
    // chapter 1 level 10 and chapter 11 level 0 would both read 110.
    for (const Data& data : file["chapter"].items(1, mostLevels - 1)) {
        // The reference stays valid through the body because no other chapter is appended until
        // the next turn.
        StoryChpter& chapter = levels.chapters.emplace_back();
        chapter.Name = data["name"].text();
        chapter.map = Sprite::svg(data["map"].text());
        const Data boss = data["boss"];
        chapter.Lvl_Cover = Sprite::svg(boss["portrait"].text());
        chapter.EnName = boss["latinName"].text();
        chapter.Boss_RiwardCarID = carId(boss["car"]);
        chapter.Boss_CarColor = boss["color"].color();
        for (const Data& level : data["level"].items(2, mostLevels)) {
            // Each level adds one race and one map position, so both lists share the level's
            // index.
            chapter.levels.push_back(readRace(level));
            chapter.mapPositions.push_back(level["at"].vec2());
        }
    }
    for (const Data& race : file["class"].items(1, 3)) levels.classes.push_back(readRace(race));
    // Gold, silver and bronze keep this order in both lists, since handOff pairs them by position.
    // The casts drop fractions of a second.
    for (const ParkingLevel_Input& level : levelCatalogue().parkingLevels) {
        levels.parking.push_back(
            {.Parking_Riward = {level.Gold._Riward, level.Silver._Riward, level.Bronze._Riward},
             .Parking_Time = {static_cast<int>(level.Gold._Time), static_cast<int>(level.Silver._Time),
                              static_cast<int>(level.Bronze._Time)},
             .Park_Collision = level.Collisions});
    }
    // Comes after all the reads, because only then is a key that is still unread an unknown one.
    file.refuseUnread();
    return levels;
}

const LegacyLevels& LegacyLevels::load() {
    // A function-local static is initialised on the first call only, and later calls return the
    // same object. If reading throws, the next call tries again.
    static const LegacyLevels levels = read(Data::load("legacy/levels.toml"));
    return levels;
}

// The level buttons

void Story_Level_Type::onStart() {
    // A button made by buildStoryLevels is given its manager there; the search serves one that has
    // none.
    if (!_LevelManager)
        if (Level_Manager* levels = world().find<Level_Manager>()) _LevelManager = levels;
    // The flag is read only here, so a final level must have it cleared before onStart runs.
    setShown(Normal_ModeLevel, IsNormalMode);
    setShown(Final_ModeLevel, !IsNormalMode);
    setShown(Reward, !IsNormalMode);
}

void Story_Level_Type::ModeSet(LevelState state) {
    // Every icon is hidden first, so a button that changes state keeps nothing from the old one,
    // and an unknown state shows no icon.
    for (const Ref<Node>& icon : {Lock_Icon, Complete_Icon, OpenLevel_Icon, BgGlow}) setShown(icon, false);
    switch (state) {
        case LevelState::Unlocked: return setShown(OpenLevel_Icon, true);
        case LevelState::Completed: return setShown(Complete_Icon, true), setShown(BgGlow, true);
        case LevelState::Locked: return setShown(Lock_Icon, true);
    }
}

void Story_Level_Type::LevelBtnClick() {
    if (_LevelManager) _LevelManager->StoryChapter_BtnAction(LevelID);
}

void ParkingLvlBtn_Input::ModeSet(LevelState state) {
    for (const Ref<Node>& icon : {Lock_Icon, Complete_Icon, Open_Icon}) setShown(icon, false);
    switch (state) {
        case LevelState::Locked: return setShown(Lock_Icon, true);
        case LevelState::Completed: return setShown(Complete_Icon, true);
        case LevelState::Unlocked: return setShown(Open_Icon, true);
    }
}

void ParkingLvlBtn_Input::LevelBtnClick() {
    if (_LevelManager) _LevelManager->ParkingLvl_BtnAction(LevelID);
}

// The panel and its modes

void Level_Manager::onStart() {
    // Gives a new save its first open levels. The key test matters: without it, a level already
    // completed would be set back to unlocked on each start.
    for (const auto& key :
         {keys::legacy::storyLevelState(1, 0), keys::legacy::storyLevelState(2, 0), keys::legacy::parkingLevelState(0)})
        if (!prefs().has(key)) prefs().set(key, LevelState::Unlocked);
}

// Any command other than Close counts as opening. False means that no car is chosen, and then the
// camera is left as it was.
bool Level_Manager::Level_MenuManager(LevelPanelCommand _ID) {
    if (_ID == LevelPanelCommand::Close) {
        MGameManager->MAnimM_Script->SelectLevelMenuExit();
        playSfx(sfx::buttonClickBack);
        MGameManager->CameraM_Controller->cameraState = CameraState::Free;
        MGameManager->CameraM_Controller->ResetCamera();
        return true;
    }
    if (!MGameManager->Current_Car) {
        MGameManager->refuse(texts::legacy::pleaseChooseACar);
        return false;
    }
    playSfx(sfx::buttonClick);
    MGameManager->CameraM_Controller->cameraState = CameraState::Locked;
    return true;
}

// The mode is handed over as its menu opens; the level follows later, in the hand-off written by
// StoryChapter_StartRace.
void Level_Manager::StoryMode_Btn() {
    handOverMode(GameMode::Story);
    StoryModeManager(LevelModeCommand::Open);
}

void Level_Manager::FreeRideMode_Btn() {
    playSfx(sfx::startRace);
    handOverMode(GameMode::FreeDrive);
    TestDrive::end();
}

void Level_Manager::MultiplayerMode_Btn() {
    playSfx(sfx::startRace);
    handOverMode(GameMode::Multiplayer);
}

void Level_Manager::RacingMode_Btn() {
    handOverMode(GameMode::Racing);
    RacingModeManager(LevelModeCommand::Open);
}

void Level_Manager::ParkingMode_Btn() {
    handOverMode(GameMode::Parking);
    ParkingModeManager(LevelModeCommand::Open);
}

void Level_Manager::DriftMode_Btn() {
    handOverMode(GameMode::Drift);
    MGameManager->refuse(texts::legacy::driftComingSoon);
}

void Level_Manager::OffRoadMode_Btn() {
    handOverMode(GameMode::OffRoad);
    MGameManager->refuse(texts::legacy::offRoadComingSoon);
}

// The older drive knows missions by the off-road number.
void Level_Manager::MissionMode_Btn() {
    handOverMode(GameMode::OffRoad);
    MGameManager->refuse(texts::legacy::missionsComingSoon);
}

// The story

void Level_Manager::StoryModeManager(LevelModeCommand _ID) {
    // Everything but Open closes the menu, Start included.
    if (_ID != LevelModeCommand::Open) {
        MGameManager->MAnimM_Script->LevelStoryModeLevelMenuExit();
        return playSfx(sfx::buttonClickBack);
    }
    MGameManager->MAnimM_Script->LevelStoryModeMenuEnter();
    playSfx(sfx::selectItemClick);
    for (size_t c0 = 0; c0 < ChapterPosition.size(); ++c0) {
        const StoryChpter& chapter = ChapterPosition[c0];
        // Keys count chapters from 1, so index 0 asks for chapter 1. A chapter is marked complete
        // by the state of its last level alone.
        const auto last = keys::legacy::storyLevelState(static_cast<int>(c0) + 1, chapter.lastLevel());
        setShown(chapter.Complete_Lvl, stateOf(last) == LevelState::Completed);
    }
}

void Level_Manager::StoryChapterMode(int _ChapterID) {
    // Stored before the range check, so it can hold a chapter that does not exist. The race dialog
    // and the race start therefore check it again.
    CurrentStory_Chapter = _ChapterID;
    if (_ChapterID < 0 || _ChapterID >= static_cast<int>(ChapterPosition.size())) {
        return MGameManager->refuse(texts::legacy::newStoryComingSoon);
    }
    const StoryChpter& chapter = ChapterPosition[_ChapterID];
    // Hiding all the chapters before showing one keeps a single chapter's levels on the map.
    for (const StoryChpter& each : ChapterPosition) setShown(each.AllLevels, false);
    setShown(chapter.AllLevels, true);
    playSfx(sfx::selectItemClick);
    setShown(Race_StartMenu, false);
    show(StoryMenu_Title, Shaped("( ") + shape(chapter.Name) + Shaped(" ) ") + shape(std::to_string(_ChapterID + 1)) +
                              texts::legacy::chapterSuffix);
    show(StoryLvl_NameTxt, chapter.Name);
    if (StoryLvl_Cover) StoryLvl_Cover->setSprite(chapter.Lvl_Cover);
    buildStoryLevels();
    MGameManager->MAnimM_Script->StoryChaptersMode_MenuEnter(chapter.Lvl_Position);
}

// Rebuilds the buttons of all chapters, not just the one on show, and saves any unlocking that is
// due on the way.
void Level_Manager::buildStoryLevels() {
    // Without this, each visit would add a second set of buttons over the first.
    destroyAll(Ch_LevelBtn_List);
    for (int c0 = 0; c0 < static_cast<int>(ChapterPosition.size()); ++c0) {
        const StoryChpter& chapter = ChapterPosition[c0];
        const CarRecord* boss = MGameManager->FindCarDB_ByName(chapter.Boss_RiwardCarID);
        // The smaller count wins, which keeps k inside both lists: a last level of 9 with eight
        // map places gives eight buttons.
        const int levels = std::min<int>(chapter.lastLevel() + 1, chapter.Lvl_Position.size());
        for (int k = 0; k < levels; ++k) {
            if (!chapter.Lvl_Position[k]) continue;
            // The result is dereferenced at once, so the prefab must carry a Story_Level_Type.
            auto& button = *chapter.Lvl_Position[k]->node().spawn(Story_Level_Prefab).get<Story_Level_Type>();
            button.LevelID = k;
            button.ChapterID = c0;
            button._LevelManager = this;
            // The last level shows the boss's car as its reward. If the car list lacks that car,
            // the prefab's own picture and title stay.
            if (k == chapter.lastLevel()) {
                show(button.Title, texts::legacy::finalStage);
                button.IsNormalMode = false;
                if (boss && button.RiwardIcon) button.RiwardIcon->setSprite(boss->CarIcon);
                if (boss) show(button.Riward_Title, boss->CarCompanyName + " " + boss->CarName);
            } else {
                show(button.Title, shape(std::to_string(k + 1)) + texts::legacy::stageSuffix);
                const auto next = keys::legacy::storyLevelState(c0 + 1, k + 1);
                // With level 2 completed and level 3 locked, level 3 is saved as unlocked. Only a
                // locked level is touched, so a completed one is never set back, and the last
                // level has no successor to open.
                if (stateOf(keys::legacy::storyLevelState(c0 + 1, k)) == LevelState::Completed &&
                    stateOf(next) == LevelState::Locked)
                    prefs().set(next, LevelState::Unlocked);
            }
            // Read after the unlocking of the previous turn, so a level opened a moment ago
            // already appears open.
            const LevelState state = stateOf(keys::legacy::storyLevelState(c0 + 1, k));
            button.ModeSet(state);
            if (const Color* colour = colourOf(state, *this)) {
                if (button.NormalLvl_ColorBorder) button.NormalLvl_ColorBorder->setColor(*colour);
                if (button.Final_ModeLevelImage) button.Final_ModeLevelImage->setColor(*colour);
            }
            Ch_LevelBtn_List.emplace_back(button);
        }
    }
}

void Level_Manager::StoryChapterModeBackBtn() {
    playSfx(sfx::buttonClickBack);
    MGameManager->MAnimM_Script->StoryChaptersMode_MenuExit();
    for (const StoryChpter& chapter : ChapterPosition) setShown(chapter.AllLevels, false);
}

// Works on the chapter on show and needs only the level's index from the button. Only an unlocked
// level leads to the dialog.
void Level_Manager::StoryChapter_BtnAction(int _LevelID) {
    const int C = CurrentStory_Chapter + 1;
    switch (stateOf(keys::legacy::storyLevelState(C, _LevelID))) {
        case LevelState::Unlocked:
            // The choice is stored first because the dialog reads it back through chosenLevel.
            LegacyStoryHandOff::choose(CurrentStory_Chapter, _LevelID);
            return StoryChapterOpen_RaceDialog(CurrentStory_Chapter);
        case LevelState::Completed: return MGameManager->refuse(texts::legacy::stageCompleted);
        case LevelState::Locked: return MGameManager->refuse(texts::legacy::stageLocked);
    }
}

// Falls back to the first level when the stored choice does not fit the chapter: with six levels,
// 5 is kept and 6 becomes 0. The chapter index itself is not checked here, so callers must do that
// first.
int Level_Manager::chosenLevel(int c0) const {
    const int k = LegacyStoryHandOff::chosen(c0);
    return k >= 0 && k < static_cast<int>(ChapterPosition[c0].levels.size()) ? k : 0;
}

void Level_Manager::StoryChapterOpen_RaceDialog(int _ChapterID) {
    if (_ChapterID < 0 || _ChapterID >= static_cast<int>(ChapterPosition.size())) return;
    playSfx(sfx::buttonClick);
    MGameManager->MAnimM_Script->StoryChapter_StartRaceDialogEnter();
    const StoryChpter& chapter = ChapterPosition[_ChapterID];
    const int k = chosenLevel(_ChapterID);
    const LegacyRace& race = chapter.levels[k];
    show(RaceDialog_Title, Shaped("« ") + shape(std::to_string(k + 1)) + texts::legacy::raceStageSuffix);
    // The car's part is skipped without a car, while the race's terms below are still filled in.
    if (const Ref<CarDB_Input>& car = MGameManager->Current_Car) {
        const auto& classes = MGameManager->CarsClass;
        // The class number is used as an index, so it is checked against the hub's list first.
        if (const int id = static_cast<int>(car->CarClass_ID); id >= 0 && id < static_cast<int>(classes.size())) {
            show(RDia_CarsClass_txt, classes[id]._ClassName);
            if (RDia_CarClass_Img) RDia_CarClass_Img->setSprite(classes[id]._CassIcon);
        }
        if (RDia_CarLogo_Img) RDia_CarLogo_Img->setSprite(car->CarLogo);
        show(RDia_CarName_txt, car->CarCompanyName + " " + car->CarName);
    }
    show(RRDia_RaceLaps_txt, std::to_string(race.laps));
    show(RRDia_RaceAI_txt, std::to_string(race.cars));
    show(RRDia_Collect_txt, "+" + std::to_string(race.coins));
    // Set on every opening, so the time row of an earlier level does not linger on one without a
    // limit.
    setShown(Race_PlayerTime, race.seconds != 0);
    if (race.seconds != 0) show(RRDia_RaceTime_txt, UpdateTimeText(static_cast<float>(race.seconds)));
    const CarRecord* boss = MGameManager->FindCarDB_ByName(chapter.Boss_RiwardCarID);
    // The reward row needs both the last level and a boss car found in the list; otherwise it is
    // hidden again.
    setShown(Race_CarRiwrad, k == chapter.lastLevel() && boss);
    if (k == chapter.lastLevel() && boss) {
        if (Race_CarRiwradImage) Race_CarRiwradImage->setSprite(boss->CarIcon);
        show(Race_CarRiwradName, boss->CarCompanyName + " " + boss->CarName);
    }
}

void Level_Manager::StoryChapterClose_RaceDialog() {
    playSfx(sfx::buttonClickBack);
    MGameManager->MAnimM_Script->StoryChapter_StartRaceDialogExit();
}

bool Level_Manager::StoryChapter_StartRace() {
    const int c0 = CurrentStory_Chapter;
    // Comes before the tyre check because that check uses up a tyre, which a chapter out of range
    // must not cost.
    if (c0 < 0 || c0 >= static_cast<int>(ChapterPosition.size())) return false;
    if (!MGameManager->CheckTires_CanUse()) return false;
    playSfx(sfx::startRace);
    const StoryChpter& chapter = ChapterPosition[c0];
    const int k = chosenLevel(c0);
    // Level and finalLevel both count from 0, so the two are equal in the chapter's last race.
    LegacyStoryHandOff{.chapter = c0,
                       .level = k,
                       .race = chapter.levels[k].terms(),
                       .finalLevel = chapter.lastLevel(),
                       .bossCar = chapter.Boss_RiwardCarID,
                       .bossName = chapter.EnName,
                       .bossColor = chapter.Boss_CarColor}
        .write();
    return true;
}

// Racing

void Level_Manager::RacingModeManager(LevelModeCommand _ID) {
    if (_ID != LevelModeCommand::Open) {
        playSfx(sfx::buttonClickBack);
        return MGameManager->MAnimM_Script->RacingModeMenuExit();
    }
    playSfx(sfx::selectItemClick);
    MGameManager->MAnimM_Script->RacingModeMenuEnter();
    // Stops at the shorter list, so classes without a label, or labels without a class, are left
    // alone.
    for (size_t i = 0; i < RacingMode_txt.size() && i < RacingModeClass.size(); ++i)
        show(RacingMode_txt[i], std::to_string(RacingModeClass[i].coins));
}

bool Level_Manager::RacingMode_ClassSelect(int _ClassID) {
    // The fourth class, and any that the data lacks, are still to come.
    if (_ClassID == 3 || _ClassID < 0 || _ClassID >= static_cast<int>(RacingModeClass.size())) {
        MGameManager->refuse(texts::legacy::classDComingSoon);
        return false;
    }
    // Asked only once the class is known to exist, so a refused class costs no tyre. On false the
    // tyre shop has been opened and nothing is handed over.
    if (!MGameManager->CheckTires_CanUse()) return false;
    playSfx(sfx::startRace);
    LegacyRacingHandOff{_ClassID, RacingModeClass[_ClassID].terms()}.write();
    return true;
}

// Parking

bool Level_Manager::ParkingModeManager(LevelModeCommand _ID) {
    // Open and Close return from inside the switch; only Start goes on to the code below it.
    switch (_ID) {
        case LevelModeCommand::Open:
            playSfx(sfx::selectItemClick);
            MGameManager->MAnimM_Script->ParkingModeMenuEnter();
            // The start button stays hidden until ParkingLvl_BtnAction meets an unlocked level.
            showParkingStart(false);
            setShown(ParkingCollects, false);
            buildParkingLevels();
            return true;
        case LevelModeCommand::Close:
            playSfx(sfx::buttonClickBack);
            MGameManager->MAnimM_Script->ParkingModeMenuExit();
            return true;
        case LevelModeCommand::Start: break;
    }
    const int n = CurrentParking_LevelID;
    // As with the other modes, the range is checked before a tyre is taken.
    if (n < 0 || n >= static_cast<int>(Parking_LevelSetup.size())) return false;
    if (!MGameManager->CheckTires_CanUse()) return false;
    playSfx(sfx::startRace);
    Parking_LevelSetup[n].handOff(n).write();
    return true;
}

// Clears and rebuilds the list on each opening, which is also when a completed level unlocks the
// next.
void Level_Manager::buildParkingLevels() {
    destroyAll(Parking_LevelBtn_List);
    const int count = static_cast<int>(Parking_LevelSetup.size());
    for (int j = 0; j < count; ++j) {
        auto& button = *Parking_AllLevelBtn_Parrent->spawn(Parking_Level_Prefab).get<ParkingLvlBtn_Input>();
        // Names and titles count from 1 while LevelID keeps the index: index 0 becomes "level1".
        button.node().setName(fmt::format("level{}", j + 1));
        button.LevelID = j;
        show(button.Title, std::to_string(j + 1));
        button._LevelManager = this;
        const auto next = keys::legacy::parkingLevelState(j + 1);
        // The bound keeps the last level from unlocking one that does not exist: of 20 levels,
        // index 19 has no next.
        if (j + 1 < count && stateOf(keys::legacy::parkingLevelState(j)) == LevelState::Completed &&
            stateOf(next) == LevelState::Locked)
            prefs().set(next, LevelState::Unlocked);
        button.ModeSet(stateOf(keys::legacy::parkingLevelState(j)));
        Parking_LevelBtn_List.emplace_back(button);
    }
}

// The button and the hint take turns, so exactly one of them is meant to be visible.
void Level_Manager::showParkingStart(bool shown) {
    setShown(StartParking_Btn, shown);
    setShown(ParkingChoose_Hint, !shown);
}

void Level_Manager::ParkingLvl_BtnAction(int _LevelID) {
    if (_LevelID < 0 || _LevelID >= static_cast<int>(Parking_LevelSetup.size())) return;
    playSfx(sfx::selectItemClick);
    showParkingStart(false);
    // Remembered whatever the level's state; the switch decides whether the start button appears
    // for it.
    CurrentParking_LevelID = _LevelID;
    switch (stateOf(keys::legacy::parkingLevelState(_LevelID))) {
        case LevelState::Unlocked:
            showParkingStart(true);
            setShown(ParkingCollects, true);
            break;
        case LevelState::Completed:
            setShown(ParkingCollects, false);
            MGameManager->confirm(texts::legacy::stageCompleted, sfx::notification);
            break;
        case LevelState::Locked:
            setShown(ParkingCollects, true);
            MGameManager->refuse(texts::legacy::stageLocked);
            break;
    }
    // The cases above break and do not return, so rewards and times are filled in for locked and
    // completed levels too.
    const ParkingInput& level = Parking_LevelSetup[_LevelID];
    for (size_t i = 0; i < level.Parking_Riward.size(); ++i) {
        if (i < ParkingRiwards_txt.size()) show(ParkingRiwards_txt[i], std::to_string(level.Parking_Riward[i]));
        if (i < ParkingTimes_txt.size() && i < level.Parking_Time.size())
            show(ParkingTimes_txt[i], UpdateTimeText(static_cast<float>(level.Parking_Time[i])));
    }
}

// Gives minutes, seconds and hundredths: 90.5 becomes 01:30:50. Whole hours are dropped, so 3661
// reads 01:01:00.
std::string Level_Manager::UpdateTimeText(float seconds) {
    const double t = seconds;
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(std::floor(std::fmod(t, 3600) / 60)),
                       static_cast<int>(std::floor(std::fmod(t, 60))),
                       static_cast<int>(std::floor((t - std::floor(t)) * 100)));
}

}  // namespace qv
