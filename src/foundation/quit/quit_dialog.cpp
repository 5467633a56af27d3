#include "foundation/quit/quit_dialog.h"

#include "engine/core/world.h"
#include "engine/ui/focus.h"
#include "engine/ui/ui.h"
#include "foundation/audio/audio_manager.h"

namespace qv {

void QuitDialog::onStart() {
    ui().unanswered.connect(*this, [this](Key key) {
        if (key == Key::Escape) Ask();
    });
}

void QuitDialog::Ask() {
    if (Dialog->isShown() || !IsMainScreenUp() || !MainScreen_Btn || !isReachable(Screen(), *MainScreen_Btn)) return;
    Open_Anim();
    playSfx(sfx::buttonClick);
}

void QuitDialog::Close() {
    Close_Anim();
    playSfx(sfx::buttonClickBack);
}

void QuitDialog::Quit() {
    Close_Anim();
    world().requestQuit();
}

}  // namespace qv
