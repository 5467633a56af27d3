// The panel that plays the player's own music, for the driving scenes of both generations.
#pragma once

#include "engine/core/node.h"

namespace qv {

class FilePicker;
class MusicPlayerX;

struct MusicPlayerParts {
    MusicPlayerX& player;
    FilePicker& picker;
    Node& menu;   ///< Hidden; it fills `parent`.
    Node& panel;  ///< At the top of `menu`.
};

/// Its rules go under `scene`, its panel in `parent` and the dialog in which a song is chosen on `canvas`.
MusicPlayerParts buildMusicPlayerPanel(Node& scene, Node& parent, Node& canvas);

}  // namespace qv
