/*
 * Lists the saved keys, makes bad values for them, and runs a garage and its drive with one such
 * value in the store. KeyTrials first plays a garage to record a baseline save, then plays each
 * garage's level selection to record which keys it changes for the drive. run() puts the baseline
 * back, adds the value under trial, starts the garage, applies the recorded changes and loads the
 * drive. The store is reached through prefs() while a Playtest is alive, so every step that
 * touches it happens inside one. The constructor's order matters: handOff() needs the baseline,
 * and run() needs both.
 */
#include "app/saved_keys.h"

#include <climits>

#include "app/game.h"
#include "foundation/cards/card_catalogue.h"
#include "foundation/levels/level_catalogue.h"
#include "foundation/levels/riwards.h"
#include "foundation/scene_names.h"
#include "garage/levels/menu_levels_m.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/level_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/playtest.h"
#include "scenes/cars/car_catalogue.h"
#include "support/captured_log.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

namespace lk = keys::legacy;

// Works out from a key's C++ type how its value is stored, so the key lists below need not state
// it.
template <class T>
constexpr StoredKind kindOf() {
    // Color and bool are settled first because PrefCodec's Stored type is named only in the last
    // branch, which is not compiled for them.
    if constexpr (std::same_as<T, Color>) {
        return StoredKind::Text;
    } else if constexpr (std::same_as<T, bool>) {
        return StoredKind::Int;
    } else {
        using Stored = typename PrefCodec<T>::Stored;
        if constexpr (std::same_as<Stored, int>) return StoredKind::Int;
        if constexpr (std::same_as<Stored, float>) return StoredKind::Float;
        if constexpr (std::same_as<Stored, std::string>) return StoredKind::Text;
    }
}

class KeyList {
public:
    // Takes keys of different value types in one call and appends them in the order given.
    template <class... T>
    void add(const PrefKey<T>&... keys) {
        (list.push_back({keys.name, kindOf<T>()}), ...);
    }

    std::vector<SavedKey> list;
};

// The keys with one fixed name each. Some names, such as tireCount and particles, exist both in
// keys and in its legacy part, so the older ones carry the lk prefix.
void addSettingsAndWallet(KeyList& keys) {
    using namespace keys;
    keys.add(coins, legacyCoins, playerName, avatar, privateId);
    keys.add(showFps, minimap, traffic, trafficDensity, steerMode, gasMode, gearMode, quality, fog, farDistance);
    keys.add(cameraShake, particles, musicVolume, effectsVolume, ambienceVolume, currentMarket, collectedGiftCodes);
    keys.add(freeSlots, currentCar, currentCarId, currentCarPosId, firstTutorial);
    keys.add(tireCount, nextTireTime, unlimitedTiresEnd, infiniteTires);
    keys.add(unlimitedFuel, unlimitedDamage, packNames, cooldownKeys, offerCycleStarted, offeredCards);
    keys.add(lk::finalStoryLevel, lk::currentChapter, lk::racingClass, lk::currentParkingLevel);
    keys.add(lk::parkingMostCollisions, lk::tireCount, lk::nextTireTime, lk::lastRefillTime, lk::fuelAdvertAsker);
    keys.add(lk::speedUnit, lk::particles, lk::skidMarks, lk::cameraDistance, lk::shopOpened, lk::giftBoxTaken);
    keys.add(lk::dailyCardsDrawn, lk::driftMode);
}

void addCars(KeyList& keys) {
    using namespace keys;
    const CardCatalogue& cards = cardCatalogue();
    const int stations = static_cast<int>(cards.stationNames.size());
    for (const CarRecord& car : carCatalogue()) {
        // Every key that belongs to a copy is listed for copy 0 alone; further copies of a car are
        // left out.
        const CarCopy copy{car.Car_ID, 0};
        keys.add(ownedCopies(car.Car_ID), carSeenInShop(car.Car_ID), carFuel(copy), lk::carFuelTank(copy));
        // Pairs each part with the number of choices that this car has for it. Three rims give one
        // key for the fitted rim and bought keys for the indices 0, 1 and 2; a part without
        // choices still gives its fitted key.
        const std::pair<CarPart, std::size_t> parts[] = {{carRim, car.Rims_Price.size()},
                                                         {carSpoiler, car.SpoilerSPrice.size()},
                                                         {carHorn, car.HornSPrice.size()},
                                                         {carFrontLight, car.FrontCustom_Lights.size()},
                                                         {carRearLight, car.RearCustom_Lights.size()}};
        for (const auto& [part, count] : parts) {
            keys.add(part.fitted(copy));
            for (int index = 0; index < static_cast<int>(count); ++index) keys.add(part.bought(copy, index));
        }
        keys.add(carBodyColor(copy), carBodyReflection(copy), carRimColor(copy), carRimReflection(copy));
        keys.add(carWindowColor(copy), carFrontSuspension(copy), carRearSuspension(copy), carFrontCamber(copy));
        keys.add(carRearCamber(copy), carPlate(copy), carPlate2Num(copy), carPlateCityChar(copy), carPlate3Num(copy));
        keys.add(carPlateCityNum(copy));
        // Runs up to and including the number of station names, so three names give the stations 0
        // to 3. The loop over stations after the cars has the same bounds, and the two should
        // change together.
        for (int station = 0; station <= stations; ++station)
            keys.add(stationFilled(copy, station), installedCard(copy, station));
        for (const CardsUpgradeType stat : allUpgradeTypes) {
            for (int slot = 0; slot < UpgradeCardInput::slots; ++slot)
                keys.add(slotFilled(copy, stat, slot), slotCard(copy, stat, slot));
            keys.add(upgradeLevel(copy, stat), carUpgradeDarsad(copy, stat));
            for (int level = 0; level < UpgradeCardInput::levels; ++level)
                keys.add(upgradeLevelBought(copy, stat, level));
        }
        // The older garage's upgrades are numbered 0 to 3. Their default is saved per car, while
        // level and value are saved per copy.
        for (std::size_t stat = 0; stat < 4; ++stat)
            keys.add(lk::upgradeLevel(stat, copy), lk::upgradeDefault(stat, car.Car_ID), lk::upgradedValue(stat, copy));
    }
    keys.add(maxStation);
    for (int station = 0; station <= stations; ++station) keys.add(stationBuilt(station), stationCardCount(station));
    for (const Card& card : cards.cards) keys.add(cardCount(card.itemId));
}

// Follows the shape of the level catalogues, so a chapter, level, race or box added to them brings
// its keys along without a change here.
void addLevels(KeyList& keys) {
    using namespace keys;
    const LevelCatalogue& levels = levelCatalogue();
    keys.add(gameMode, isTestDrive, testDriveCar, storyChapter, selectedChapter, selectedStoryLevel);
    for (int chapter = 0; chapter < std::ssize(levels.chapters); ++chapter) {
        keys.add(storyLevel(chapter));
        const auto& inChapter = levels.chapters[chapter].ListOf_ChapterLevels;
        for (int level = 0; level < std::ssize(inChapter); ++level) {
            const StoryLevelId id{chapter, level};
            keys.add(storyLevelState(id), storyRace(id), storyTireUse(id), storyIsBoss(id), storyBossNameFa(id));
            keys.add(storyBossNameEn(id), storyBossCar(id), storyBossColor(id));
            for (int race = 0; race < std::ssize(inChapter[level].ListOf_LevelRaces); ++race) {
                keys.add(storyRaceWon(id, race), storyRiwardState(id, race), storyLaps(id, race));
                keys.add(storyOpponents(id, race), storyClass(id, race), storyRiwardType(id, race));
                keys.add(storyRiwardValue(id, race), storyDifficulty(id, race));
            }
        }
    }
    keys.add(racingLevel, racingLaps, racingOpponents, racingClass, racingDifficulty, racingTireUse, racingCoins);
    keys.add(nextLadderRiward, nextLadderStep);
    for (int riward = 0; riward < std::ssize(levels.ladder); ++riward) {
        keys.add(ladderRiwardCollected(riward));
        for (int step = 0; step < RaceRiwards_Input::steps; ++step) keys.add(ladderStepReached(riward, step));
    }
    keys.add(parkingLevel, parkingLevelIndex, parkingCollisions, parkingGoldTime, parkingSilverTime);
    keys.add(parkingBronzeTime, parkingGoldCoins, parkingSilverCoins, parkingBronzeCoins);
    // Parking levels are keyed by stage name, unlike story levels, which are keyed by their
    // position.
    for (const ParkingLevel_Input& stage : levels.parkingLevels)
        keys.add(parkingLevelState(stage.StageName), parkingCup(stage.StageName));
    keys.add(restartTires, reopenRaceList, raceListToReopen, reopenParkingList);
    for (const BoxRiward_Info& box : riwardBoxes())
        keys.add(boxOpenings(box.BoxID), shopTimerRuns(box.BoxID), shopTimerEnd(box.BoxID));

    const LegacyLevels& older = LegacyLevels::load();
    for (int c0 = 0; c0 < std::ssize(older.chapters); ++c0) {
        // The older chapter keys count in two ways, some from 1 and some from 0. The first chapter
        // gives chosenStoryLevel(1) but chapterBossCar(0), so passing the wrong one would list a
        // neighbouring chapter's key.
        const int C = c0 + 1;
        keys.add(lk::chosenStoryLevel(C), lk::chapterBossCar(c0), lk::chapterBossName(c0), lk::chapterBossColor(c0));
        keys.add(lk::chapterBossCarGiven(C));
        for (int level = 0; level < std::ssize(older.chapters[c0].levels); ++level) {
            keys.add(lk::storyLevelState(C, level), lk::storyRiwards(C, level), lk::storyLaps(C, level));
            keys.add(lk::storyCarCount(C, level), lk::storyTimeLimit(C, level), lk::storyRaceClass(C, level));
        }
    }
    for (int a = 0; a < std::ssize(older.classes); ++a) {
        keys.add(lk::racingRiwards(a), lk::racingLaps(a), lk::racingCarCount(a), lk::racingTimeLimit(a));
        keys.add(lk::racingRaceClass(a));
    }
    for (int level = 0; level < std::ssize(older.parking); ++level) keys.add(lk::parkingLevelState(level));
    for (int cup = 0; cup < 3; ++cup) keys.add(lk::parkingCupCoins(cup), lk::parkingCupSeconds(cup));
}

/// Invalid UTF-8, the separators of lists, a long run of Persian letters and the first half of one more.
std::string garbageText() {
    // Comes to 8 + 3000 * 2 + 1 = 6009 bytes. The last byte announces a second one that never
    // comes, which tries code that steps through the text by whole letters.
    std::string text = "\xff\xfe\xc3(,,;\x80";
    for (int letter = 0; letter < 3000; ++letter) text += "\xd8\xa8";
    return text + "\xd8";
}

// Both arrays are indexed by Start::legacy, so the newer scene must come first and the older one
// second.
const char* const garageNames[] = {sceneNames::garage, sceneNames::legacyGarage};
const char* const driveNames[] = {sceneNames::driving, sceneNames::legacyDriving};

// Replays what handOff() recorded: a value is written, and an empty entry means that the key was
// removed.
void apply(const std::map<std::string, std::optional<PrefValue>>& changes) {
    for (const auto& [name, value] : changes) {
        if (value) {
            prefs().setRaw(name, *value);
        } else {
            // An empty entry has no kind, so int only serves to make up a key; the removal is
            // meant for whatever the name held.
            prefs().remove(PrefKey<int>{name});
        }
    }
}

// The commit has to come first, because the values are read back from the save file and not from
// the store in memory.
PrefValues snapshot(const play::Playtest& game) {
    prefs().commit();
    return SaveFile(game.profile() / "save.db").read();
}

}  // namespace

std::vector<SavedKey> declaredKeys() {
    KeyList keys;
    addSettingsAndWallet(keys);
    addCars(keys);
    addLevels(keys);
    // The list is a member of a local object, so it would be copied without the explicit move.
    return std::move(keys.list);
}

const char* nameOf(BadValue bad) {
    // In the order of BadValue, whose number is the index.
    constexpr const char* names[] = {"wrong kind", "negative", "huge", "garbage"};
    return names[static_cast<int>(bad)];
}

PrefValue badValue(StoredKind kind, BadValue bad) {
    switch (bad) {
        case BadValue::WrongKind:
            // The wrong kind still looks like a sensible value: the number 3 for a text, "3" or
            // "0.5" as text for a number. Code that converts instead of checking the kind is tried
            // this way too.
            if (kind == StoredKind::Text) return 3;
            return kind == StoredKind::Int ? "3" : "0.5";
        case BadValue::Negative:
            if (kind == StoredKind::Text) return "-1";
            // Both sides are wrapped in PrefValue because a bare -1 and -1.f would meet as float,
            // and an int key would then get the wrong kind instead of a negative number.
            return kind == StoredKind::Int ? PrefValue(-1) : PrefValue(-1.f);
        case BadValue::Huge:
            // One more than the largest 32-bit int, so a text that is read as a number overflows.
            // An int key gets INT_MAX itself, where adding one would overflow, and a float key
            // gets a finite number far beyond the range of int.
            if (kind == StoredKind::Text) return "2147483648";
            return kind == StoredKind::Int ? PrefValue(INT_MAX) : PrefValue(1e30f);
        // The same text goes to every kind, so for int and float keys it is of the wrong kind as
        // well.
        case BadValue::Garbage: return garbageText();
    }
    return 0;
}

// The mode's number is the index, so the names must follow the order of GameMode. The tests also
// use the result as a map key, so two different starts must not share a name.
std::string nameOf(const Start& start) {
    constexpr const char* modes[] = {"story", "free drive", "multiplayer", "racing", "parking"};
    return fmt::format("{} {}", start.legacy ? "older" : "newer", modes[static_cast<int>(start.mode)]);
}

KeyTrials::KeyTrials() {
    {
        // This game lives in its own block so that it has ended before handOff() starts others.
        play::Playtest game;
        game.start();
        game.settle();
        // Every car owned, so that the garages look at the keys of each.
        for (const CarRecord& car : carCatalogue()) prefs().set(keys::ownedCopies(car.Car_ID), 1);
        ownCar("Gonjeshk");
        game.runFor(1s);
        baseline_ = snapshot(game);
        // Taken while the game still runs, since the key families are expanded over catalogues
        // that need its world.
        declared_ = declaredKeys();
    }
    // Only these four modes are recorded. run() looks them up with at(), so a start in another
    // mode throws once its garage is up.
    for (const bool legacy : {false, true})
        for (const GameMode mode : {GameMode::Story, GameMode::Racing, GameMode::Parking, GameMode::FreeDrive})
            handOffs_[{legacy, mode}] = handOff({legacy, mode});
}

// Finds what the level selection saves by comparing the store before and after it. A key that goes
// from 2 to 3 is recorded as 3, one that disappears is recorded as empty, and one that stays the
// same is left out.
KeyTrials::Changes KeyTrials::handOff(const Start& start) const {
    play::Playtest game({.game{.legacy = start.legacy}});
    for (const auto& [name, value] : baseline_) prefs().setRaw(name, value);
    game.start();
    game.settle();
    // Taken only after the garage has settled, so that what it saves on its own while starting
    // does not count as part of the hand-off.
    const PrefValues before = snapshot(game);
    if (start.legacy) {
        Level_Manager& levels = *world().find<Menu_GameManager>()->LevelM_Script;
        switch (start.mode) {
            case GameMode::Story:
                // The calls follow the player's taps: mode, chapter, level, then start. The last
                // one tells whether a race begins, and a refusal stops the trial here instead of
                // giving an incomplete hand-off.
                levels.StoryMode_Btn();
                levels.StoryChapterMode(0);
                levels.StoryChapter_BtnAction(0);
                if (!levels.StoryChapter_StartRace()) throw play::Failure("the older garage starts no story race");
                break;
            case GameMode::Racing:
                levels.RacingMode_Btn();
                if (!levels.RacingMode_ClassSelect(0)) throw play::Failure("the older garage starts no racing");
                break;
            case GameMode::Parking:
                levels.ParkingMode_Btn();
                levels.ParkingModeManager(LevelModeCommand::Open);
                levels.ParkingLvl_BtnAction(0);
                if (!levels.ParkingModeManager(LevelModeCommand::Start))
                    throw play::Failure("the older garage starts no parking level");
                break;
            // Free drive has no level to choose, so choosing the mode is all there is to do.
            default: levels.FreeRideMode_Btn();
        }
    } else {
        // The newer garage's calls are not asked whether they succeeded; the check for a saved
        // mode at the end stands in for that.
        MenuLevels_M& levels = *world().find<MenuGame_M>()->LevelsM_Script;
        const LevelCatalogue& catalogue = levelCatalogue();
        switch (start.mode) {
            case GameMode::Story:
                levels.Select_LevelMode(GameMode::Story);
                levels.ChaptersLevelStartRaceBtn({0, 0}, 0);
                break;
            case GameMode::Racing:
                levels.Select_LevelMode(GameMode::Racing);
                // Selected by the catalogue's own id and not by position; at(0) throws if there is
                // no racing level.
                levels.RacingLevels_Select(catalogue.racingLevels.at(0).RaceID);
                levels.RacingLevelStartRaceBtn();
                break;
            case GameMode::Parking:
                levels.Select_LevelMode(GameMode::Parking);
                levels.ParkingLevels_Select(catalogue.parkingLevels.at(0).StageName);
                levels.ParkingLevel_StartBtn();
                break;
            default: levels.Select_LevelMode(GameMode::FreeDrive);
        }
    }
    // No game time passes between the start call and this snapshot, so only what the calls
    // themselves saved is recorded.
    const PrefValues after = snapshot(game);
    Changes changes;
    for (const auto& [name, value] : after)
        if (const auto old = before.find(name); old == before.end() || old->second != value) changes[name] = value;
    // The loop above sees only keys that still exist, so removed ones need this second pass.
    for (const auto& [name, value] : before)
        if (!after.contains(name)) changes[name] = std::nullopt;
    // The mode counts only if it changed. A baseline that already held the same mode would also
    // end here, since the comparison would then leave it out.
    if (!changes.contains(keys::gameMode.name)) throw play::Failure("{} hands off no mode", nameOf(start));
    return changes;
}

std::optional<PrefValue> KeyTrials::stored(const std::string& name) const {
    const auto found = baseline_.find(name);
    return found == baseline_.end() ? std::nullopt : std::optional(found->second);
}

Outcome KeyTrials::run(const Start& start, const std::string& name, const std::optional<PrefValue>& value,
                       Reads* reads) const {
    // Made before the game, so that errors logged while it starts are caught as well.
    const CapturedLog log;
    Outcome outcome;
    play::Playtest game({.game{.legacy = start.legacy}});
    for (const auto& [stored, what] : baseline_) prefs().setRaw(stored, what);
    // Written over the baseline, so it must come after it. With no value, the name is not used at
    // all.
    if (value) prefs().setRaw(name, *value);
    std::set<std::string>* reading = reads ? &reads->garage : nullptr;
    // Holds the pointer by reference, so pointing it at another set later moves the recording from
    // garage to drive without a new watcher.
    if (reads) prefs().watchReads([&reading](const std::string& read) { reading->insert(read); });

    const std::string garage = garageNames[start.legacy], drive = driveNames[start.legacy];
    game.start();
    game.settle();
    game.runFor(1s);
    outcome.garageStarted = world().sceneName() == garage && !isBetweenScenes();
    if (outcome.garageStarted) {
        // Stands in for the player's level selection, which is not played again here.
        apply(handOffs_.at({start.legacy, start.mode}));
        // Needed a second time because the hand-off may have just replaced the value. With the
        // game mode on trial, for instance, the drive would otherwise see the good mode again.
        if (value) prefs().setRaw(name, *value);
        if (reads) reading = &reads->drive;
        game.load(drive);
        game.settle();
        // A refusal says so, and leaves 1.5 s later.
        game.runFor(3s);
        outcome.drove = world().sceneName() == drive && !isBetweenScenes();
        // Ending up in the garage again is an accepted outcome. Only a game that reaches neither
        // scene is an error.
        if (!outcome.drove && !game.runUntil([&garage] { return world().sceneName() == garage && !isBetweenScenes(); }))
            throw play::Failure("the drive neither starts nor goes back to the garage");
        // With the three seconds above this makes four. A drive that starts but leaves during the
        // last second is counted as not driven by the check that follows.
        if (outcome.drove) game.runFor(1s);
        outcome.drove &= world().sceneName() == drive;
    }
    // The watcher refers to a local variable of this call, so it must be removed before returning.
    prefs().watchReads({});
    outcome.errors = log.errors;
    return outcome;
}

}  // namespace qv::test
