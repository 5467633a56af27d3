// What the circuits of both drives put up for a race, and what their opponents are painted in.
#pragma once

#include "engine/core/node.h"
#include "engine/render/material.h"

namespace qv {

constexpr float gateHeight = 5.2f;  ///< Metres.

/// Two posts of light across a road `width` metres wide, and between them a veil that thins out upward.
void buildGate(Node& gate, float width, Color color);

/// Each a colour of its own.
std::vector<Material> opponentPaints();

}  // namespace qv
