/*
 * Moves the drive's controls, panels, dialogs and results between the places listed in
 * LegacyDrivePlaces. Tables pair each control or result element with its Travel, so one loop shows
 * or hides a whole group; dialogs combine a panel slide, a background fade and a pop of their
 * elements. Two maps carry state between calls: openings_ counts how often a dialog was opened, so
 * that a late closing cannot hide it, and restScales_ remembers the size to which elements pop. An
 * entering dialog goes through opened and a leaving one through hideOnDone, and the two work only
 * as a pair.
 */
#include "legacy/driving/game_animation_manager.h"

#include "engine/tween/tween.h"

namespace qv {
namespace {

using Manager = GameAnimationManager;

// Several exits hide their dialog when the background's fade ends while the panel is still tied to
// a slide of moveTime. Keep fadeTime at least as long as moveTime, or the panel would vanish
// before it has left.
constexpr Seconds moveTime = 0.3s, fadeTime = 0.3s, popDelay = 0.02s;

/// Which clock a tween runs on: real time goes on while the game is paused or slowed.
enum class TimeBase { Game, Real };

// OutBack runs a little past its target and settles back, which gives the moves their bounce.
struct Move {
    Seconds delay = 0s;
    Ease ease = Ease::OutBack;
};

// Only the target is given, never a start, so the element has to stand at its other place
// beforehand for the whole way to be seen.
Tween slide(const Ref<Rect>& element, Vec2 to, TimeBase clock, Move move = {}) {
    if (!element) return {};
    return tween(element).move(to, moveTime).ease(move.ease).delay(move.delay).unscaled(clock == TimeBase::Real);
}

Tween fade(const Ref<Group>& group, float alpha, TimeBase clock) {
    if (!group) return {};
    return tween(group).fade(alpha, fadeTime).unscaled(clock == TimeBase::Real);
}

/// Each element grows out of nothing to the scale it had before its first pop, or to `to` when one is given. The scale
/// of the moment would be a partial one while an earlier pop still runs, and a pop begun at its very start would leave
/// the element at nothing for good.
void popIn(std::unordered_map<const Rect*, Vec2>& restScales, const std::vector<Ref<Rect>>& elements, Seconds duration,
           TimeBase clock, std::optional<float> to = {}) {
    for (const Ref<Rect>& element : elements) {
        if (!element) continue;
        // try_emplace stores the scale on the first pop only. An element that rests at 1 and is
        // popped again while at 0.4 still gets 1 from the map. A given `to` bypasses the map.
        const Vec2 rest = to ? Vec2(*to) : restScales.try_emplace(element.get(), element->scale()).first->second;
        // Must follow the reading of the rest scale, which would otherwise be recorded as 0.
        element->setScale(0);
        tween(element).scale(rest, duration).ease(Ease::OutBack).delay(popDelay).unscaled(clock == TimeBase::Real);
    }
}

void show(const Ref<Node>& node) {
    if (node) node->show();
}

// A missing node counts as not shown, so exitUpkeep does nothing in a scene without that dialog.
bool isShown(const Ref<Node>& node) {
    return node && node->isShown();
}

// The controls of the drive

using Places = LegacyDrivePlaces;

// Pointers to members let one constant table serve the manager's fields and both directions of
// travel. `showing` applies to the way in only; the way out uses the default ease of Move.
struct ControlMove {
    Ref<Rect> Manager::*element;
    Travel Places::*place;
    Seconds shownDelay, hiddenDelay;
    Ease showing = Ease::OutBack;
};

// The delays stagger the controls. Pause_Btn starts after 0.15 s and arrives at 0.45 s; with no
// delay above 0.2 s, the whole set is settled after 0.5 s. A control without a row here is neither
// placed by placeHidden nor moved.
const ControlMove drivingControls[] = {
    {&Manager::Pause_Btn, &Places::pause, 0.15s, 0s},
    {&Manager::Camera_Btn, &Places::camera, 0.2s, 0s},
    {&Manager::LiveMirror_Btn, &Places::mirrorButton, 0.1s, 0.1s},
    {&Manager::RepairCar_Btn, &Places::repair, 0s, 0.2s},
    {&Manager::Lights_Btn, &Places::lights, 0.1s, 0s},
    {&Manager::SpeedOMeter, &Places::speedometer, 0.2s, 0s},
    {&Manager::DriftMode_Btn, &Places::drift, 0s, 0.1s},
    {&Manager::ResetPos_Btn, &Places::reset, 0.1s, 0.15s},
    {&Manager::ReFuel_Btn, &Places::refuel, 0.1s, 0.1s},
    {&Manager::Horn_Btn, &Places::horn, 0.15s, 0.2s},
    {&Manager::Start_KillEngine_Btn, &Places::engine, 0s, 0.1s},
    {&Manager::Gear_Btn, &Places::gear, 0.2s, 0s},
    {&Manager::GearUP_Btn, &Places::gearUp, 0.1s, 0.1s},
    {&Manager::GearDown_Btn, &Places::gearDown, 0s, 0.2s},
    {&Manager::Gas_Btn, &Places::gas, 0s, 0.2s},
    {&Manager::GradualGas_Btn, &Places::gradualGas, 0s, 0.2s},
    {&Manager::Brake_Btn, &Places::brake, 0.1s, 0.15s},
    {&Manager::HandBrake_Btn, &Places::handbrake, 0.15s, 0s},
    {&Manager::NOS_Btn, &Places::nitro, 0.2s, 0.1s},
    {&Manager::Dodza_Btn, &Places::smoke, 0.2s, 0s},
    {&Manager::LeftArrow_Btn, &Places::left, 0s, 0s},
    {&Manager::RightArrow_Btn, &Places::right, 0s, 0s},
    {&Manager::Penumatic_Btn, &Places::pneumaticButton, 0s, 0s, Ease::Linear},
    {&Manager::CarDance_Btn, &Places::dance, 0s, 0s},
    {&Manager::MusicPlayer_Btn, &Places::musicButton, 0s, 0s},
    {&Manager::PoliceSiren_Btn, &Places::siren, 0s, 0s},
    {&Manager::CarCrabWalk_Btn, &Places::crabWalk, 0s, 0s},
};

// Takes effect at once, without a tween, and changes only the alpha: the node itself stays shown.
void setAlpha(const Ref<Group>& group, float alpha) {
    if (group) group->setAlpha(alpha);
}

// Results screens

struct ResultMove {
    Ref<Rect> Manager::*element;
    Travel Places::*place;
};

// The elements for winning and for losing travel together, whatever the result; the race functions
// neither show nor hide any of them. An emblem and its background share one place so that they
// move as one.
const ResultMove raceResults[] = {
    {&Manager::Race_PlayerPosition, &Places::racePosition},
    {&Manager::Race_PlayerTime, &Places::raceTime},
    {&Manager::Race_WinLogo, &Places::raceEmblem},
    {&Manager::Race_WinLogoBg, &Places::raceEmblem},
    {&Manager::Race_LoseLogo, &Places::raceEmblem},
    {&Manager::Race_LoseLogoBg, &Places::raceEmblem},
    {&Manager::Race_WinCollect, &Places::raceReward},
    {&Manager::Race_WinToGarageBtn, &Places::raceWonGarage},
    {&Manager::Race_LoseRestartBtn, &Places::raceLostRestart},
    {&Manager::Race_LoseToGarageBtn, &Places::raceLostGarage},
};

const ResultMove parkingResults[] = {
    {&Manager::Park_PlayerCollision, &Places::parkingCollisions},
    {&Manager::Park_PlayerTime, &Places::parkingTime},
    {&Manager::Park_WinLogo, &Places::parkingEmblem},
    {&Manager::Park_WinLogoBg, &Places::parkingEmblem},
    {&Manager::Park_LoseLogo, &Places::parkingEmblem},
    {&Manager::Park_LoseLogoBg, &Places::parkingEmblem},
    {&Manager::Park_WinCollect, &Places::parkingReward},
    {&Manager::Park_WinToGarageBtn, &Places::parkingWonGarage},
    {&Manager::Park_WinNextLvlBtn, &Places::parkingNext},
    {&Manager::Park_LoseRestartBtn, &Places::parkingLostRestart},
    {&Manager::Park_LoseToGarageBtn, &Places::parkingLostGarage},
};

}  // namespace

// The count is copied when the closing starts. A dialog opened once closes with 1; if it is opened
// again meanwhile, the count is 2 when the tween ends, the numbers differ and it stays. Without a
// dialog the tween still runs, just with nothing to hide.
void GameAnimationManager::hideOnDone(Tween closing, const Ref<Node>& dialog) {
    if (!dialog) return;
    // A dialog that opens again before its closing ends stays open.
    closing.onDone([this, dialog, opening = openings_[dialog.get()]] {
        if (dialog && openings_[dialog.get()] == opening) dialog->hide();
    });
}

// Any dialog that closes through hideOnDone must be opened here. A plain show() would leave the
// count unchanged, and a closing still under way would hide the dialog again.
void GameAnimationManager::opened(const Ref<Node>& dialog) {
    if (!dialog) return;
    ++openings_[dialog.get()];
    dialog->show();
}

// Real time lets the controls travel while the game is paused or slowed.
void GameAnimationManager::GeneralUI_Active() {
    show(Moible_Drag);
    setAlpha(Joystick_Btn, 1);
    setAlpha(StreengWheel_Btn, 1);
    for (const ControlMove& move : drivingControls)
        slide(this->*move.element, (places.*move.place).shown, TimeBase::Real, {move.shownDelay, move.showing});
}

void GameAnimationManager::GeneralUI_DeActive() {
    // The drag area goes at once, while the buttons only slide off the screen and their nodes stay
    // shown.
    if (Moible_Drag) Moible_Drag->hide();
    setAlpha(Joystick_Btn, 0);
    setAlpha(StreengWheel_Btn, 0);
    for (const ControlMove& move : drivingControls)
        slide(this->*move.element, (places.*move.place).hidden, TimeBase::Real, {move.hiddenDelay});
}

// Kept apart from the table of controls, so the minimap can come and go on its own.
void GameAnimationManager::MiniMap_Active() {
    slide(MiniMap_UI, places.minimap.shown, TimeBase::Real);
}

void GameAnimationManager::MiniMap_DeActive() {
    slide(MiniMap_UI, places.minimap.hidden, TimeBase::Real, {0.15s});
}

void GameAnimationManager::MusicPlayer_Active() {
    // The check is needed although slide accepts a missing element, because node() is called on
    // the panel itself.
    if (!MusicPlayer_UI) return;
    opened(MusicPlayer_UI->node());
    slide(MusicPlayer_UI, places.musicPlayer.shown, TimeBase::Real);
}

void GameAnimationManager::MusicPlayer_DeActive() {
    if (!MusicPlayer_UI) return;
    hideOnDone(slide(MusicPlayer_UI, places.musicPlayer.hidden, TimeBase::Real), MusicPlayer_UI->node());
}

void GameAnimationManager::Penumatic_Active() {
    if (!Penumatic_UI) return;
    opened(Penumatic_UI->node());
    slide(Penumatic_UI, places.pneumatic.shown, TimeBase::Real);
}

void GameAnimationManager::Penumatic_DeActive() {
    if (!Penumatic_UI) return;
    // Out of sight it is hidden, so that what stands below the top of the screen cannot show an edge of it.
    hideOnDone(slide(Penumatic_UI, places.pneumatic.hidden, TimeBase::Real), Penumatic_UI->node());
}

void GameAnimationManager::enterUpkeep(GameDialog& menu) {
    // The fuel code calls this on every Load while the tank is dry, also after a purchase. Without
    // the check the elements of an open menu would shrink to nothing and pop in again.
    if (isShown(menu.Dialog)) return;
    slide(menu.Panel, places.dialogShown, TimeBase::Game);
    fade(menu.Bg, 1, TimeBase::Game);
    popIn(restScales_, menu.UIElements, 0.4s, TimeBase::Game);
    opened(menu.Dialog);
}

void GameAnimationManager::exitUpkeep(GameDialog& menu) {
    // A Load with fuel in the tank asks for the exit even when the menu is not up; nothing may be
    // started then.
    if (!isShown(menu.Dialog)) return;
    slide(menu.Panel, places.upkeepHidden, TimeBase::Game);
    hideOnDone(fade(menu.Bg, 0, TimeBase::Game), menu.Dialog);
}

void GameAnimationManager::FuelEndMenu_Enter() {
    enterUpkeep(FuelEnd);
}

void GameAnimationManager::FuelEndMenu_Exit() {
    exitUpkeep(FuelEnd);
}

void GameAnimationManager::FuelStationEndMenu_Enter() {
    enterUpkeep(FuelStationEnd);
}

void GameAnimationManager::FuelStationEndMenu_Exit() {
    exitUpkeep(FuelStationEnd);
}

void GameAnimationManager::MobilePauseMenu_Enter() {
    opened(MobilePause.Dialog);
    // OutQuart slows into its target without passing it, so the phone rises to its place without a
    // bounce.
    slide(MobilePause.Panel, places.phone.shown, TimeBase::Real, {.ease = Ease::OutQuart});
    fade(MobilePause.Bg, 1, TimeBase::Real);
    popIn(restScales_, MobilePause.UIElements, 0.3s, TimeBase::Real);
}

void GameAnimationManager::MobilePauseMenu_Exit() {
    slide(MobilePause.Panel, places.phone.hidden, TimeBase::Real);
    // The background stays dark until the menu is gone.
    hideOnDone(fade(MobilePause.Bg, 1, TimeBase::Real), MobilePause.Dialog);
}

void GameAnimationManager::PhotoShotMenuEnter() {
    opened(PhotoShot_MenuDialog);
    slide(PhotoShot_RightMenu, places.photoMenu.shown, TimeBase::Real, {0.15s, Ease::OutQuart});
    // The exit shrinks these elements to 0, so the size to return to is given as 1 instead of
    // being taken from their current scale.
    popIn(restScales_, PhotoShot_UIElement, 0.4s, TimeBase::Real, 1);
}

void GameAnimationManager::PhotoShotMenuExit() {
    for (const Ref<Rect>& element : PhotoShot_UIElement) {
        if (!element) continue;
        // A pop that is still running may have left the element part-grown; the shrinking starts
        // from full size in any case.
        element->setScale(1);
        tween(element).scale(0, 0.4s).ease(Ease::OutBack).delay(popDelay).unscaled();
    }
    // The dialog hides with the later of the two movements: the elements are done after 0.02 + 0.4
    // = 0.42 s, the menu after 0.15 + 0.3 = 0.45 s.
    hideOnDone(slide(PhotoShot_RightMenu, places.photoMenu.hidden, TimeBase::Real, {0.15s}), PhotoShot_MenuDialog);
}

void GameAnimationManager::SettingMenuEnter() {
    opened(Setting.Dialog);
    slide(Setting.Panel, places.dialogShown, TimeBase::Real);
    fade(Setting.Bg, 1, TimeBase::Real);
    popIn(restScales_, Setting.UIElements, 0.4s, TimeBase::Real, 1);
}

void GameAnimationManager::SettingMenuExit() {
    slide(Setting.Panel, places.settingsHidden, TimeBase::Real);
    hideOnDone(fade(Setting.Bg, 0, TimeBase::Real), Setting.Dialog);
}

void GameAnimationManager::LiveMirrorMenuEnter() {
    opened(LiveMirror_MenuDialog);
    // On game time, unlike the music player and the pneumatic panel, so this slide stands still
    // while the game is paused.
    slide(LiveMirror_Menu, places.liveMirror.shown, TimeBase::Game);
}

void GameAnimationManager::LiveMirrorMenuExit() {
    hideOnDone(slide(LiveMirror_Menu, places.liveMirror.hidden, TimeBase::Game), LiveMirror_MenuDialog);
}

void GameAnimationManager::CarRepairMenuEnter() {
    opened(CarRepair_MenuDialog);
    fade(CarRepair_MenuBg, 1, TimeBase::Game);
    slide(CarRepair_Menu, places.dialogShown, TimeBase::Game);
}

void GameAnimationManager::CarRepairMenuExit() {
    slide(CarRepair_Menu, places.repairHidden, TimeBase::Game);
    hideOnDone(fade(CarRepair_MenuBg, 0, TimeBase::Game), CarRepair_MenuDialog);
}

void GameAnimationManager::RaceFinishMenuEnter() {
    // No dialog is opened: the elements only slide in from where they wait. placeHidden leaves the
    // results out, so they must have been put at their hidden places when they were built.
    fade(RaceFinish_MenuBg, 1, TimeBase::Game);
    for (const ResultMove& move : raceResults) slide(this->*move.element, (places.*move.place).shown, TimeBase::Game);
}

void GameAnimationManager::RaceFinishMenuExit() {
    fade(RaceFinish_MenuBg, 0, TimeBase::Game);
    for (const ResultMove& move : raceResults) slide(this->*move.element, (places.*move.place).hidden, TimeBase::Game);
}

// Whether there is a next level is read from the next button, so that button must be shown or
// hidden before this call.
void GameAnimationManager::ParkFinishMenuEnter() {
    fade(ParkFinish_MenuBg, 1, TimeBase::Game);
    // After the last level there is no next one, and the garage button stands alone in the middle.
    const bool hasNext = Park_WinNextLvlBtn && Park_WinNextLvlBtn->node().isShown();
    for (const ResultMove& move : parkingResults) {
        const Vec2 shown = (places.*move.place).shown;
        const bool alone = move.element == &Manager::Park_WinToGarageBtn && !hasNext;
        // With a next level the garage button goes to (-95, 38) and leaves (95, 38) to the other
        // button; alone it goes to (0, 38). Only x changes, so the height still follows the table.
        slide(this->*move.element, alone ? Vec2(0, shown.y) : shown, TimeBase::Game);
    }
}

void GameAnimationManager::ParkFinishMenuExit() {
    fade(ParkFinish_MenuBg, 0, TimeBase::Game);
    for (const ResultMove& move : parkingResults)
        slide(this->*move.element, (places.*move.place).hidden, TimeBase::Game);
}

// Sets positions directly, without tweens, and covers just what onStart brings in. It has to run
// before that, or the first slides would start from wherever the elements were built.
void GameAnimationManager::placeHidden() {
    for (const ControlMove& move : drivingControls)
        if (const Ref<Rect>& element = this->*move.element) element->setPosition((places.*move.place).hidden);
    if (MiniMap_UI) MiniMap_UI->setPosition(places.minimap.hidden);
}

void GameAnimationManager::onStart() {
    GeneralUI_Active();
    MiniMap_Active();
}

}  // namespace qv
