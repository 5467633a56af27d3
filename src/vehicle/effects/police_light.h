// Police strobes: the red ones flash in even seconds and the blue ones in odd seconds.
#pragma once

#include "engine/render/glow.h"

namespace qv {

class Police_Light : public Component {
public:
    bool IsActiveLights = false;
    std::vector<Ref<Glow>> RedLights, BlueLights;

    void onFrame() override;
};

}  // namespace qv
