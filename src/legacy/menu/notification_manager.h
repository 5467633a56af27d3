// The older garage's toast: one message at a time, in a colour that the caller chooses. It plays no sound and keeps no
// time of its own; its template decides how long it stays.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/text.h"

namespace qv {

class Notification_Manager : public Component {
public:
    Template Notification_Prefab;  ///< Has a label somewhere in it; the first one found takes the text.
    Ref<Node> Notification_Parrent;
    Ref<Node> Current_Notification;

    // Successes are green, refusals and warnings yellow.
    Color Green = rgb(0x5fd38d), Blue = rgb(0x5aa9f0), Red = rgb(0xf0605a), Yellow = rgb(0xf5c542);

    /// Replaces the toast on the screen.
    void SendNotification(const Text& _title, Color _textColor);
    void succeed(const Text& title) { SendNotification(title, Green); }
    void warn(const Text& title) { SendNotification(title, Yellow); }
};

}  // namespace qv
