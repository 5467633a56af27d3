/*
 * Fills a dialog's panel with its two answers and ties them to a QuitDialog component, which also
 * gets the panel's root and the main screen's button.
 */
#include "scenes/shared/quit_dialog.h"

namespace qv {

QuitDialog& buildQuitDialog(Node& scene, Node& panel, Button& mainScreen) {
    auto& dialog = scene.add<QuitDialog>();
    dialog.Dialog = kit::partsOfDialog(panel).root;
    dialog.MainScreen_Btn = mainScreen;
    Node& buttons = kit::buttonRow(panel, {
                                              {"yes", icons::exit, "خروج", [&dialog] { dialog.Quit(); }, kit::Primary},
                                              {"no", icons::close, "انصراف", [&dialog] { dialog.Close(); }},
                                          });
    // Escape works the "no" button itself, so key and tap both end in Close().
    buttons.find("no")->get<Button>()->bindKey(Key::Escape);
    return dialog;
}

}  // namespace qv
