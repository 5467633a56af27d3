#include "legacy/driving/game_animation_manager.h"

#include "engine/tween/tween.h"

namespace qv {
namespace {

using Manager = GameAnimationManager;

constexpr Seconds moveTime = 0.3s, fadeTime = 0.3s, popDelay = 0.02s;

/// Which clock a tween runs on: real time goes on while the game is paused or slowed.
enum class TimeBase { Game, Real };

struct Move {
    Seconds delay = 0s;
    Ease ease = Ease::OutBack;
};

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
        const Vec2 rest = to ? Vec2(*to) : restScales.try_emplace(element.get(), element->scale()).first->second;
        element->setScale(0);
        tween(element).scale(rest, duration).ease(Ease::OutBack).delay(popDelay).unscaled(clock == TimeBase::Real);
    }
}

void show(const Ref<Node>& node) {
    if (node) node->show();
}

bool isShown(const Ref<Node>& node) {
    return node && node->isShown();
}

// The controls of the drive

struct Travel {
    Ref<Rect> Manager::*element;
    Vec2 shown;
    Seconds shownDelay;
    Vec2 hidden;
    Seconds hiddenDelay;
    Ease showing = Ease::OutBack;
};

const Travel drivingControls[] = {
    {&Manager::Pause_Btn, {25, -25}, 0.15s, {-60, 40}, 0s},
    {&Manager::Camera_Btn, {157, -25}, 0.2s, {157, 50}, 0s},
    {&Manager::LiveMirror_Btn, {170, -66}, 0.1s, {170, 50}, 0.1s},
    {&Manager::RepairCar_Btn, {156, -106}, 0s, {156, 50}, 0.2s},
    {&Manager::Lights_Btn, {95, -152}, 0.1s, {-100, -152}, 0s},
    {&Manager::SpeedOMeter, {-69, -67}, 0.2s, {113, 77}, 0s},
    {&Manager::DriftMode_Btn, {-20, -136}, 0s, {158, -20}, 0.1s},
    {&Manager::ResetPos_Btn, {-150, -25}, 0.1s, {25, 118}, 0.15s},
    {&Manager::ReFuel_Btn, {-160, -68}, 0.1s, {18, 68}, 0.1s},
    {&Manager::Horn_Btn, {-145, -114}, 0.15s, {33, 18}, 0.2s},
    {&Manager::Start_KillEngine_Btn, {-109, -145}, 0s, {82, -15}, 0.1s},
    {&Manager::Gear_Btn, {-20, -218}, 0.2s, {82, -218}, 0s},
    {&Manager::GearUP_Btn, {-81, 230}, 0.1s, {87, 230}, 0.1s},
    {&Manager::GearDown_Btn, {-140, 200}, 0s, {87, 200}, 0.2s},
    {&Manager::Gas_Btn, {-100, 90}, 0s, {145, -115}, 0.2s},
    {&Manager::GradualGas_Btn, {-100, 90}, 0s, {145, 90}, 0.2s},
    {&Manager::Brake_Btn, {-200, 51}, 0.1s, {45, -150}, 0.15s},
    {&Manager::HandBrake_Btn, {-190, 161}, 0.15s, {79, -6}, 0s},
    {&Manager::NOS_Btn, {-258, 127}, 0.2s, {10, -43}, 0.1s},
    {&Manager::Dodza_Btn, {-175, 256}, 0.2s, {90, 70}, 0s},
    {&Manager::LeftArrow_Btn, {85, 90}, 0s, {-212, -102}, 0s},
    {&Manager::RightArrow_Btn, {235, 90}, 0s, {-62, -102}, 0s},
    {&Manager::Penumatic_Btn, {25, -108}, 0s, {-205, -108}, 0s, Ease::Linear},
    {&Manager::CarDance_Btn, {208, -31}, 0s, {221, 49}, 0s},
    {&Manager::MusicPlayer_Btn, {-206, -24}, 0s, {-26, 104}, 0s},
    {&Manager::PoliceSiren_Btn, {-195, -104}, 0s, {-32, 62}, 0s},
    {&Manager::CarCrabWalk_Btn, {250, -31}, 0s, {265, 49}, 0s},
};

constexpr Vec2 miniMapShown{91, -66}, miniMapHidden{-89, -40};

void setAlpha(const Ref<Group>& group, float alpha) {
    if (group) group->setAlpha(alpha);
}

// Results screens

struct Place {
    Ref<Rect> Manager::*element;
    Vec2 enter, exit;
};

const Place raceResults[] = {
    {&Manager::Race_PlayerPosition, {70, -245}, {560, -245}},
    {&Manager::Race_PlayerTime, {-70, -245}, {-560, -245}},
    {&Manager::Race_WinLogo, {0, 127}, {0, 320}},
    {&Manager::Race_WinLogoBg, {0, 127}, {0, 320}},
    {&Manager::Race_LoseLogo, {0, 127}, {0, 320}},
    {&Manager::Race_LoseLogoBg, {0, 127}, {0, 320}},
    {&Manager::Race_WinCollect, {0, -100}, {570, -100}},
    {&Manager::Race_WinToGarageBtn, {0, 38}, {0, -88}},
    {&Manager::Race_LoseRestartBtn, {95, 38}, {95, -88}},
    {&Manager::Race_LoseToGarageBtn, {-95, 38}, {-95, -88}},
};

const Place parkingResults[] = {
    {&Manager::Park_PlayerCollision, {100, -245}, {570, -245}},
    {&Manager::Park_PlayerTime, {-100, -245}, {-570, -245}},
    {&Manager::Park_WinLogo, {0, 127}, {0, 320}},
    {&Manager::Park_WinLogoBg, {0, 127}, {0, 320}},
    {&Manager::Park_LoseLogo, {0, 127}, {0, 320}},
    {&Manager::Park_LoseLogoBg, {0, 127}, {0, 320}},
    {&Manager::Park_WinCollect, {0, -100}, {670, -100}},
    {&Manager::Park_WinToGarageBtn, {-95, 38}, {-580, 38}},
    {&Manager::Park_WinNextLvlBtn, {95, 38}, {580, 38}},
    {&Manager::Park_LoseRestartBtn, {95, 38}, {95, -88}},
    {&Manager::Park_LoseToGarageBtn, {-95, 38}, {-95, -88}},
};

}  // namespace

void GameAnimationManager::hideOnDone(Tween closing, const Ref<Node>& dialog) {
    if (!dialog) return;
    // A dialog that opens again before its closing ends stays open.
    closing.onDone([this, dialog, opening = openings_[dialog.get()]] {
        if (dialog && openings_[dialog.get()] == opening) dialog->hide();
    });
}

void GameAnimationManager::opened(const Ref<Node>& dialog) {
    if (!dialog) return;
    ++openings_[dialog.get()];
    dialog->show();
}

void GameAnimationManager::GeneralUI_Active() {
    show(Moible_Drag);
    setAlpha(Joystick_Btn, 1);
    setAlpha(StreengWheel_Btn, 1);
    for (const Travel& travel : drivingControls)
        slide(this->*travel.element, travel.shown, TimeBase::Real, {travel.shownDelay, travel.showing});
}

void GameAnimationManager::GeneralUI_DeActive() {
    if (Moible_Drag) Moible_Drag->hide();
    setAlpha(Joystick_Btn, 0);
    setAlpha(StreengWheel_Btn, 0);
    for (const Travel& travel : drivingControls)
        slide(this->*travel.element, travel.hidden, TimeBase::Real, {travel.hiddenDelay});
}

void GameAnimationManager::MiniMap_Active() {
    slide(MiniMap_UI, miniMapShown, TimeBase::Real);
}

void GameAnimationManager::MiniMap_DeActive() {
    slide(MiniMap_UI, miniMapHidden, TimeBase::Real, {0.15s});
}

void GameAnimationManager::MusicPlayer_Active() {
    if (!MusicPlayer_UI) return;
    opened(MusicPlayer_UI->node());
    slide(MusicPlayer_UI, {0, -47}, TimeBase::Real);
}

void GameAnimationManager::MusicPlayer_DeActive() {
    if (!MusicPlayer_UI) return;
    hideOnDone(slide(MusicPlayer_UI, {0, 90}, TimeBase::Real), MusicPlayer_UI->node());
}

void GameAnimationManager::Penumatic_Active() {
    if (!Penumatic_UI) return;
    opened(Penumatic_UI->node());
    slide(Penumatic_UI, {0, -57}, TimeBase::Real);
}

void GameAnimationManager::Penumatic_DeActive() {
    if (!Penumatic_UI) return;
    // Out of sight it is hidden, so that what stands below the top of the screen cannot show an edge of it.
    hideOnDone(slide(Penumatic_UI, {0, 92}, TimeBase::Real), Penumatic_UI->node());
}

void GameAnimationManager::enterUpkeep(GameDialog& menu) {
    if (isShown(menu.Dialog)) return;
    slide(menu.Panel, {0, 0}, TimeBase::Game);
    fade(menu.Bg, 1, TimeBase::Game);
    popIn(restScales_, menu.UIElements, 0.4s, TimeBase::Game);
    opened(menu.Dialog);
}

void GameAnimationManager::exitUpkeep(GameDialog& menu) {
    if (!isShown(menu.Dialog)) return;
    slide(menu.Panel, {0, -430}, TimeBase::Game);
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
    slide(MobilePause.Panel, {0, -340}, TimeBase::Real, {.ease = Ease::OutQuart});
    fade(MobilePause.Bg, 1, TimeBase::Real);
    popIn(restScales_, MobilePause.UIElements, 0.3s, TimeBase::Real);
}

void GameAnimationManager::MobilePauseMenu_Exit() {
    slide(MobilePause.Panel, {0, -835}, TimeBase::Real);
    // The background stays dark until the menu is gone.
    hideOnDone(fade(MobilePause.Bg, 1, TimeBase::Real), MobilePause.Dialog);
}

void GameAnimationManager::PhotoShotMenuEnter() {
    opened(PhotoShot_MenuDialog);
    slide(PhotoShot_RightMenu, {-47, 0}, TimeBase::Real, {0.15s, Ease::OutQuart});
    popIn(restScales_, PhotoShot_UIElement, 0.4s, TimeBase::Real, 1);
}

void GameAnimationManager::PhotoShotMenuExit() {
    for (const Ref<Rect>& element : PhotoShot_UIElement) {
        if (!element) continue;
        element->setScale(1);
        tween(element).scale(0, 0.4s).ease(Ease::OutBack).delay(popDelay).unscaled();
    }
    hideOnDone(slide(PhotoShot_RightMenu, {116, 0}, TimeBase::Real, {0.15s}), PhotoShot_MenuDialog);
}

void GameAnimationManager::SettingMenuEnter() {
    opened(Setting.Dialog);
    slide(Setting.Panel, {0, 0}, TimeBase::Real);
    fade(Setting.Bg, 1, TimeBase::Real);
    popIn(restScales_, Setting.UIElements, 0.4s, TimeBase::Real, 1);
}

void GameAnimationManager::SettingMenuExit() {
    slide(Setting.Panel, {0, -400}, TimeBase::Real);
    hideOnDone(fade(Setting.Bg, 0, TimeBase::Real), Setting.Dialog);
}

void GameAnimationManager::LiveMirrorMenuEnter() {
    opened(LiveMirror_MenuDialog);
    slide(LiveMirror_Menu, {0, -47}, TimeBase::Game);
}

void GameAnimationManager::LiveMirrorMenuExit() {
    hideOnDone(slide(LiveMirror_Menu, {0, 95}, TimeBase::Game), LiveMirror_MenuDialog);
}

void GameAnimationManager::CarRepairMenuEnter() {
    opened(CarRepair_MenuDialog);
    fade(CarRepair_MenuBg, 1, TimeBase::Game);
    slide(CarRepair_Menu, {0, 0}, TimeBase::Game);
}

void GameAnimationManager::CarRepairMenuExit() {
    slide(CarRepair_Menu, {0, -390}, TimeBase::Game);
    hideOnDone(fade(CarRepair_MenuBg, 0, TimeBase::Game), CarRepair_MenuDialog);
}

void GameAnimationManager::RaceFinishMenuEnter() {
    fade(RaceFinish_MenuBg, 1, TimeBase::Game);
    for (const Place& place : raceResults) slide(this->*place.element, place.enter, TimeBase::Game);
}

void GameAnimationManager::RaceFinishMenuExit() {
    fade(RaceFinish_MenuBg, 0, TimeBase::Game);
    for (const Place& place : raceResults) slide(this->*place.element, place.exit, TimeBase::Game);
}

void GameAnimationManager::ParkFinishMenuEnter() {
    fade(ParkFinish_MenuBg, 1, TimeBase::Game);
    // After the last level there is no next one, and the garage button stands alone in the middle.
    const bool hasNext = Park_WinNextLvlBtn && Park_WinNextLvlBtn->node().isShown();
    for (const Place& place : parkingResults) {
        const bool alone = place.element == &Manager::Park_WinToGarageBtn && !hasNext;
        slide(this->*place.element, alone ? Vec2(0, place.enter.y) : place.enter, TimeBase::Game);
    }
}

void GameAnimationManager::ParkFinishMenuExit() {
    fade(ParkFinish_MenuBg, 0, TimeBase::Game);
    for (const Place& place : parkingResults) slide(this->*place.element, place.exit, TimeBase::Game);
}

void GameAnimationManager::placeHidden() {
    for (const Travel& travel : drivingControls)
        if (const Ref<Rect>& element = this->*travel.element) element->setPosition(travel.hidden);
    if (MiniMap_UI) MiniMap_UI->setPosition(miniMapHidden);
}

void GameAnimationManager::onStart() {
    GeneralUI_Active();
    MiniMap_Active();
}

}  // namespace qv
