// The plates at the top of the screen during a drive that tell its clock, its distance or its count.
#pragma once

#include "engine/ui/label.h"
#include "scenes/kit/kit.h"

namespace qv {

/// Gives the node a translucent rounded background of the panel colour.
Node& statePane(Node& node, float radius);
/// A plate with an icon at its left and a value whose digits start at the left, so that a running clock does not
/// tremble.
Label& stateReadout(Node& column, std::string name, Icon icon, Text text = {});

}  // namespace qv
