// A reset zone: it tells the player's car where a reset will put it, or resets a car that has left the world.
#pragma once

#include "engine/core/node.h"

namespace qv {

/// Its node has a Trigger.
class ResetPosition_Trigger : public Component {
public:
    bool IsAutoResetPos = false;
    Ref<Node> SpwanPos;  ///< Optional.

    void onCreate() override;

private:
    void receive(Node& visitor);
};

}  // namespace qv
