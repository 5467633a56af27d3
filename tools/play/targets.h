// Finds what a script names: a node's path, or any end of one that only a single node has.
#pragma once

#include <string>

#include "engine/ui/inspection.h"

namespace qv::play {

/// Null when no live node matches. Several are a Failure.
Node* findTarget(const std::string& target);
/// The elements that can be seen on and below the target, back to front.
std::vector<VisibleElement> visibleParts(const std::string& target);
/// Where a tap reaches the target. A Failure when it is hidden, covered or switched off.
Vec2 pointToTap(const std::string& target);
/// Where a drag on the target can start.
Vec2 pointToDrag(const std::string& target);

}  // namespace qv::play
