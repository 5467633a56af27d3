// Every saved key, declared once with its type. A key is a literal followed directly by its parts, with no separator,
// and its text never changes: saves depend on it.
#pragma once

#include <fmt/format.h>

#include "foundation/car/car_types.h"
#include "foundation/levels/progress.h"
#include "foundation/saved/encodings.h"

namespace qv::keys {

/// Joins a key's literal and its parts. Of numbers that stand side by side all but the first must stay below ten, or
/// two keys could be the same.
template <class T>
PrefKey<T> joined(const auto&... parts) {
    return {(fmt::to_string(parts) + ...)};
}

// Coins

inline const PrefKey<float> coins{"envalR"};
/// The legacy controllers' balance, overwritten from `coins` at every boot.
inline const PrefKey<int> legacyCoins{"QvCoin"};

// The player's profile
inline const PrefKey<std::string> playerName{"PlayerName"};
/// An index into the list of avatars.
inline const PrefKey<int> avatar{"CurrentProfile_Id"};
inline const PrefKey<std::string> privateId{"CurrentProfile_UniqeId"};

// Settings. Read them through settings/settings.h, which says what the numbers mean.

inline const PrefKey<int> showFps{"ShowFPS_Type"};
inline const PrefKey<int> minimap{"Minimap_Type"};
inline const PrefKey<int> traffic{"TrafficSystem_Type"};
inline const PrefKey<int> trafficDensity{"TrafficDensityValue", 10};
inline const PrefKey<int> steerMode{"CurrentSteer_Type"};
inline const PrefKey<int> gasMode{"GasMode_Type"};
inline const PrefKey<int> gearMode{"GearMode_Type"};
inline const PrefKey<int> quality{"CurrentQuality_Type"};
inline const PrefKey<int> fog{"Fog_Type"};
inline const PrefKey<int> farDistance{"CameraDistanceValue", 400};
inline const PrefKey<int> cameraShake{"CameraShake_Type"};
inline const PrefKey<int> particles{"ParticleSystem_Type"};
inline const PrefKey<float> musicVolume{"MusicAudioVolume", 1};
inline const PrefKey<float> effectsVolume{"SFxAudioVolume", 1};
inline const PrefKey<float> ambienceVolume{"BgSFXAudioVolume", 1};
/// The name of the store in which the game is rated.
inline const PrefKey<std::string> currentMarket{"CurrentMarket"};
/// The gift codes collected on this device, each followed by ";".
inline const PrefKey<std::string> collectedGiftCodes{"CollectedGiftCodes"};

// The player's cars

/// How many copies of that model are owned. They are numbered from 0.
inline auto ownedCopies(const std::string& carId) {
    return joined<int>("MyCars", carId);
}
inline const PrefKey<int> freeSlots{"MaxMyCars_Count"};
/// The current copy as CarCopy::text, and in its two parts. Absent until the player owns a car.
inline const PrefKey<std::string> currentCar{"MyCurrentCar"};
inline const PrefKey<std::string> currentCarId{"MyCurrentCar_Id"};
inline const PrefKey<int> currentCarPosId{"MyCurrentCar_PosId"};
/// The car has been opened in the shop, which takes its badge away.
inline auto carSeenInShop(const std::string& carId) {
    return joined<Flag>("IsNewCar", carId);
}
/// The first car has been bought.
inline const PrefKey<Flag> firstTutorial{"FirstTutorial"};

// Tyres

inline const PrefKey<int> tireCount{"TireCount"};
inline const PrefKey<DateTime> nextTireTime{"NextTireTime"};
inline const PrefKey<DateTime> unlimitedTiresEnd{"UnlimitedEndTime"};
/// Unlimited tyres for good, from the legacy shop.
inline const PrefKey<Flag> infiniteTires{"Infinity_Tires"};

// Fuel, and the fuel and repair packs

/// Litres. Absent until the copy is first driven.
inline auto carFuel(const CarCopy& copy) {
    return joined<float>("CarFuel", copy.text());
}
inline const PrefKey<Allowance> unlimitedFuel{"UnlimitedFuel"};
inline const PrefKey<Allowance> unlimitedDamage{"UnlimitedDamage"};
/// Every pack that was ever started.
inline const PrefKey<IdList> packNames{"TimerKeys"};
inline auto packEnd(const std::string& pack) {
    return joined<DateTime>("UnlimitedTimer_", pack);
}

// The shop

inline auto bundleGranted(const std::string& bundleId) {
    return joined<Flag>("Bundle", bundleId);
}
inline auto freeItemTaken(const std::string& itemId) {
    return joined<Flag>("RiwardItem", itemId);
}
inline constexpr std::string_view cooldownPrefix = "Cooldown_";
inline auto cooldownEnd(const std::string& itemId) {
    return joined<UnixSeconds>(cooldownPrefix, itemId);
}
/// The whole names of the `cooldownEnd` keys that the cooldown manager follows.
inline const PrefKey<IdList> cooldownKeys{"CooldownKeyList"};

// Boxes and card offers

/// The openings of a limited box since its last rest.
inline auto boxOpenings(const std::string& boxId) {
    return joined<int>(boxId, "_collectCount");
}
/// Of a box's rest, or of the cycle of offers. The end means nothing unless the timer runs.
inline auto shopTimerRuns(const std::string& id) {
    return joined<bool>(id, "_isCooldown");
}
inline auto shopTimerEnd(const std::string& id) {
    return joined<DateTime>(id, "_endTime");
}
inline const PrefKey<Flag> offerCycleStarted{"CardFirstTimer"};
/// The cards on offer in this cycle, by Card::id.
inline const PrefKey<IdList> offeredCards{"CardsCollect_uniqueIDs"};

/// One offer slot in the present cycle.
struct OfferSlot {
    std::string slot;

    PrefKey<Flag> drawn = joined<Flag>("Cards_Loaded", slot), taken = joined<Flag>("CardItemBuyed", slot);
    PrefKey<std::string> cardId = field<std::string>("ItemID"), name = field<std::string>("ItemText"),
                         iconName = field<std::string>("IconName");
    PrefKey<int> copies = field<int>("Count"), stage = field<int>("StageType");
    PrefKey<bool> isUpgrade = field<bool>("IsUpgrade");
    PrefKey<float> percent = field<float>("UpgradeDarsad");
    PrefKey<CardsUpgradeType> stat = field<CardsUpgradeType>("UpgradeType");

    template <class T>
    PrefKey<T> field(std::string_view suffix) const {
        return joined<T>("Card_", slot, "_", suffix);
    }
};

// The look of a car's copy

/// A kind of part, of which a copy has one fitted and may have bought several.
struct CarPart {
    std::string_view prefix;

    auto fitted(const CarCopy& copy) const { return joined<int>(prefix, copy.text()); }
    /// Rim 3 bought for copy 0 of Gonjeshk is "_CarRimIsBuyedGonjeshk03": the copy's number and the part's stand side
    /// by side, which is why a copy's number may pass nine but a part's may not.
    auto bought(const CarCopy& copy, int index) const { return joined<Flag>(prefix, "IsBuyed", copy.text(), index); }
};
inline constexpr CarPart carRim{"_CarRim"}, carSpoiler{"_CarSpoiler"}, carHorn{"_CarHorn"};
inline constexpr CarPart carFrontLight{"_CarFrontLight"}, carRearLight{"_CarRearLight"};

/// Copy 0 of Gonjeshk keeps its paint in "_CarBodyColorGonjeshk0", as SetColor writes a colour.
inline auto carBodyColor(const CarCopy& copy) {
    return joined<Color>("_CarBodyColor", copy.text());
}
inline auto carBodyReflection(const CarCopy& copy) {
    return joined<float>("_CarBodyColorReflection", copy.text());
}
inline auto carRimColor(const CarCopy& copy) {
    return joined<Color>("_CarRimColor", copy.text());
}
inline auto carRimReflection(const CarCopy& copy) {
    return joined<float>("_CarRimColorReflection", copy.text());
}
inline auto carWindowColor(const CarCopy& copy) {
    return joined<Color>("_CarWindowColor", copy.text());
}
inline auto carFrontSuspension(const CarCopy& copy) {
    return PrefKey<float>{"CarFront_Suspention" + copy.text(), 0.25f};
}
inline auto carRearSuspension(const CarCopy& copy) {
    return PrefKey<float>{"CarRear_Suspention" + copy.text(), 0.25f};
}
inline auto carFrontCamber(const CarCopy& copy) {
    return joined<float>("CarFront_Camber", copy.text());
}
inline auto carRearCamber(const CarCopy& copy) {
    return joined<float>("CarRear_Camber", copy.text());
}
inline auto carPlate(const CarCopy& copy) {
    return joined<int>("_CarPlate", copy.text());
}
inline auto carPlate2Num(const CarCopy& copy) {
    return joined<std::string>("_CarPlate_2Num", copy.text());
}
inline auto carPlateCityChar(const CarCopy& copy) {
    return joined<std::string>("_CarPlate_CityChar", copy.text());
}
inline auto carPlate3Num(const CarCopy& copy) {
    return joined<std::string>("_CarPlate_3Num", copy.text());
}
inline auto carPlateCityNum(const CarCopy& copy) {
    return joined<std::string>("_CarPlate_CityNum", copy.text());
}

// The accessories and upgrades of a car's copy

/// The copies of a card in the inventory, which all cars share; by Card::itemId.
inline auto cardCount(const std::string& itemId) {
    return joined<int>("L_CardsCounts", itemId);
}
/// The highest number that an accessory's station has.
inline const PrefKey<int> maxStation{"L_MaxStation"};
/// What the last build of the stations' buttons left behind: that it met the station, and its count of active cards.
inline auto stationBuilt(int station) {
    return joined<Flag>("InstalledCards_Counter", station);
}
inline auto stationCardCount(int station) {
    return joined<int>("StationCardsCount", station);
}
inline auto stationFilled(const CarCopy& copy, int station) {
    return joined<Flag>("L_InstalledCardStation", copy.text(), station);
}
inline auto installedCard(const CarCopy& copy, int station) {
    return joined<std::string>("L_InstalledCard", copy.text(), station);
}
inline auto slotFilled(const CarCopy& copy, CardsUpgradeType stat, int slot) {
    return joined<Flag>("L_InstalledCardStationPos", copy.text(), nameOf(stat), slot);
}
inline auto slotCard(const CarCopy& copy, CardsUpgradeType stat, int slot) {
    return joined<std::string>("L_InstalledCardPos", copy.text(), nameOf(stat), slot);
}
/// How many levels of the stat have been bought.
inline auto upgradeLevel(const CarCopy& copy, CardsUpgradeType stat) {
    return joined<int>("CarUpgradeLevel", copy.text(), nameOf(stat));
}
/// The first level is 0.
inline auto upgradeLevelBought(const CarCopy& copy, CardsUpgradeType stat, int level) {
    return joined<Flag>("IsCarLevelUpgraded", copy.text(), nameOf(stat), level);
}
/// What the stat's levels and cards add up to, in percent.
inline auto carUpgradeDarsad(const CarCopy& copy, CardsUpgradeType stat) {
    return joined<float>("CarUpgradeDarsad", copy.text(), nameOf(stat));
}

// Progress through the levels

/// Completed after any won race of the level.
inline auto storyLevelState(StoryLevelId id) {
    return joined<LevelState>("ChLvlSave", id.chapter, id.level);
}
inline auto storyRaceWon(StoryLevelId id, int race) {
    return joined<Flag>("ChRcLvlComplete", id.chapter, id.level, race);
}
inline auto storyRiwardState(StoryLevelId id, int race) {
    return joined<RiwardState>("ChRcLvlMode", id.chapter, id.level, race);
}
inline const PrefKey<int> selectedChapter{"_StoryChapterID"};
inline const PrefKey<int> selectedStoryLevel{"_StoryLevelID"};
inline auto ladderStepReached(int riward, int step) {
    return joined<Flag>("RaceLevelRiward", riward, step);
}
inline auto ladderRiwardCollected(int riward) {
    return joined<Flag>("RaceLevelRiward_Collected", riward);
}
inline auto parkingLevelState(const std::string& stage) {
    return joined<LevelState>("ParkLvlSave", stage);
}
/// The best cup won.
inline auto parkingCup(const std::string& stage) {
    return joined<Cup>("PakingLvlCup", stage);
}

// The hand-off from the garage to the driving scene

inline const PrefKey<GameMode> gameMode{"GameMode"};
inline const PrefKey<Flag> isTestDrive{"IsFreeDriveMode"};
inline const PrefKey<std::string> testDriveCar{"FreeDrive_CarID"};

inline const PrefKey<int> storyChapter{"StoryRace_ChapterID"};
inline auto storyLevel(int chapter) {
    return joined<int>("StoryRace_LevelID", chapter);
}
inline auto storyRace(StoryLevelId id) {
    return joined<int>("StoryRace_RaceID", id.chapter, id.level);
}
inline auto storyLaps(StoryLevelId id, int race) {
    return joined<int>("StoryRace_RaceLaps", id.chapter, id.level, race);
}
inline auto storyOpponents(StoryLevelId id, int race) {
    return joined<int>("StoryRace_RaceAI", id.chapter, id.level, race);
}
inline auto storyClass(StoryLevelId id, int race) {
    return joined<CarsClassType>("StoryRace_RaceClass", id.chapter, id.level, race);
}
inline auto storyRiwardType(StoryLevelId id, int race) {
    return joined<SLevelRiwardType>("StoryRace_RaceRiwardType", id.chapter, id.level, race);
}
inline auto storyRiwardValue(StoryLevelId id, int race) {
    return joined<std::string>("StoryRace_RaceRiwardValue", id.chapter, id.level, race);
}
/// The opponents' upgrades, in percent.
inline auto storyDifficulty(StoryLevelId id, int race) {
    return joined<int>("StoryRace_RaceDifficulty", id.chapter, id.level, race);
}
inline auto storyTireUse(StoryLevelId id) {
    return joined<int>("StoryRace_LevelUseTire", id.chapter, id.level);
}
inline auto storyIsBoss(StoryLevelId id) {
    return joined<bool>("StoryRace_LevelIsBoss", id.chapter, id.level);
}
inline auto storyBossNameFa(StoryLevelId id) {
    return joined<std::string>("StoryRace_LevelBossNameFa", id.chapter, id.level);
}
inline auto storyBossNameEn(StoryLevelId id) {
    return joined<std::string>("StoryRace_LevelBossNameEn", id.chapter, id.level);
}
inline auto storyBossCar(StoryLevelId id) {
    return joined<std::string>("StoryRace_LevelBossCarID", id.chapter, id.level);
}
inline auto storyBossColor(StoryLevelId id) {
    return joined<Color>("StoryRace_LevelBossCarColor", id.chapter, id.level);
}

inline const PrefKey<std::string> racingLevel{"RaceingLevel_RaceID"};
inline const PrefKey<int> racingLaps{"RaceingLevel_RaceLaps"};
inline const PrefKey<int> racingOpponents{"RaceingLevel_RaceAI"};
inline const PrefKey<CarsClassType> racingClass{"RaceingLevel_RaceClass"};
/// The opponents' upgrades, in percent.
inline const PrefKey<int> racingDifficulty{"RaceingLevel_RaceDifficulty"};
inline const PrefKey<int> racingTireUse{"RaceingLevel_RaceUseTire"};
inline const PrefKey<float> racingCoins{"RaceingLevel_FinalRiwardValue"};
/// The reward of the ladder, and the step of it, that the next racing win reaches.
inline const PrefKey<int> nextLadderRiward{"RaceLevelRiward_Level"};
inline const PrefKey<int> nextLadderStep{"RaceLevelRiward_LevelStep"};

inline const PrefKey<std::string> parkingLevel{"ParkingLevel_ID"};
inline const PrefKey<int> parkingLevelIndex{"ParkingLevel_PosID"};
inline const PrefKey<int> parkingCollisions{"ParkingLevel_Collisions"};
inline const PrefKey<float> parkingGoldTime{"ParkingLevel_GoldTime"};
inline const PrefKey<float> parkingSilverTime{"ParkingLevel_SilverTime"};
inline const PrefKey<float> parkingBronzeTime{"ParkingLevel_BronzeTime"};
inline const PrefKey<int> parkingGoldCoins{"ParkingLevel_GoldRiward"};
inline const PrefKey<int> parkingSilverCoins{"ParkingLevel_SilverRiward"};
inline const PrefKey<int> parkingBronzeCoins{"ParkingLevel_BronzeRiward"};

/// What a restart from the results screen costs. Every race writes it as it is set up.
inline const PrefKey<int> restartTires{"CurrentRace_LevelUseTire"};

/// The older generation's hand-off, which its garage writes and its drive reads. C is a chapter's number, counted
/// from 1; c0 its index.
namespace legacy {

/// The level last chosen in a chapter.
inline auto chosenStoryLevel(int C) {
    return joined<int>("CurrentCh", C, "_Level");
}
inline auto storyRiwards(int C, int level) {
    return joined<int>("CurrentCh", C, "_Riwards", level);
}
inline auto storyLaps(int C, int level) {
    return joined<int>("CurrentCh", C, "_RaceLaps", level);
}
/// The player counts among the cars.
inline auto storyCarCount(int C, int level) {
    return joined<int>("CurrentCh", C, "_AICount", level);
}
/// Written only for a race against the clock, and never deleted: that it exists marks one.
inline auto storyTimeLimit(int C, int level) {
    return joined<int>("CurrentCh", C, "_RaceTimes", level);
}
inline auto storyRaceClass(int C, int level) {
    return joined<int>("CurrentCh", C, "_RaceClass", level);
}
inline const PrefKey<int> finalStoryLevel{"FianlLevelID"};
inline const PrefKey<int> currentChapter{"Current_Chapter"};
inline auto chapterBossCar(int c0) {
    return joined<std::string>("ChapterBoss_RiwardCarID", c0);
}
inline auto chapterBossName(int c0) {
    return joined<std::string>("EnName", c0);
}
inline auto chapterBossColor(int c0) {
    return joined<Color>("Boss_CarColor", c0);
}

inline const PrefKey<int> racingClass{"RacingMode_ClassID"};
inline auto racingRiwards(int a) {
    return joined<int>("RacingMode_Riwards", a);
}
inline auto racingLaps(int a) {
    return joined<int>("RacingMode_RaceLaps", a);
}
inline auto racingCarCount(int a) {
    return joined<int>("RacingMode_AICount", a);
}
/// As a story race's.
inline auto racingTimeLimit(int a) {
    return joined<int>("RacingMode_RaceTimes", a);
}
inline auto racingRaceClass(int a) {
    return joined<int>("RacingMode_RaceClass", a);
}

inline const PrefKey<int> currentParkingLevel{"CurrentParking_Level"};
/// Cup 0 is gold, 1 silver, 2 bronze.
inline auto parkingCupCoins(int cup) {
    return joined<int>("Parking_Riward", cup);
}
inline auto parkingCupSeconds(int cup) {
    return joined<int>("Parking_Time", cup);
}
inline const PrefKey<int> parkingMostCollisions{"Parking_MaxCollision"};

}  // namespace legacy

// The list of levels that the garage opens again after a drive

inline const PrefKey<bool> reopenRaceList{"IsSelectStoryLevelMode"};
inline const PrefKey<GameMode> raceListToReopen{"IsSelectStoryLevelModeID"};
inline const PrefKey<bool> reopenParkingList{"IsSelectParkingLevelMode"};

}  // namespace qv::keys
