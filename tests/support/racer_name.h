// Whether a name that a player chose reads as the garage and the drives mean it to.
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/label.h"

namespace qv::test {

/// Cut short rather than shrunk out of reading, as a racer's name is in a drive.
inline void expectReadablyCutShort(const Label& name) {
    const TextBlock& shown = name.block(name.rect().extent());
    EXPECT_GE(shown.size, 0.85f * name.style().size);
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_EQ(shown.lines.front().visual.back(), U'\u2026');
}

}  // namespace qv::test
