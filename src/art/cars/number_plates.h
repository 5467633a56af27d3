// The number plates of one car, front and rear, which always look alike.
#pragma once

#include <span>

#include "engine/render/model.h"

namespace qv {

/// From left to right on the plate, in logical order. Latin digits are drawn as Persian ones.
struct PlateTexts {
    std::string twoDigits, letter, threeDigits, city;

    auto operator<=>(const PlateTexts&) const = default;
};

struct PlateStyle {
    TexturePtr texture;  ///< The plate without its characters; also its icon.
    Color textColor{0, 0, 0, 1};
};

/// Six; the first is the default.
const std::vector<PlateStyle>& plateStyles();

class NumberPlates : public Component {
public:
    static constexpr Vec2 size{0.5f, 0.125f};  ///< Metres.

    /// Puts a plate below each of the mounts, facing along the mount's forward axis.
    NumberPlates(std::span<Node* const> mounts, const PlateTexts& texts);

    /// Shows the default body, or with a texture the custom one. The characters keep their colour.
    void setBody(const TexturePtr& custom);
    void setTextColor(Color color) { lettering_->color = color; }
    void setTexts(const PlateTexts& texts);

    bool hasCustomBody() const { return body_->texture != plateStyles().front().texture; }
    Color textColor() const { return lettering_->color; }
    const PlateTexts& texts() const { return texts_; }

private:
    MaterialPtr body_, lettering_;
    PlateTexts texts_;
};

}  // namespace qv
