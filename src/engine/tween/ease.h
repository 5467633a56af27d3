// Easing curves: how a tween's progress runs against its time.
#pragma once

namespace qv {

/// "Back" pulls back before it sets off (in) or overshoots before it settles (out).
enum class Ease { Linear, OutQuad, InOutQuad, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, OutQuart };

constexpr Ease defaultEase = Ease::OutQuad;

/// The progress at a share `t` (0..1) of the time: exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);

}  // namespace qv
