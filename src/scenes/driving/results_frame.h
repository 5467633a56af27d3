// What the results screens of races and of parking levels share: the ribbons, the title, the cup, an empty panel and
// the buttons. The animation manager moves them to their places.
#pragma once

#include "driving/hub/results_look.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "scenes/driving/medal_art.h"

namespace qv {

struct ResultsFrame {
    Node& root;   ///< Hidden.
    Node& stage;  ///< 800 x 450, in the middle of any screen.
    Group &shade, &glow;
    Rect &rightRibbon, &cup;
    Node& panel;
    Button &garage, &restart, &next;
    Label& restartTires;
};

/// Fills in `decor`, and sends the buttons to `command`.
ResultsFrame buildResultsFrame(Node& canvas, std::string name, ResultsDecor& decor,
                               std::function<void(ResultsCommand)> command);

/// `emblem` is the picture that stands on the ribbon: "cup" or "flags".
ResultsLook resultsLook(Text title, std::string_view emblem, const Metal& metal);

/// A tile for the panel, with a faint caption at its right. Returns the row that its content goes into.
Node& resultsTile(Node& parent, std::string name, Text caption);

}  // namespace qv
