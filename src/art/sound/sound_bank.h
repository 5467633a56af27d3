// Every sound of the game, by name. The build synthesises them into files, and a clip reads its file only when it is
// heard. Their levels are matched, so all can be played at the same volume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace qv {

/// Music and ambiences are loops, and effects play once. Of the car's sounds, these are loops: the engines,
/// "Tyre_Squeal", "Wind_Road", "Nitro" and "Turbo_Whistle". These play once: the horns, "Engine_Start", "Impact_Light",
/// "Impact_Medium", "Impact_Heavy", "Backfire", "Turbo_BlowOff", "Gear_Change", "Indicator_On" and "Indicator_Off".
enum class SoundGroup { Music, Ambience, Effect, Car };

std::vector<std::string> soundNames(SoundGroup group);
/// The same clip each time; null for an unknown name.
AudioClipPtr soundClip(std::string_view name);

/// From the humblest to the fastest: a small four, a gruff four, a straight six, a V8 and a V12.
constexpr int engineSoundCount = 5;
/// The engine loops run at this speed: play them at a pitch of rpm / engineSoundRpm.
constexpr float engineSoundRpm = 3000;
enum class EngineLoad { Off, On };
/// `engine` counts from 0. An engine's two loops keep in step, to be blended by the throttle.
std::string engineSoundName(int engine, EngineLoad load);

constexpr int hornSoundCount = 6;
/// `horn` counts from 0.
std::string hornSoundName(int horn);

}  // namespace qv
