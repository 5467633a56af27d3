/*
 * Sorts the parts of a car into meshes by finish and level of detail. `in()` picks the mesh and
 * sets its colour, and the two drawing methods go through it, so the choice of material is made in
 * one place. Vertex colours multiply the material's colour: white takes the paint as it is, and
 * the grey of a seam gives a darker shade of it.
 */
#include "art/cars/panels.h"

#include "art/cars/car_parts.h"

namespace qv {
namespace {

Color usualColor(Finish finish, Fineness fineness) {
    // Down to this level the lamps have meshes of their own, left white for their materials to
    // colour. Coarser levels put them into `matt`, where the vertices must carry the lamp's
    // colour.
    const bool tintedByMaterial = fineness <= Fineness::Near;
    switch (finish) {
        case Finish::Paint: return Color(1);
        case Finish::Black: return carColors::plastic;
        case Finish::Gloss: return carColors::gloss;
        case Finish::Chrome: return carColors::chrome;
        case Finish::Grille: return carColors::shade;
        case Finish::Seam: return rgb(0x505050);
        case Finish::Headlamp: return tintedByMaterial ? Color(1) : frontLightColors[0];
        case Finish::TailLamp: return tintedByMaterial ? Color(1) : rearLightColors[0];
        case Finish::Indicator: return rgb(0xffa020);
        case Finish::ReverseLamp:
        case Finish::FogLamp: return rgb(0xf0f4f8);
    }
    return Color(1);
}

}  // namespace

Color Panels::colorOf(Finish finish, std::optional<Color> own) const {
    return own.value_or(usualColor(finish, fineness));
}

// The coarser the level, the fewer materials it has, and so the fewer draw calls.
MeshBuilder& Panels::in(Finish finish, std::optional<Color> color) {
    const auto choose = [&]() -> MeshBuilder& {
        if (finish == Finish::Paint || finish == Finish::Seam) return paint;
        // Black stays black under any paint, and shines with it.
        if (finish == Finish::Gloss && !color && fineness != Fineness::CloseUp) return paint;
        if (fineness >= Fineness::Mid) return matt;
        if (finish == Finish::Headlamp) return headlamps;
        if (finish == Finish::TailLamp) return tailLamps;
        // Just the two finest levels get this far. `Near` has no gloss or chrome mesh, so chrome,
        // indicators and gloss with a colour of its own end up in `matt`.
        if (fineness == Fineness::Near || finish == Finish::Black || finish == Finish::Grille) return matt;
        return finish == Finish::Chrome ? chrome : gloss;
    };
    return choose().color(colorOf(finish, color));
}

void Panels::draw(const Skin& skin, Finish finish, std::optional<Color> color) {
    // The colour is passed again because a skin writes its vertices straight into the geometry,
    // past the colour that `in()` has set.
    skin.drawInto(in(finish, color), colorOf(finish, color));
}

void Panels::drawWalls(const std::vector<SkinEdge>& edges, const std::function<Vec3(const SkinPoint&)>& move,
                       Finish finish, std::optional<Color> color) {
    MeshBuilder& mesh = in(finish, color);
    for (const auto& [a, b] : edges) mesh.quad(a.position, b.position, move(b), move(a));
}

}  // namespace qv
