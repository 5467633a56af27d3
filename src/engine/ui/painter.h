// What a widget draws with. It takes the widget's own space, and adds triangles to the overlay.
#pragma once

#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace qv {

/// Multiplies a colour: from the top to the bottom, or from left to right.
struct Gradient {
    Color from{1}, to{1};
    bool horizontal = false;
};

/// Keeps the points p for which dot(normal, p - point) is not negative.
struct Cut {
    Vec2 point{0}, normal{0};
};

struct Brush {
    Color color{1};
    Gradient gradient;
    std::vector<Cut> cuts;
};

class Painter {
public:
    Painter(Overlay& overlay, Atlas& atlas, const Placed& placed);

    Vec2 extent() const { return placed_.extent; }
    Box area() const { return {Vec2(0), placed_.extent}; }
    /// Nothing more is drawn outside `box`.
    void clipTo(const Box& box) { placed_.clip = placed_.clip.overlap(box.bounds(placed_.toScreen)); }

    void sprite(const Sprite& sprite, const Box& box, const Brush& brush);
    /// At any angle, with smooth edges and round ends.
    void line(Vec2 from, Vec2 to, float width, const Brush& brush);
    /// One line of shaped text; `start` is the middle of its left end.
    void text(std::u32string_view visual, Font font, float size, Vec2 start, Color color);

private:
    struct Corner {
        Vec2 position, uv;
    };

    Vec2 snapped(Vec2 point) const;
    void shape(const Sprite::Shape& shape, const Box& box, const Brush& brush);
    /// `border` is in the widget's units and `borderShare` in shares of the picture.
    void slices(const Region& region, const Box& box, Vec2 border, Vec2 borderShare, const Brush& brush, bool hollow);
    void quad(const TexturePtr& texture, const Box& box, const Box& uv, const Brush& brush);
    void cutPolygon(const TexturePtr& texture, std::span<const Corner> corners, const Brush& brush);
    void polygon(const TexturePtr& texture, std::span<const Corner> corners, const Brush& brush);
    OverlayBatch& batchFor(const TexturePtr& texture);

    Overlay& overlay_;
    Atlas& atlas_;
    Placed placed_;
    float density_;  ///< Pixels that a unit is drawn with.
    bool isPixelExact_;
    Box gradientBox_;
};

}  // namespace qv
