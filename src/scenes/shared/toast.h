// The look of the toast.
#pragma once

#include "foundation/toast/notification_m.h"
#include "legacy/menu/notification_manager.h"

namespace qv {

/// Canvas units from the top of the screen down to the lowest that a toast's edge reaches: it overshoots as it pops
/// up, and dips before it rises.
inline constexpr float toastBandDepth = 104;

Template toastTemplate();
/// Gives a scene its toasts, on a canvas of their own.
Notification_M& buildToasts(Node& scene);
/// The coloured toast of the older scenes, on a canvas of their own.
Notification_Manager& buildLegacyToasts(Node& scene);
/// Centres a dialog's panel in the room below the toasts, for a dialog that opens together with one.
void placeBelowToasts(Node& panel);

}  // namespace qv
