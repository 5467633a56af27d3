// Tells the player about trouble with the save, once for each kind.
#pragma once

#include "engine/core/node.h"

namespace qv {

class SaveWatcher : public Component {
public:
    /// Hidden notices, which the player closes.
    Ref<Node> damagedNotice, failingNotice;

private:
    void onCreate() override;
    void onFrame() override;

    bool toldOfFailure_ = false;
};

}  // namespace qv
