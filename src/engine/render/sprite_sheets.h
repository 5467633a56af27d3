// Turns the particles and glows in view into two meshes that face the camera: one of smoke and one of light.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace qv {

class SpriteSheets {
public:
    SpriteSheets();

    /// The list is good until the next call.
    void addVisible(DrawList& list, const Camera& camera);
    /// Adds one sprite of each kind, for warming up.
    void addSamples(DrawList& list);

private:
    void addTo(DrawList& list) const;

    Mesh smoke_, light_;
    MaterialPtr smokeMaterial_, lightMaterial_;
};

}  // namespace qv
