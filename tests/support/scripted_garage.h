// The real garage, played with the lines of a play script.
#pragma once

#include <iostream>
#include <sstream>

#include "foundation/toast/notification_m.h"
#include "play/script.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {

/// On the general menu of a player who owns a car, after `setUp` has been played on the profile.
struct ScriptedGarage {
    explicit ScriptedGarage(const std::string& setUp = {}, IVec2 size = {1280, 720})
        : script({.game{.size = size}}, std::cout) {
        ownCar("Gonjeshk");
        play(setUp + "\nstart\nuntil scene 1_MenuNew\nwait 1");
    }
    void play(const std::string& lines) {
        std::istringstream stream(lines);
        script.run(stream);
    }
    /// Within two frames.
    void tapTwice(const std::string& target) {
        const Vec2 point = play::pointToTap(target);
        script.game().press(point);
        script.game().press(point);
    }
    std::string toast() const {
        Node* toast = play::findTarget("toasts/toast");
        return toast ? toast->findBelow<Notification_Input>()->Title_Txt->text() : "";
    }

    play::Script script;
};

}  // namespace qv::test
