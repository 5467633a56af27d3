// Fades, clips or switches off a whole branch of the interface.
#pragma once

#include "engine/ui/widget.h"

namespace qv {

class Group : public Widget {
public:
    /// At 0 nothing of the branch is drawn or hit.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    bool takesInput = true;  ///< Without it, pointers and keys pass through the whole branch.
    bool clips = false;      ///< Nothing of the branch shows outside this rectangle.

    void affect(Placed& placed) const override {
        placed.alpha *= clamp01(alpha_);
        placed.takesInput &= takesInput;
        if (clips) placed.clip = placed.visibleBox();
    }

private:
    float alpha_ = 1;
};

}  // namespace qv
