// The frame counter's label, for any scene that has one.
#pragma once

#include "foundation/settings/status_labels.h"
#include "scenes/kit/kit.h"

namespace qv {

/// In the margin that every screen leaves along its bottom.
inline FrameCounter& buildFrameCounter(Node& canvas) {
    Label& label = kit::pin(kit::label(canvas, "frameCounter"), anchor::bottomLeft, {14, 0}, {60, 14});
    label.setSize(9).setBold().setAlignment(anchor::left).setShadow();
    return label.node().add<FrameCounter>();
}

}  // namespace qv
