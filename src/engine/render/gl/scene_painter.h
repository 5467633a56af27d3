// Draws what a camera sees, or a studio picture: shadows, solids, sky, then what is see-through.
#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/batch_painter.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_sheets.h"

namespace qv::gl {

class ScenePainter {
public:
    explicit ScenePainter(FrameStats& stats) : batches_(stats) {}

    /// While rehearsing, every model of the world is drawn, seen or not, to no purpose but preparing the driver.
    void setRehearsing(bool rehearsing) { rehearsing_ = rehearsing; }

    /// Comes before `draw` for the main camera, and leaves the shadow map bound.
    void castShadows(const Camera& camera);
    /// These draw into the bound framebuffer; upside down for a render target, whose first row is its top.
    void draw(const Camera& camera);
    void draw(const Picture& picture);

private:
    /// What is made from an atmosphere, kept until it changes.
    struct Backdrop {
        explicit Backdrop(const Atmosphere& atmosphere);

        Atmosphere atmosphere;
        Mesh sky;
        Texture reflections;
    };

    void gather(DrawList& list, const Mat4& worldToClip, Layers layers) const;
    void paint(DrawList list, const Backdrop& backdrop, std::optional<Color> background, const PassOptions& pass);

    BatchPainter batches_;
    SpriteSheets sprites_;
    std::optional<Backdrop> backdrop_, studio_;
    std::optional<ShadowMap> shadowMap_;
    Mat4 worldToSun_{1};
    float shadowWidth_ = 0;  ///< Metres.
    bool rehearsing_ = false;
};

}  // namespace qv::gl
