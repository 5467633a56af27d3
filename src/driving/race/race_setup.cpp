// The level manager before a race: from the hand-off keys to a full grid and its countdown.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/player_name_input_ui.h"
#include "driving/race/race_track.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/vehicle.h"

namespace qv {

/// What the garage has asked for, as it stands in the keys.
struct RaceOrder {
    // Takes the place of the random name, avatar and paint of an ordinary opponent; Car_ID
    // replaces the choice by class.
    struct Boss {
        std::string name, Car_ID;
        Color color{1};
        Sprite avatar;
    };

    int laps = 0, opponents = 0;
    CarsClassType carClass{};
    int upgradePercent = 0;
    // The price of a restart in tires. fillGrid stores it in the preferences, where the results
    // screen reads it back.
    int restartTires = 0;
    // Empty for an ordinary race, and for each racing level.
    std::optional<Boss> boss;
};

namespace {

/// Drivers grow better with their cars, so that a newcomer can beat the first ones. docs/balance.md has the outcome.
float opponentSkill(const RaceOrder& order) {
    // For a class of value 2 at 50 percent upgrades this gives 0.05 + 0.18 + 0.2 = 0.43, and 0.53
    // for a boss.
    constexpr float least = 0.05f, perClass = 0.09f, perUpgradePercent = 0.004f, ofBoss = 0.1f;
    return least + perClass * static_cast<int>(order.carClass) + perUpgradePercent * order.upgradePercent +
           (order.boss ? ofBoss : 0);
}

// Guards indices that come from the stored hand-off, negative ones included.
bool has(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

// Finds the layout by race id for a racing level and by chapter and level for a story one. Returns
// null for another mode, an unknown id or an index out of range, and the callers then refuse the
// drive.
GPlay_RaceSetup* GPlayLevel_Manager::handedOverRace() const {
    const GameMode mode = handedOverMode();
    if (mode == GameMode::Racing) return FindRaceByID(RacingLevelHandOff::readRaceId());
    const auto [chapter, level] = StoryRaceHandOff::readLevel();
    if (mode != GameMode::Story || !has(ListOf_StoryLevels, chapter)) return nullptr;
    const auto& layouts = ListOf_StoryLevels[chapter].ListOFLevelRaces;
    return has(layouts, level) ? layouts[level].get() : nullptr;
}

// The first level with this id wins. Null means that none has it.
GPlay_RaceSetup* GPlayLevel_Manager::FindRaceByID(std::string_view _RaceID) const {
    const auto level = std::ranges::find(ListOf_RacingLevels, _RaceID, &RacingSetupInput::RaceID);
    return level == ListOf_RacingLevels.end() ? nullptr : level->LevelRace_Input.get();
}

void GPlayLevel_Manager::Story_LoadData() {
    GPlay_RaceSetup* layout = handedOverRace();
    if (!layout) return GPlay_Script->refuseDrive("there is no such story level");
    const StoryRaceHandOff race = StoryRaceHandOff::read();
    // Kept on the layout because the finish needs them: Story_RaceFinished builds its save keys
    // from these ids, and the results screen shows the reward.
    layout->_ChapterID = race.level.chapter;
    layout->_ChapterLevelID = race.level.level;
    layout->_ChapterLevelRaceID = race.race;
    layout->_RaceRiwardType = race.riwardType;
    layout->_RaceRiwardValue = race.riwardValue;

    RaceOrder order{.laps = race.laps,
                    .opponents = race.opponents,
                    .carClass = race.carClass,
                    .upgradePercent = race.upgradePercent,
                    .restartTires = race.tireUse};
    // A boss races alone.
    if (race.isBoss) {
        // Overrides the number handed over, so the grid holds two cars: the boss and the player.
        order.opponents = 1;
        order.boss = {race.boss.nameEn, race.boss.Car_ID, race.boss.color,
                      ListOf_StoryLevels[race.level.chapter].ChapterBoss_Icon};
    }
    // On failure fillGrid has already refused the drive, so nothing more is done here.
    if (fillGrid(*layout, order)) Story_RaceSetupAndStart();
}

void GPlayLevel_Manager::Racing_LoadData() {
    GPlay_RaceSetup* layout = handedOverRace();
    if (!layout) return GPlay_Script->refuseDrive("there is no such racing level");
    const RacingLevelHandOff race = RacingLevelHandOff::read();
    // Outlives this call, since Racing_RaceFinished pays the coins from it.
    racingPrize = RacingPrize::read();
    layout->Racing_RaceID = race.RaceID;
    layout->_RaceRiwardType = SLevelRiwardType::Coin;
    // Rewards travel as text, because the same field can hold a car or box id. The results screen
    // parses the number back.
    layout->_RaceRiwardValue = fmt::to_string(racingPrize.coins);
    const RaceOrder order{.laps = race.laps,
                          .opponents = race.opponents,
                          .carClass = race.carClass,
                          .upgradePercent = race.upgradePercent,
                          .restartTires = race.tireUse};
    if (fillGrid(*layout, order)) Racing_RaceSetupAndStart();
}

// Turns an order into a shown track with every car in its slot, or refuses the drive and returns
// false. The check comes before anything is shown or spawned, so a refusal leaves no half-filled
// grid.
bool GPlayLevel_Manager::fillGrid(GPlay_RaceSetup& layout, const RaceOrder& order) {
    prefs().set(keys::restartTires, order.restartTires);
    // Has to be set before gridProblem and addOpponent, which read the start positions and the
    // waypoints through it.
    _CurrentRaceSetup = layout;
    for (const CarRecord& car : GPlay_Script->AllCars_Prefab)
        if (order.boss ? car.Car_ID == order.boss->Car_ID : car.carClass() == order.carClass)
            ListOf_CarsAllowedClass.push_back(&car);
    if (const char* problem = gridProblem(order)) {
        GPlay_Script->refuseDrive(problem);
        return false;
    }

    layout.node().show();
    ListOf_AllCheckpoints = layout.Checkpoints;
    // The player takes a random slot and the opponents the rest. With 3 opponents there are 4
    // slots; if the player draws 2, the opponents fill 0, 1 and 3.
    const int cars = order.opponents + 1, playerSlot = rng().below(cars);
    addPlayer(layout.StartPositions[playerSlot], order);
    for (int slot = 0; slot < cars; ++slot)
        if (slot != playerSlot) addOpponent(layout.StartPositions[slot], order).currentPosition = slot;
    return true;
}

// Returns the reason for a refusal, or null if the race can be set up. The later steps index and
// pick without checks of their own, so they depend on this one.
const char* GPlayLevel_Manager::gridProblem(const RaceOrder& order) const {
    if (order.laps < 1) return "the race has no laps";
    // The player needs a slot too, so the last index in use equals the number of opponents: 4
    // slots take at most 3. A negative number is refused as well.
    if (!has(_CurrentRaceSetup->StartPositions, order.opponents)) return "the cars do not fit the grid";
    // Ordinary opponents each take a different paint, and a boss needs the first one.
    if (order.opponents > std::ssize(AICarsRandomMaterials)) return "there are too few paints for the opponents";
    // In a boss race this also catches a Car_ID that matches no car.
    if (order.opponents > 0 && ListOf_CarsAllowedClass.empty()) return "there is no car for the opponents";
    return nullptr;
}

// The part of joining the race that the player and the opponents share. GRaceCar_Setup::onStart
// uses the level manager, the lap total and isPlayer, so they must be set before it runs.
GRaceCar_Setup& GPlayLevel_Manager::enter(Node& car, const RaceOrder& order) {
    auto& racer = car.add<GRaceCar_Setup>();
    racer.GPlayLevelM_Script = this;
    racer.TotalLaps = order.laps;
    ListOf_AllRacerCars.push_back(racer);
    return racer;
}

void GPlayLevel_Manager::addPlayer(const Pose& slot, const RaceOrder& order) {
    GRaceCar_Setup& racer = enter(spawnOwnCar(slot).node(), order);
    racer.isPlayer = true;
    racer.RacerName = prefs().get(keys::playerName);
    racer.RacerAvatar = GPlay_Script->playerAvatar();
}

GRaceCar_Setup& GPlayLevel_Manager::addOpponent(const Pose& slot, const RaceOrder& order) {
    // Picked anew for each opponent, so a model can appear twice. In a boss race the list holds
    // only cars with the boss's id.
    Node& node = world().scene().spawn(rng().pick(ListOf_CarsAllowedClass)->prefab, slot);
    node.setTag("AI");
    node.add<OpponentDriver>(_CurrentRaceSetup->WaypointsContainer, opponentSkill(order));
    node.spawn(RacerAIMiniMap_Prefab);
    GRaceCar_Setup& racer = enter(node, order);
    // The tag is scaled and faded by its distance to this camera. The player's racer gets neither
    // tag nor camera.
    racer.MainCamera = GPlay_Script->_ChaseCamera->node();
    racer.RacePlayerName = node.spawn(RacePlayerName_Prefab).get<PlayerName_InputUi>();

    CarDB_Input& car = *node.get<CarDB_Input>();
    if (order.boss) {
        racer.RacerName = order.boss->name;
        racer.RacerAvatar = order.boss->avatar;
        // Recolours the shared paint itself, which works because the boss is the only opponent.
        // Alpha is forced to 1 whatever the order says.
        AICarsRandomMaterials.front().color = withAlpha(order.boss->color, 1);
        car.SetCarBodyMaterial(AICarsRandomMaterials.front());
    } else {
        racer.RacerName = GenerateAIRandomName();
        racer.RacerAvatar = rng().pick(GPlay_Script->ListOF_ProfileAvatars);
        car.LoadCustomize_RandomValues();
        car.SetCarBodyMaterial(takeUnusedPaint());
    }
    car.Driver_D->show();
    car.driverClothes->color = Color{rng().unit(), rng().unit(), rng().unit(), 1};
    // Limited to a percentage: 130 is applied as 100, and a negative value as 0.
    car.LoadAllUpgrades_WithDarsad(static_cast<float>(std::clamp(order.upgradePercent, 0, 100)));
    return racer;
}

// Remembers paints by address, so AICarsRandomMaterials must not be resized while UniqueAIcarMat
// points into it. The paint count checked in gridProblem guarantees that something is left to
// pick.
const Material& GPlayLevel_Manager::takeUnusedPaint() {
    std::vector<const Material*> unused;
    for (const Material& paint : AICarsRandomMaterials)
        if (std::ranges::count(UniqueAIcarMat, &paint) == 0) unused.push_back(&paint);
    return *UniqueAIcarMat.emplace_back(rng().pick(unused));
}

std::string GPlayLevel_Manager::GenerateAIRandomName() {
    static constexpr const char* names[] = {"Ali",    "Mmd",   "Mehdi",  "Shayan", "Reza",   "Kaveh", "Taha",
                                            "Mahan",  "Parsa", "Kian",   "Arash",  "Sina",   "Aria",  "Ilia",
                                            "Parham", "Matin", "Sobhan", "Artin",  "Danial", "Arad"};
    constexpr int least = 100000, beyond = 999999;
    const char* name = rng().pick(names);
    // The number always has six digits: a draw of 23456 gives 123456.
    return name + std::to_string(least + rng().below(beyond - least));
}

// Both kinds of race start alike.
void GPlayLevel_Manager::Story_RaceSetupAndStart() {
    RaceSetupAndStart();
}

void GPlayLevel_Manager::Racing_RaceSetupAndStart() {
    RaceSetupAndStart();
}

// Both calls wait in the callback, so the clock and the counting of checkpoints start when
// countDown runs it, not when the grid is filled. The cars' nodes go along in a list of their own,
// independent of the racer list, which is re-sorted during the race.
void GPlayLevel_Manager::RaceSetupAndStart() {
    std::vector<Ref<Node>> cars;
    cars.reserve(ListOf_AllRacerCars.size());
    for (const auto& racer : ListOf_AllRacerCars) cars.push_back(racer->node());
    countDown(std::move(cars), [this] {
        StartRace();
        GPlay_Script->GPlayAnim_Script->RacingStateMenu_Open();
    });
}

}  // namespace qv
