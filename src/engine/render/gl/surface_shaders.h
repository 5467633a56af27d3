// The shaders of the 3D scene: one source, specialised for each kind of surface so that none pays for another's work.
#pragma once

#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace qv::gl {

/// What all surfaces of a pass share, laid out as the shaders' block `View`. Lights are linear.
struct ViewUniforms {
    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Vec4 eye{0};
    Vec4 toSun{0};
    Vec4 sunLight{0}, skyLight{0}, groundLight{0};
    Color hazeColor{0};
    Vec4 hazePlane{0};    ///< Its product with a point is 0 where the haze starts and 1 where it hides all.
    Vec4 shadowTexel{0};  ///< x: in metres; y: as a share of the map.
};

enum TextureUnit { surfaceUnit, shadowUnit, reflectionUnit };

struct ShaderKind {
    enum class Role { Surface, Sky, Caster };

    Role role = Role::Surface;
    Shading shading = Shading::Unlit;
    Blend blend = Blend::Opaque;
    bool textured = false;
    int shadowTaps = 0;  ///< 0, 1 or 4.

    auto operator<=>(const ShaderKind&) const = default;
};

class SurfaceShaders {
public:
    /// Compiles it the first time.
    void use(const ShaderKind& kind);

private:
    std::map<ShaderKind, Program> programs_;
};

}  // namespace qv::gl
