// What an image shows: a cheap value, which is drawn into pixels only when needed and at the size needed.
#pragma once

#include <filesystem>
#include <memory>
#include <variant>

#include "engine/render/texture.h"

namespace qv {

class Sprite {
public:
    /// A white rectangle with round corners. Lengths are in canvas units.
    struct Shape {
        float radius = 0;
        float stroke = 0;  ///< 0 fills it.
        float blur = 0;    ///< How far the edge fades, both inward and outward.

        auto operator<=>(const Shape&) const = default;
    };
    struct Drawing {
        std::string svg;
        Vec2 size{0};  ///< As the document gives it.
    };
    using DrawingPtr = std::shared_ptr<const Drawing>;

    /// A plain rectangle.
    Sprite() = default;
    /// An empty pointer shows nothing.
    Sprite(TexturePtr texture) : source_(std::move(texture)) {}

    static Sprite rounded(float radius) { return Sprite(Shape{radius}); }
    /// A circle in a square rectangle, a pill in any other.
    static Sprite circle() { return rounded(fullyRound); }
    static Sprite outline(float radius, float stroke) { return Sprite(Shape{radius, stroke}); }
    static Sprite ring(float stroke) { return outline(fullyRound, stroke); }
    /// Reaches `blur` beyond its rectangle.
    static Sprite shadow(float radius, float blur) { return Sprite(Shape{radius, 0, blur}); }
    /// A file of data/. Throws FatalError when it is missing or no picture.
    static Sprite svg(const std::filesystem::path& file);
    /// A document made by code. Throws FatalError.
    static Sprite fromSvg(std::string svg);

    /// The same picture with a border that keeps its size while the middle stretches; in the picture's own units.
    Sprite sliced(float border) const;
    float border() const { return border_; }
    /// Of a drawing or a texture; zero for a shape.
    Vec2 naturalSize() const;

    const Shape* shape() const { return std::get_if<Shape>(&source_); }
    const DrawingPtr* drawing() const { return std::get_if<DrawingPtr>(&source_); }
    const TexturePtr* texture() const { return std::get_if<TexturePtr>(&source_); }
    bool operator==(const Sprite&) const = default;

private:
    static constexpr float fullyRound = 1e4f;

    explicit Sprite(Shape shape) : source_(shape) {}

    std::variant<Shape, DrawingPtr, TexturePtr> source_{Shape{0, 0, 0}};
    float border_ = 0;
};

}  // namespace qv
