// Paints flat shapes into one rectangle of a picture. Coordinates are pixels from that rectangle's top left corner.
#pragma once

#include "art/scenery/shapes.h"
#include "engine/render/pixmap.h"

namespace qv::town {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    Area grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

class Brush {
public:
    Brush(Pixmap& picture, Area area) : picture_(picture), area_(area) {}

    Area whole() const { return {0, 0, area_.width, area_.height}; }
    Brush within(Area part) const { return {picture_, {area_.x + part.x, area_.y + part.y, part.width, part.height}}; }

    void fill(Area area, Color color) { fade(area, color, color); }
    void fade(Area area, Color top, Color bottom);
    void disc(Vec2 centre, float radius, Color color);
    /// A doorway with a pointed top.
    void arch(Area area, Color top, Color bottom);
    /// Bricks or slabs in a running bond, each a slightly different shade.
    void masonry(Area area, IVec2 block, Color color, float jointShade);
    /// Glazed tiles: a lattice of stars `period` pixels apart.
    void stars(Area area, int period, Color ground, Color star, Color heart);
    /// Bars that slant by `slope` pixels for each row, mirrored about the middle row.
    void chevrons(Area area, int period, float slope, Color first, Color second);
    /// Persian in logical order, as large as fits and centred.
    void text(Area area, std::string_view words, Color color);

private:
    void blend(int x, int y, Color color);
    void each(Area area, const auto& colorAt);

    Pixmap& picture_;
    Area area_;
};

}  // namespace qv::town
