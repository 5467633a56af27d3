/*
 * Plays each toast once and then removes it. Set_Notification passes its reference through
 * showToast to replaceToast, which swaps the node; the new toast's onStart runs the animation,
 * whose last step destroys the node.
 */
#include "foundation/toast/notification_m.h"

namespace qv {

void Notification_Input::onStart() {
    Rect& toast = rectOf(node());
    toast.setScale(0);
    NSequence = sequence(*this)
                    .then(tween(toast).scale(1, 0.35s).ease(Ease::OutBack))
                    .with(tween(toast).move({0, 50}, 0.5s).ease(Ease::InOutBack).delay(2s))
                    .pause(2s)
                    .then(tween(toast).scale(0, 0.35s).ease(Ease::InBack))
                    .onDone([this] { node().destroy(); })
                    .unscaled();  // Menus that stop the game refuse through toasts too.
}

Node& replaceToast(Ref<Node>& current, Node& parent, const Template& prefab) {
    // The rule of one toast holds per reference: callers that pass different `current` references
    // do not clear each other's toasts.
    if (current) current->destroy();
    Node& toast = parent.spawn(prefab);
    current = toast;
    return toast;
}

void showToast(Ref<Node>& current, Node& parent, const Template& prefab, const Text& title) {
    replaceToast(current, parent, prefab).get<Notification_Input>()->Title_Txt->setText(title);
}

void Notification_M::Set_Notification(const Text& title) {
    showToast(Current_Notification, *AllNotification_Parrent, Notification_Prefab, title);
}

}  // namespace qv
