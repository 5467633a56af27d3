/*
 * Covers the garage with a welcome panel until the saved firstTutorial flag is Yes, and from then
 * on opens the general menu instead.
 */
#include "garage/hub/first_tutorial_m.h"

#include "engine/tween/tween.h"
#include "foundation/keys.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {

void FirstTutorial_M::greet() {
    const bool isDone = prefs().get(keys::firstTutorial) == Flag::Yes;
    FirstTutorial->setShown(!isDone);
    if (isDone) return menuGame->AllMenuAnimM_Script->OpenMenu(menus::general);
    Bg_Black->setAlpha(0);
    tween(Bg_Black).fade(1, 0.2s);
    _1_WelcomePanel->setPosition({0, -500});
    tween(_1_WelcomePanel).move({0, 0}, 0.35s).ease(Ease::OutBack);
}

// Leaves the flag unwritten, so greet shows the welcome again until other code saves it.
void FirstTutorial_M::OnShopBtn_Action() {
    FirstTutorial->hide();
    menuGame->CarShopManager(CarShopCommand::Open);
}

}  // namespace qv
