// The look of the toast.
#pragma once

#include "foundation/toast/notification_m.h"
#include "legacy/menu/notification_manager.h"

namespace qv {

/// Canvas units from the top of the screen down to the lowest that a toast's edge reaches: before it rises it dips
/// by a quarter of its height.
inline constexpr float toastBandDepth = 108;

Template toastTemplate();
/// Gives a scene its toasts, on a canvas of their own.
Notification_M& buildToasts(Node& scene);
/// The coloured toast of the older scenes, on a canvas of their own.
Notification_Manager& buildLegacyToasts(Node& scene);
/// For a dialog that refuses with a toast while it is open: its panel is lowered from the middle as far as its title
/// needs to stand below the toasts.
void placeBelowToasts(Node& panel);

}  // namespace qv
