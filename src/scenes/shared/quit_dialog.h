// The question whether to leave the game, which Escape asks on each garage's main screen.
#pragma once

#include "foundation/quit/quit_dialog.h"
#include "scenes/kit/kit.h"

namespace qv {

inline constexpr auto quitTitle = "از بازی خارج می‌شوید؟";

/// Puts the answers into `panel`, the panel of a kit dialog titled `quitTitle`, and adds the dialog's rules to `scene`.
/// Escape asks while `mainScreen` can be tapped (the caller tells it too when its navigator has the main screen up),
/// and answers "no" while the dialog is up.
QuitDialog& buildQuitDialog(Node& scene, Node& panel, Button& mainScreen);

}  // namespace qv
