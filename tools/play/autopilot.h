// Puts a driver at the player's controls, in every drive for as long as it is switched on.
#pragma once

#include "engine/core/component.h"

namespace qv::play {

class Autopilot {
public:
    /// It outlasts scene loads and restarts of the game.
    void setOn(bool on);
    /// Before each frame: takes over a car that has appeared since the last.
    void update();

private:
    bool on_ = false;
    Ref<Node> car_;
    Ref<Component> driver_;  ///< Empty in a drive that has nowhere to go.
};

}  // namespace qv::play
