// The toast: one short message at a time, which pops up and leaves by itself.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace qv {

/// There is one toast on the screen at a time: this destroys the one in `current`, if any, and puts a new one made
/// from `prefab` under `parent` in its place.
Node& replaceToast(Ref<Node>& current, Node& parent, const Template& prefab);
/// The same for a template with a Notification_Input, which then shows `title`.
void showToast(Ref<Node>& current, Node& parent, const Template& prefab, const Text& title);

/// On the toast's template.
class Notification_Input : public Component {
public:
    Ref<Label> Title_Txt;

private:
    void onStart() override;

    Tween NSequence;
};

class Notification_M : public Component {
public:
    Template Notification_Prefab;
    Ref<Node> AllNotification_Parrent;
    Ref<Node> Current_Notification;

    /// Replaces the toast on the screen. The caller plays the sound.
    void Set_Notification(const Text& title);
};

}  // namespace qv
