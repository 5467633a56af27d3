// The question that Escape asks on a garage's main screen, where a phone's back button would leave the game. Its "yes"
// quits just as closing the window does: whatever holds a quit still holds it, and the saved keys are committed.
#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace qv {

class QuitDialog : public Component {
public:
    Ref<Node> Dialog;
    /// A control of the main screen. Escape asks only while it can be tapped, so never over a dialog.
    Ref<Control> MainScreen_Btn;
    /// The navigator's word that the main screen is on show, and not on its way out to another menu.
    std::function<bool()> IsMainScreenUp;
    /// The garage's own tweens for the dialog; they show it and, at the end of the closing one, hide it.
    std::function<void()> Open_Anim, Close_Anim;

    /// Opens the dialog, when the main screen is what the player sees.
    void Ask();
    void Close();
    void Quit();

private:
    void onStart() override;
};

}  // namespace qv
