// The look of the toast.
#pragma once

#include "foundation/toast/notification_m.h"
#include "legacy/menu/notification_manager.h"

namespace qv {

Template toastTemplate();
/// Gives a scene its toasts, on a canvas of their own.
Notification_M& buildToasts(Node& scene);
/// The coloured toast of the older scenes, on a canvas of their own.
Notification_Manager& buildLegacyToasts(Node& scene);

}  // namespace qv
