// The colours and measures of every screen. A canvas has a palette, and all that is built below it takes that one.
#pragma once

#include "engine/core/node.h"

namespace qv::kit {

struct Palette {
    Color backdrop;  ///< Of a screen with no scene behind it.
    Color shade;     ///< Over the scene, behind a dialog.
    Color panel;
    Color raised;  ///< Cards and plain buttons.
    Color sunken;  ///< Tracks and fields.
    Color edge;    ///< The hairline round panels and buttons.
    Color text, faintText;
    Color accent;     ///< The main action.
    Color selection;  ///< What is chosen or switched on.
    Color ink;        ///< Text on the accent and on the selection.
    Color gold = rgb(0xffcf4a);
    Color good = rgb(0x5bdc82);
    Color bad = rgb(0xf0524f);
};

inline constexpr Palette mainPalette{
    .backdrop = rgb(0x0d131d),
    .shade = rgb(0x05080d, 0.68f),
    .panel = rgb(0x141c29, 0.92f),
    .raised = rgb(0x2b384d, 0.96f),
    .sunken = rgb(0x060a11, 0.7f),
    .edge = rgb(0xcfe3ff, 0.13f),
    .text = rgb(0xf5f7fa),
    .faintText = rgb(0x9fadc2),
    .accent = rgb(0xffa42e),
    .selection = rgb(0x2fdcc9),
    .ink = rgb(0x14161c),
};

inline constexpr Palette legacyPalette{
    .backdrop = rgb(0x150f1f),
    .shade = rgb(0x0a0610, 0.68f),
    .panel = rgb(0x201730, 0.92f),
    .raised = rgb(0x40305c, 0.96f),
    .sunken = rgb(0x0b0713, 0.7f),
    .edge = rgb(0xf0dcff, 0.14f),
    .text = rgb(0xfaf6fd),
    .faintText = rgb(0xb8a8cf),
    .accent = rgb(0xff7d7a),
    .selection = rgb(0x7cc4ff),
    .ink = rgb(0x1a1022),
};

/// Gives its palette to its node and all below it.
struct Themed : Component {
    explicit Themed(const Palette& palette) : palette(palette) {}
    Palette palette;
};

inline const Palette& paletteOf(const Node& node) {
    const Themed* themed = node.findAbove<Themed>();
    return themed ? themed->palette : mainPalette;
}

// In canvas units.
constexpr float titleSize = 22, bodySize = 15, smallSize = 12;
constexpr float panelRadius = 14, controlRadius = 10;
constexpr float controlHeight = 40;
constexpr float gap = 8, margin = 16;

}  // namespace qv::kit
