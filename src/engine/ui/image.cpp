/*
 * Draws a sprite by fitting it to the widget's rectangle and then limiting it to the filled share.
 * Limits are either a smaller box or cuts in the brush, half-planes given by a point and the
 * normal towards the side that is kept.
 */
#include "engine/ui/image.h"

namespace qv {
namespace {

Box filledPart(const Box& box, Fill style, float share) {
    switch (style) {
        // A share of 0.25 keeps the box from 0.75 of its width onwards.
        case Fill::FromRight: return {box.at({1 - share, 0}), box.max};
        case Fill::FromBottom: return {box.min, box.at({1, share})};
        case Fill::FromTop: return {box.at({0, 1 - share}), box.max};
        default: return {box.min, box.at({share, 1})};
    }
}

void cutTo(const Box& box, Brush& brush) {
    brush.cuts.insert(brush.cuts.end(), {{box.min, {1, 0}}, {box.min, {0, 1}}, {box.max, {-1, 0}}, {box.max, {0, -1}}});
}

}  // namespace

float Image::coverage() const {
    const Sprite::Shape* shape = sprite_.shape();
    const bool isSolid = shape ? shape->stroke == 0 && shape->blur == 0 : isBackdrop && fit != Fit::Contain;
    // Anything partly filled counts as covering nothing, and a gradient counts by its clearer end.
    return isSolid && fill_ == 1 ? color_.a * std::min(gradient.from.a, gradient.to.a) : 0;
}

Box Image::pictureBox(Vec2 extent) const {
    const Vec2 natural = sprite_.naturalSize();
    // Without a natural size there is no ratio to keep, and the division below would be by zero.
    if (fit == Fit::Stretch || natural.x == 0) return {Vec2(0), extent};
    const Vec2 zoom = extent / natural;
    // A 100 by 100 picture in 200 by 100 has zooms of 2 and 1: Contain keeps it at 100 by 100,
    // Cover makes it 200 by 200 and centred, so it sticks out by 50 above and below.
    const Vec2 size = natural * (fit == Fit::Contain ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y));
    return {(extent - size) / 2.f, (extent + size) / 2.f};
}

void Image::draw(Painter& painter) {
    if (fill_ == 0) return;
    const Box box = pictureBox(painter.extent());
    Brush brush{color_, gradient};
    if (fit == Fit::Cover) cutTo(painter.area(), brush);
    if (fill_ == 1) return painter.sprite(sprite_, box, brush);
    if (fillStyle == Fill::Radial) return drawRadial(painter, box, brush);

    const Box part = filledPart(box, fillStyle, fill_);
    // A shape shortens, and so keeps its round end; a picture is cut off.
    if (sprite_.shape()) return painter.sprite(sprite_, part, brush);
    cutTo(part, brush);
    painter.sprite(sprite_, box, brush);
}

void Image::drawRadial(Painter& painter, const Box& box, const Brush& brush) const {
    const auto clockwiseOf = [](float share) { return Vec2(std::cos(2 * pi * share), -std::sin(2 * pi * share)); };
    // Two cuts can only keep a wedge of up to half a turn.
    for (const float start : {0.f, 0.5f}) {
        if (fill_ <= start) break;
        Brush wedge = brush;
        wedge.cuts.push_back({box.center(), clockwiseOf(start)});
        // At a fill of 0.75 the first pass draws the right half, and the second, from 0.5 to 0.75,
        // the lower left quarter.
        wedge.cuts.push_back({box.center(), -clockwiseOf(std::min(fill_, start + 0.5f))});
        painter.sprite(sprite_, box, wedge);
    }
}

}  // namespace qv
