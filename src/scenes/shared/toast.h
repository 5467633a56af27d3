// The look of the toast.
#pragma once

#include "foundation/toast/notification_m.h"

namespace qv {

Template toastTemplate();
/// Gives a scene its toasts, on a canvas of their own.
Notification_M& buildToasts(Node& scene);

}  // namespace qv
