// Looks along its node's forward axis, and draws to the screen or into a texture.
#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/render/layers.h"
#include "engine/render/texture.h"

namespace qv {

class Camera : public Listed<Camera> {
public:
    /// The one that draws the screen: of the live cameras without a target, the last to wake. Null if there is none.
    static Camera* main();

    /// Of the target, or else of the screen.
    IVec2 pixelSize() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    /// Pixels from the bottom left corner, which may lie outside the picture; nothing for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;

    float fieldOfView = 60;  ///< Degrees, from bottom to top.
    /// Width over height. A narrower picture sees more above and below, instead of less at its sides.
    float leastAspect = 0;
    Vec2 shift{0};  ///< Moves what is straight ahead off the middle of the picture, in shares of the field of view.
    float orthoHeight = 0;   ///< Metres from bottom to top. Above 0, the view has no perspective, sky or haze.
    float nearLimit = 0.3f;  ///< Metres.
    float farLimit = 600;    ///< Metres.
    Layers layers = mainLayer;
    bool mirrored = false;            ///< Swaps left and right.
    std::optional<Color> background;  ///< In place of the sky. In a target it may be transparent.

    /// Drawn, without shadows, only in frames whose overlay shows it.
    std::shared_ptr<RenderTarget> target;
    int redrawEvery = 1;  ///< Frames between two drawings of the target; 0 draws it once.
};

}  // namespace qv
