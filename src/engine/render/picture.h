// Studio pictures of models, for lists and cards.
#pragma once

#include "engine/render/model.h"

namespace qv {

struct PictureOptions {
    IVec2 size{384, 216};            ///< Pixels.
    Vec3 seenFrom{0.8f, 0.3f, 1.f};  ///< From the subject toward the camera, in the subject's space.
    float fieldOfView = 22;          ///< Degrees.
};

/// A picture of the models on and below `subject` as they are now, filling the frame, on a transparent background.
/// The subject itself may be hidden and may be destroyed straight away; what is hidden below it is left out. Nothing is
/// drawn until the overlay first shows the picture.
TexturePtr pictureOf(const Node& subject, const PictureOptions& options = {});
/// The same for a subject that is made for the purpose, and whose components never wake.
TexturePtr pictureOf(const Template& subject, const PictureOptions& options = {});

/// What pictureOf makes, as the renderer sees it.
struct Picture : RenderTarget {
    struct Piece {
        MeshPtr mesh;
        Material material;
        Mat4 placement;
    };

    using RenderTarget::RenderTarget;

    std::vector<Piece> pieces;
    Mat4 view{1}, projection{1};
};

}  // namespace qv
