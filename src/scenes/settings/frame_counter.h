// The frame counter's label, for any scene that has one.
#pragma once

#include "foundation/settings/status_labels.h"
#include "scenes/kit/kit.h"

namespace qv {

/// Its corner or edge is at `position` from the same one of the parent.
inline FrameCounter& buildFrameCounter(Node& parent, Vec2 anchor, Vec2 position) {
    Label& label = kit::pin(kit::label(parent, "frameCounter"), anchor, position, {52, 14});
    label.setSize(9).setAlignment(anchor).setShadow().setAlpha(0.75f);
    return label.node().add<FrameCounter>();
}

}  // namespace qv
