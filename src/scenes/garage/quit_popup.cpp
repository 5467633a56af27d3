/*
 * Builds the quit dialog on the garage's popup layer and connects it to the navigator's
 * animations.
 */
#include "scenes/garage/hub_screens.h"
#include "scenes/shared/quit_dialog.h"

namespace qv {

void buildQuitPopup(GarageLayout& garage) {
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& panel = kit::dialog(garage.popupLayer, "quit", quitTitle, 320);
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    navigator.Quit_PopUp = parts.root;
    navigator.Quit_BgBlack = parts.shade;
    navigator.Quit_BG = parts.panel;
    QuitDialog& dialog = buildQuitDialog(garage.scene, panel, *garage.entries.start);
    // Checked at the time of the call, not while building, since the current menu changes as the
    // player moves about.
    dialog.IsMainScreenUp = [&navigator] { return navigator.CurrentMenuID == menus::general; };
    dialog.Open_Anim = [&navigator] { navigator.QuitPopup_AnimOpen(); };
    dialog.Close_Anim = [&navigator] { navigator.QuitPopup_AnimClose(); };
    parts.root.hide();
}

}  // namespace qv
