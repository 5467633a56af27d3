/*
 * Moves the elements of the driving screen between a hidden and a shown position, and fades or
 * scales what goes with them. Small helpers skip empty references and stop the tween that still
 * runs on an element; the openers and closers of panels, dialogs and results are built from them.
 * Panels, dialogs and the pause menu hide their root when the slide out ends, while the driving
 * controls and the results hide theirs at once.
 */
#include "driving/hub/gplay_animation_manager.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"

namespace qv {
namespace {

using Manager = GPlayAnimation_Manager;

constexpr Seconds quick = 0.2s, slow = 0.3s;

/// The two anchored positions of an element.
struct Travel {
    Vec2 hidden, shown;
};

// These stop what still runs on the element: a closing that is under way must not hide a panel that has opened again.

Tween slide(const Ref<Rect>& element, Vec2 to, Seconds duration) {
    // An empty reference yields an empty Tween, so callers chain easing, delay and the like
    // without a check of their own.
    return element ? tween(element).stop().move(to, duration) : Tween();
}

// Jumps to the hidden place first, so an opening looks the same even when it interrupts a closing
// halfway.
Tween slideIn(const Ref<Rect>& element, const Travel& travel, Seconds duration) {
    if (element) element->setPosition(travel.hidden);
    return slide(element, travel.shown, duration);
}

Tween fade(const Ref<Group>& group, float to, Seconds duration) {
    return group ? tween(group).stop().fade(to, duration) : Tween();
}

// Starts from zero whatever alpha an interrupted fade has left.
Tween fadeIn(const Ref<Group>& group, Seconds duration) {
    if (group) group->setAlpha(0);
    return fade(group, 1, duration);
}

// Grows from nothing; OutBack overshoots full size a little and then settles on it.
Tween popIn(const Ref<Rect>& element) {
    if (!element) return {};
    element->setScale(0);
    return tween(element).stop().scale(1, slow).ease(Ease::OutBack);
}

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

/// Hiding it first ends the presses on it, and wakes its components anew.
void reopen(const Ref<Node>& node) {
    setShown(node, false);
    setShown(node, true);
}

// The callback keeps its own copy of the reference, because it runs after the caller's argument,
// often a temporary from nodeOf, is gone.
std::function<void()> hiding(const Ref<Node>& node) {
    return [node] { setShown(node, false); };
}

// Gives null for an empty reference, which setShown and reopen then ignore.
template <class T>
Ref<Node> nodeOf(const Ref<T>& element) {
    return element ? &element->node() : nullptr;
}

// The driving controls

constexpr Vec2 pastTopLeft{-150, 150}, pastTopRight{150, 150}, pastBottomLeft{-150, -150}, pastBottomRight{150, -150};

// Each row pairs a pointer to a member of the manager with its travel, so one loop moves them all:
// Pause_Btn, for example, goes from (-150, 150) to (25, -25). A control added here is taken up by
// both showing and hiding. Gas and GradualGas share one place.
constexpr struct {
    Ref<Rect> Manager::*element;
    Travel travel;
} drivingControls[] = {
    {&Manager::Pause_Btn, {pastTopLeft, {25, -25}}},
    {&Manager::ResetPos_Btn, {pastTopLeft, {21, -66}}},
    {&Manager::LiveMirror_Btn, {pastTopLeft, {28, -107}}},
    {&Manager::Camera_Btn, {pastTopLeft, {165, -25}}},
    {&Manager::RepairCar_Btn, {pastTopLeft, {165, -107}}},
    {&Manager::Lights_Btn, {{-250, -152}, {95, -152}}},
    {&Manager::Horn_Btn, {{-250, -220}, {50, -220}}},
    {&Manager::SpeedOMeter, {pastTopRight, {-69, -67}}},
    {&Manager::Start_KillEngine, {pastTopRight, {-22, -134}}},
    {&Manager::Gear, {pastTopRight, {-21, -218}}},
    {&Manager::Lavazemi_Group1, {{-271, 150}, {-271, -30}}},
    {&Manager::Lavazemi_Group2, {{-282, 150}, {-282, -75}}},
    {&Manager::Lavazemi_Group3, {{-271, 150}, {-271, -120}}},
    {&Manager::Dodza_Btn, {pastBottomRight, {-124, 242}}},
    {&Manager::HeadLight_Btn, {pastBottomRight, {-80, 246}}},
    {&Manager::NOS_Btn, {pastBottomRight, {-95, 203}}},
    {&Manager::GearUP, {pastBottomRight, {-162, 203}}},
    {&Manager::GearDown, {pastBottomRight, {-209, 157}}},
    {&Manager::Gas, {pastBottomRight, {-100, 90}}},
    {&Manager::GradualGas, {pastBottomRight, {-100, 90}}},
    {&Manager::Brake, {pastBottomRight, {-200, 51}}},
    {&Manager::Handbrake_Btn, {pastBottomRight, {-260, 116}}},
    {&Manager::SteeringWheel, {pastBottomLeft, {145, 112}}},
    {&Manager::Left_Arrow, {pastBottomLeft, {85, 90}}},
    {&Manager::Right_Arrow, {pastBottomLeft, {235, 90}}},
};

// Panels that drop in from the top

constexpr Travel raceState{{309, 215}, {309, -87}}, parkingState{{356, 215}, {356, -87}};
constexpr Travel musicPanel{{0, 150}, {0, -51}}, pneumaticPanel{{0, 150}, {0, -61}}, mirror{{0, 180}, {0, -49}};

void openPanel(const Ref<Node>& root, const Ref<Rect>& panel, const Travel& travel) {
    reopen(root);
    slideIn(panel, travel, quick);
}

// The root stays shown for the 0.2 s of the slide, or the panel would vanish instead of moving
// out.
void closePanel(const Ref<Node>& root, const Ref<Rect>& panel, const Travel& travel) {
    slide(panel, travel.hidden, quick).onDone(hiding(root));
}

// Menus

constexpr float pauseHiddenX = -360, pauseShownX = 245;
// Dialogs rise from 480 units below their place, unlike the panels above, which come from the top.
constexpr Travel dialog{{0, -480}, {0, 0}};

// Unscaled tweens run on real time, so a dialog still moves while the game's time is slowed or
// stopped.
void openDialog(const Ref<Node>& root, const Ref<Group>& shade, const Ref<Rect>& panel) {
    reopen(root);
    fadeIn(shade, slow).unscaled();
    slideIn(panel, dialog, slow).ease(Ease::OutBack).unscaled();
}

// Shade and panel both take 0.3 s, so hiding the root at the end of the slide does not cut the
// fade short. InBack draws the panel slightly the other way before it leaves.
void closeDialog(const Ref<Node>& root, const Ref<Group>& shade, const Ref<Rect>& panel) {
    fade(shade, 0, slow).unscaled();
    slide(panel, dialog.hidden, slow).ease(Ease::InBack).unscaled().onDone(hiding(root));
}

// Results

struct Results {
    Ref<Node> menu;
    Ref<Group> shades[2];
    Ref<Rect> rightRibbon, titleIcon, lights[3], state;
    Ref<Rect> leftRibbon, leftLight, cup, place;
    Ref<Rect> toGarage, restart, next;

    void open() const;
    void close() const;
};

namespace results {
constexpr Travel rightRibbon{{-480, -200}, {-130, 130}}, state{{550, 180}, {-478, 180}};
constexpr Travel lights[] = {{{600, -3}, {-195, -3}}, {{600, -12}, {0, -12}}, {{600, -21}, {195, -21}}};
constexpr Travel leftRibbon{{533, 250}, {206, -206}}, leftLight{{-130, -300}, {100, -105}};
// The restart and next buttons both use onward and so lie on the same spot; which of them is to be
// seen is not decided here.
constexpr Travel toGarage{{-150, -120}, {130, 37}}, onward{{200, -100}, {-160, 37}};
}  // namespace results

// Plays in two waves: most elements start at once, while the state and the place wait 0.3 s and
// finish at 0.6 s. Nothing here is unscaled, so the animation needs the game's time to run.
void Results::open() const {
    reopen(menu);
    for (const auto& shade : shades) fadeIn(shade, slow);
    slideIn(rightRibbon, results::rightRibbon, slow).ease(Ease::OutBack);
    popIn(titleIcon);
    for (int i = 0; i < 3; ++i) slideIn(lights[i], results::lights[i], slow).ease(Ease::OutBack);
    // The slide sets the hidden position at once and only the movement is delayed, so the state
    // stays out of the way while it waits.
    slideIn(state, results::state, slow).ease(Ease::OutBack).delay(slow);
    slideIn(leftRibbon, results::leftRibbon, quick);
    slideIn(leftLight, results::leftLight, quick);
    popIn(cup);
    popIn(place).delay(slow);
    slideIn(toGarage, results::toGarage, quick);
    for (const auto& button : {restart, next}) slideIn(button, results::onward, quick);
}

// The menu goes at once, without waiting for the tweens. These send the elements back to their
// starting state and, by stopping what runs on each, also end an opening that is still under way.
void Results::close() const {
    setShown(menu, false);
    for (const auto& shade : shades) fade(shade, 0, slow);
    for (const auto& element : {titleIcon, cup, place})
        if (element) tween(element).stop().scale(0, slow);
    slide(rightRibbon, results::rightRibbon.hidden, quick);
    for (int i = 0; i < 3; ++i) slide(lights[i], results::lights[i].hidden, slow).ease(Ease::InBack);
    slide(state, results::state.hidden, slow);
    slide(leftRibbon, results::leftRibbon.hidden, quick);
    slide(leftLight, results::leftLight.hidden, quick);
    slide(toGarage, results::toGarage.hidden, quick);
    for (const auto& button : {restart, next}) slide(button, results::onward.hidden, quick);
}

// Gathered afresh for each opening or closing, so a reference changed on the manager in the
// meantime is taken up. Race and parking results thus share one choreography.
Results raceResults(const Manager& of) {
    return {.menu = of.RacingFinish_Menu,
            .shades = {of.RacingFinishMenu_BlackBG, of.RacingFinishMenu_BlackBG2},
            .rightRibbon = of.RacingFinish_RightRobon,
            .titleIcon = of.RacingFinish_TitleIcon,
            .lights = {of.RacingFinish_Light1, of.RacingFinish_Light2, of.RacingFinish_Light3},
            .state = of.RacingFinish_RaceState,
            .leftRibbon = of.RacingFinish_LeftRobon,
            .leftLight = of.RacingFinish_LeftRobonLight,
            .cup = of.RacingFinish_LeftRobonCup,
            .place = of.RacingFinish_LeftRobonPosID,
            .toGarage = of.RacingFinish_ToGarage_Btn,
            .restart = of.RacingFinish_RestartLevel_Btn,
            .next = of.RacingFinish_NextLevel_Btn};
}

// Parking results have no place to show: popIn skips the null on opening, and the check in the
// scaling loop skips it on closing.
Results parkingResults(const Manager& of) {
    return {.menu = of.ParkingFinish_Menu,
            .shades = {of.ParkingFinishMenu_BlackBG, of.ParkingFinishMenu_BlackBG2},
            .rightRibbon = of.ParkingFinish_RightRobon,
            .titleIcon = of.ParkingFinish_TitleIcon,
            .lights = {of.ParkingFinish_Light1, of.ParkingFinish_Light2, of.ParkingFinish_Light3},
            .state = of.ParkingFinish_RaceState,
            .leftRibbon = of.ParkingFinish_LeftRobon,
            .leftLight = of.ParkingFinish_LeftRobonLight,
            .cup = of.ParkingFinish_LeftRobonCup,
            .place = nullptr,
            .toGarage = of.ParkingFinish_ToGarage_Btn,
            .restart = of.ParkingFinish_RestartLevel_Btn,
            .next = of.ParkingFinish_NextLevel_Btn};
}

}  // namespace

void GPlayAnimation_Manager::GplayGeneralUI_Active() {
    reopen(GeneralUI);
    // The joystick has no row in the table, so it is switched on and off without a slide.
    setShown(nodeOf(Joystick), true);
    for (const auto& [element, travel] : drivingControls) slideIn(this->*element, travel, quick).unscaled();
}

void GPlayAnimation_Manager::GplayGeneralUI_DeActive() {
    // No hiding hangs on the end of these slides; the root is hidden directly below. Controls
    // shown again within 0.2 s are therefore not hidden by a late callback.
    for (const auto& [element, travel] : drivingControls) slide(this->*element, travel.hidden, quick).unscaled();
    setShown(nodeOf(Joystick), false);
    setShown(GeneralUI, false);
}

// The routine ends as soon as the countdown is built, so awaiting it does not await the start of
// the race; onComplete marks that. It comes about 0.1 + 0.6 + 0.8 + 0.9 = 2.4 s after the call,
// and may be empty.
Routine GPlayAnimation_Manager::RaceStartAnimation(std::function<void()> onComplete) {
    RacingStart_Menu->show();
    // Every number is hidden first, so each appears only on its own turn.
    for (const Ref<Rect>& number : RaceNumbers_Img) number->node().hide();
    co_await wait(0.1s);

    playSfx(sfx::raceStartMix);
    Sequence countdown = sequence(*this);
    // The images are taken from the back: index 2 comes first and index 0 last, each with its own
    // time to shrink away.
    for (const auto& [index, duration] : {std::pair{2, 0.6s}, {1, 0.8s}, {0, 0.9s}}) {
        const Ref<Rect> number = RaceNumbers_Img[index];
        countdown.call([number] { number->node().show(); })
            .then(tween(number).scale(0, duration).ease(Ease::InBack))
            .call([number, size = number->scale()] {
                // Hidden before its size is restored, or it would flash up at full size. The size
                // was read while the sequence was being built, before any shrinking, so the next
                // countdown starts from the right one.
                number->node().hide();
                number->setScale(size);
            });
    }
    // Copies onComplete, since the routine and its parameters may be gone when the countdown ends.
    countdown.onDone([this, onComplete] {
        RacingStart_Menu->hide();
        if (onComplete) onComplete();
    });
}

// This panel is its own root: the node that slides is also the one that is shown and hidden.
void GPlayAnimation_Manager::RacingStateMenu_Open() {
    openPanel(nodeOf(RacingState_Menu), RacingState_Menu, raceState);
}

void GPlayAnimation_Manager::RacingStateMenu_Close() {
    closePanel(nodeOf(RacingState_Menu), RacingState_Menu, raceState);
}

void GPlayAnimation_Manager::RacingFinishMenu_Open() {
    raceResults(*this).open();
}

void GPlayAnimation_Manager::RacingFinishMenu_Close() {
    raceResults(*this).close();
}

void GPlayAnimation_Manager::ParkingStateMenu_Open() {
    openPanel(nodeOf(ParkingState_Menu), ParkingState_Menu, parkingState);
}

void GPlayAnimation_Manager::ParkingStateMenu_Close() {
    closePanel(nodeOf(ParkingState_Menu), ParkingState_Menu, parkingState);
}

void GPlayAnimation_Manager::ParkingFinishMenu_Open() {
    parkingResults(*this).open();
}

void GPlayAnimation_Manager::ParkingFinishMenu_Close() {
    parkingResults(*this).close();
}

void GPlayAnimation_Manager::MusicPlayerMenu_Open() {
    openPanel(MusicPlayerUI, MusicPlayer_Panel, musicPanel);
}

void GPlayAnimation_Manager::MusicPlayerMenu_Close() {
    closePanel(MusicPlayerUI, MusicPlayer_Panel, musicPanel);
}

void GPlayAnimation_Manager::PneumaticMenu_Open() {
    openPanel(PneumaticUI, Pneumatic_Panel, pneumaticPanel);
}

void GPlayAnimation_Manager::PneumaticMenu_Close() {
    closePanel(PneumaticUI, Pneumatic_Panel, pneumaticPanel);
}

void GPlayAnimation_Manager::LiveMirrorMenu_Open() {
    // Needed because node and rect are taken straight from the reference below, before any helper
    // could skip an empty one.
    if (!LiveMirror_Menu) return;
    openPanel(LiveMirror_Menu->node(), LiveMirror_Menu->rect(), mirror);
    fadeIn(LiveMirror_Menu, quick);
}

void GPlayAnimation_Manager::LiveMirrorMenu_Close() {
    if (!LiveMirror_Menu) return;
    // Fade and slide take the same 0.25 s, so the mirror is fully transparent when it is hidden.
    fade(LiveMirror_Menu, 0, 0.25s);
    slide(LiveMirror_Menu->rect(), mirror.hidden, 0.25s).onDone(hiding(LiveMirror_Menu->node()));
}

void GPlayAnimation_Manager::MobilePauseMenu_Open() {
    if (!MobilePause_Panel) return;
    // Only x is animated, between -360 and 245; y is read from the panel, so its height in the
    // layout is kept.
    const float y = MobilePause_Panel->position().y;
    reopen(MobilePause_Menu);
    fadeIn(MobilePauseMenu_BlackBG, slow).unscaled();
    fadeIn(MobilePauseMenu_LeftBlackBG, quick).unscaled();
    slideIn(MobilePause_Panel, {{pauseHiddenX, y}, {pauseShownX, y}}, quick).unscaled();
}

void GPlayAnimation_Manager::MobilePauseMenu_Close() {
    if (!MobilePause_Panel) return;
    const float y = MobilePause_Panel->position().y;
    // The left shade is gone after 0.2 s, the rest after 0.3 s, when the end of the slide hides
    // the menu.
    fade(MobilePauseMenu_LeftBlackBG, 0, quick).unscaled();
    fade(MobilePauseMenu_BlackBG, 0, slow).unscaled();
    slide(MobilePause_Panel, {pauseHiddenX, y}, slow).unscaled().onDone(hiding(MobilePause_Menu));
}

void GPlayAnimation_Manager::CarRepairMenu_Open() {
    openDialog(CarRepair_Menu, CarRepairMenu_BlackBG, CarRepair_Panel);
}

void GPlayAnimation_Manager::CarRepairMenu_Close() {
    closeDialog(CarRepair_Menu, CarRepairMenu_BlackBG, CarRepair_Panel);
}

// Keeps no record of being open: a second call would send the panel back down and replay the rise,
// so callers such as the fuel station check InFuelStationMenu first.
void GPlayAnimation_Manager::CarFuelMenu_Open() {
    openDialog(CarFuel_Menu, CarFuelMenu_BlackBG, CarFuel_Panel);
}

void GPlayAnimation_Manager::CarFuelMenu_Close() {
    closeDialog(CarFuel_Menu, CarFuelMenu_BlackBG, CarFuel_Panel);
}

}  // namespace qv
