// Labels that tell of the program itself. Each goes on a node that has a Label.
#pragma once

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"

namespace qv {

/// Frames a second. Hiding its node switches it off.
class FrameCounter : public Component {
public:
    void onWake() override { restart(world().targetFrameRate); }

    void onFrame() override {
        constexpr Seconds interval = 0.5s;
        ++frames_;
        const Seconds elapsed = world().unscaledTime() - since_;
        if (elapsed >= interval) restart(frames_ / elapsed.count());
    }

private:
    void restart(double rate) {
        node().get<Label>()->setText(fmt::format("FPS : {:.0f}", rate));
        since_ = world().unscaledTime();
        frames_ = 0;
    }

    Seconds since_{0};
    int frames_ = 0;
};

class GetGameVersion : public Component {
public:
    void onStart() override { node().get<Label>()->setText("v" + applicationVersion()); }
};

}  // namespace qv
