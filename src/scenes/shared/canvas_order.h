// Which canvas lies over which.
#pragma once

namespace qv::canvasOrder {

constexpr int scene = 0, settings = 10, rewards = 15, toast = 20, loading = 30, notice = 40;

}  // namespace qv::canvasOrder
