// Which canvas lies over which.
#pragma once

namespace qv::canvasOrder {

/// Name tags lie between this and the scene, the nearest on top.
constexpr int farSigns = -10000;
constexpr int scene = 0, settings = 10, rewards = 15, toast = 20, loading = 30, notice = 40;
constexpr int lobby = 5, boxOpening = 12, advertLoading = 18, advert = 25;

}  // namespace qv::canvasOrder
