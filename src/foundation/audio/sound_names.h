// The names by which the audio manager is asked for its sounds.
#pragma once

namespace qv {

namespace music {
// These texts are the keys that PlayMusic_Sounds compares with Sound::_name in Music_Sounds,
// letter for letter and case for case. Change a text only together with its table row, or the
// lookup logs a complaint and plays nothing new.
inline constexpr auto loading = "LoadingMusic";
inline constexpr auto menu = "MenuMusic";
inline constexpr auto race = "RaceMusic";
}  // namespace music

namespace ambience {
// Looked up in BgAudio_Sounds by PlayBgAudio_Sounds, not in the music table.
inline constexpr auto garage = "Garage_Bg";
inline constexpr auto city = "City_Bg";
}  // namespace ambience

namespace sfx {
// Plain, temporary and held effects are all found in Sfx_Sounds through findEffect, so one row
// serves the three calls.
inline constexpr auto notification = "NotificationSound";
inline constexpr auto buttonClick = "ButtonClick";
inline constexpr auto buttonClickBack = "ButtonClickBack";
inline constexpr auto selectItemClick = "SelectItemClick";
inline constexpr auto itemPurchased = "ItemPurchased";
inline constexpr auto freeCoinCollect = "FreeCoin_Collect";
inline constexpr auto cameraShutter = "CameraShutter";
inline constexpr auto startRace = "Start_Race";
inline constexpr auto raceStartMix = "RaceStartMix";
inline constexpr auto levelWin = "Level_Win";
inline constexpr auto levelLose = "Level_Lose";
inline constexpr auto carPainting = "Car_Painting";
inline constexpr auto carRimChange = "Car_RimChange";
inline constexpr auto carSpoiler = "Car_Spoiler";
// The text, not the constant's name, is the key, so its spelling has to equal the row's exactly.
inline constexpr auto carSuspension = "Car_Suspesion";
inline constexpr auto upgradeCar = "Upgrade_Car";
inline constexpr auto carRepair = "Car_Repair";
inline constexpr auto carFuelFull = "Car_FuelFull";
inline constexpr auto cardCollect = "CardCollect";
inline constexpr auto openBox = "OpenBox";
inline constexpr auto boxLoop = "BoxLoop";
inline constexpr auto riwardedItems = "Riwarded_Items";
inline constexpr auto penumatic = "Penumatic";
inline constexpr auto policeSiren1 = "Police_Siren_1";
inline constexpr auto policeSiren2 = "Police_Siren_2";
inline constexpr auto policeSiren3 = "Police_Siren_3";
}  // namespace sfx

}  // namespace qv
