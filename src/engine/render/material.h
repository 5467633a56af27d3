// How a surface looks. Materials are shared and may be changed at any time. Parts with the same mesh are drawn in one
// call even when their materials differ in `color` and `reflection`.
#pragma once

#include "engine/render/texture.h"

namespace qv {

enum class Shading {
    Lit,    ///< Matt, and the cheapest that takes light: for all scenery.
    Paint,  ///< A highlight and the mirrored sky over the colour. Also chrome, and a polished floor.
    Unlit,  ///< The colour as it is: lamps, screens, markers.
};

enum class Blend {
    Opaque,
    CutOut,    ///< Not drawn where alpha is below a half: leaves, fences.
    Alpha,     ///< See-through. Casts no shadow, unless it is glass.
    Additive,  ///< Adds light, scaled by alpha.
};

struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color{1};        ///< Multiplies the vertex colours and the texture.
    float reflection = 0;  ///< Of paint, 0..1: from satin, through gloss at a half, to polished metal.
    TexturePtr texture;
    bool twoSided = false;
    int decal = 0;  ///< 1 or more for a surface that lies on another, such as a road marking; the higher wins.
};

using MaterialPtr = std::shared_ptr<Material>;

namespace materials {

inline MaterialPtr make(Material material) {
    return std::make_shared<Material>(std::move(material));
}
inline MaterialPtr lit(Color color = Color(1)) {
    return make({.color = color});
}
inline MaterialPtr textured(TexturePtr texture, Blend blend = Blend::Opaque) {
    return make({.blend = blend, .texture = std::move(texture)});
}
inline MaterialPtr paint(Color color, float reflection = 0.5f) {
    return make({.shading = Shading::Paint, .color = color, .reflection = reflection});
}
/// The tint's alpha is how much of what lies behind it hides. Clear glass still mirrors.
inline MaterialPtr glass(Color tint) {
    return make({.shading = Shading::Paint, .blend = Blend::Alpha, .color = tint, .reflection = 0.6f});
}
inline MaterialPtr unlit(Color color = Color(1), TexturePtr texture = {}, Blend blend = Blend::Opaque) {
    return make({.shading = Shading::Unlit, .blend = blend, .color = color, .texture = std::move(texture)});
}
inline MaterialPtr additive(Color color, TexturePtr texture = {}) {
    return make({Shading::Unlit, Blend::Additive, color, 0, std::move(texture), true});
}

}  // namespace materials
}  // namespace qv
