// Shows a sprite in a colour, whole or filled up to a share.
#pragma once

#include "engine/ui/painter.h"

namespace qv {

/// A radial fill starts at the top and runs clockwise.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// How a picture meets a rectangle of another shape: all of it shows, or it is cut to cover the rectangle.
enum class Fit { Stretch, Contain, Cover };

class Image : public Widget {
public:
    explicit Image(Sprite sprite = {}, Color color = Color(1)) : sprite_(std::move(sprite)), color_(color) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// 0..1.
    float fill() const { return fill_; }
    void setFill(float share) { fill_ = std::isnan(share) ? 0 : clamp01(share); }

    Fill fillStyle = Fill::FromLeft;
    Fit fit = Fit::Stretch;
    Gradient gradient;
    bool blocksInput = false;  ///< Pointers stop here: for panels and shades.
    bool isBackdrop = false;   ///< Promises that the picture has no clear pixel. Shapes need no promise.

    /// The least alpha with which it covers its rectangle, corners aside.
    float coverage() const;

    void draw(Painter& painter) override;
    bool stopsPointer() const override { return blocksInput; }

private:
    Box pictureBox(Vec2 extent) const;
    void drawRadial(Painter& painter, const Box& box, const Brush& brush) const;

    Sprite sprite_;
    Color color_;
    float fill_ = 1;
};

}  // namespace qv
