/*
 * Puts a coloured message on the screen by replacing the last toast with a new one from the
 * template and writing into the first label found there.
 */
#include "legacy/menu/notification_manager.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "foundation/toast/notification_m.h"

namespace qv {
namespace {

Label* firstLabel(Node& node) {
    if (Label* label = node.get<Label>()) return label;
    // Depth first: a label deep inside the first child wins over one directly on the second.
    for (Node& child : node.children())
        if (Label* label = firstLabel(child)) return label;
    return nullptr;
}

}  // namespace

void Notification_Manager::SendNotification(const Text& _title, Color _textColor) {
    if (!Notification_Parrent) return logWarning("The legacy toast has nowhere to appear.");
    Label* label = firstLabel(replaceToast(Current_Notification, *Notification_Parrent, Notification_Prefab));
    if (!label) return logWarning("The legacy toast's template has no label.");
    label->setText(_title);
    label->setColor(_textColor);
}

}  // namespace qv
