// What the whole-game tests of the older generation, in its garage and on its drive, do alike.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "legacy/menu/notification_manager.h"
#include "play/playtest.h"
#include "play/targets.h"

namespace qv::test {

/// The text of the toast on the screen, which it then takes away; empty when there is none.
inline std::string takeToast(Notification_Manager& toasts) {
    Ref<Node>& toast = toasts.Current_Notification;
    if (!toast) return {};
    const Label* label = toast->findBelow<Label>();
    std::string text = label ? label->text() : std::string();
    toast->destroy();
    toast = {};
    return text;
}

/// Taps what `target` names as a player would, then lets `then` pass.
inline void tap(play::Playtest& game, const std::string& target, Seconds then) {
    game.press(play::pointToTap(target));
    game.runFor(then);
}

}  // namespace qv::test
