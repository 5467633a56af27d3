// The meshes of one level of detail while they are being made, one for each material. They hold the car's right half.
#pragma once

#include "art/cars/car_shape.h"
#include "art/cars/fineness.h"
#include "art/cars/skin.h"

namespace qv {

namespace carColors {
constexpr Color shade = rgb(0x08090a), plastic = rgb(0x232428), gloss = rgb(0x111317), chrome = rgb(0xe2e5ea),
                lining = rgb(0x2a2b30), darkGlass = rgb(0x1b2630);
}

struct Panels {
    explicit Panels(Fineness fineness) : fineness(fineness) {}

    /// The mesh that takes a finish at this level, set to the finish's colour unless another is given.
    MeshBuilder& in(Finish finish, std::optional<Color> color = {});
    Color colorOf(Finish finish, std::optional<Color> own) const;
    void draw(const Skin& skin, Finish finish, std::optional<Color> color = {});
    /// Joins each edge to where `move` takes it, facing the piece that the edges run round if they move inward.
    void drawWalls(const std::vector<SkinEdge>& edges, const std::function<Vec3(const SkinPoint&)>& move, Finish finish,
                   std::optional<Color> color = {});

    Fineness fineness;
    MeshBuilder paint, matt, gloss, chrome, glass, headlamps, tailLamps;
};

}  // namespace qv
