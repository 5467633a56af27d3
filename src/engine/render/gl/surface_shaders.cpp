/*
 * Keeps one GLSL source for all 3D surfaces and compiles a variant of it for each ShaderKind that
 * is asked for. definesFor() turns the kind into preprocessor switches, which go in front of the
 * shared text, and use() caches the linked program in programs_ and makes it current. The rest of
 * the input comes from vertex and instance attributes, the three texture units and the block
 * `View`. That block is left at GL's default binding point 0, so its uniform buffer has to be
 * bound there.
 */
#include "engine/render/gl/surface_shaders.h"

#include <fmt/format.h>

#include "engine/render/sky.h"

namespace qv::gl {
namespace {

// The block must match ViewUniforms member for member. It holds only mat4 and vec4, which std140
// packs without gaps: 2 * 64 + 8 * 16 = 256 bytes. A vec3 would be aligned to 16 bytes and could
// break the match. In ambient(), a normal pointing up takes the sky's light, one pointing down the
// ground's, and a level one half of each.
constexpr const char* shared = R"(
layout(std140) uniform View {
    mat4 worldToClip, worldToShadow;
    vec4 eye, toSun, sunLight, skyLight, groundLight, hazeColor, hazePlane, shadowTexel;
};

// Inputs that a variant does not read cost it nothing.
PASSED vec4 color;
PASSED vec3 shadeColor;
PASSED vec2 uv;
PASSED float haze;
PASSED vec3 shadowPoint;
PASSED vec3 normal;
PASSED vec3 fromEye;
flat PASSED float gloss;

vec3 ambient(vec3 n) { return mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5); }
)";

// Matt surfaces are lit here. Raising the light to 1 / 2.2 and multiplying the screen colour by it is the same as
// lighting the linear colour, and leaves no gamma work for each pixel.
constexpr const char* vertex = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in float instanceReflection;

void main() {
    vec4 point = vec4(vec4(vertexPosition, 1) * rows, 1);
    gl_Position = worldToClip * point;
    color = vertexColor * instanceColor;
    uv = vertexUv;
    haze = dot(hazePlane, point);
#if SKY
    gl_Position = (worldToClip * vec4(vertexPosition, 0)).xyww;
#elif LIT || PAINT
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 n = normalize(vec4(vertexNormal / max(squaredScale, 1e-12), 0) * rows);
    shadowPoint = (worldToShadow * (point + vec4(n * shadowTexel.x * 1.2, 0))).xyz;
    normal = n;
    fromEye = point.xyz - eye.xyz;
    gloss = instanceReflection;
#endif
#if LIT
    shadeColor = color.rgb * pow(ambient(n), vec3(1.0 / 2.2));
    color.rgb *= pow(ambient(n) + sunLight.rgb * max(dot(n, toSun.xyz), 0.0), vec3(1.0 / 2.2));
#endif
}
)";

// GLSL ES has no default precision for sampler2DShadow, hence the explicit highp. In sunShare()
// the fade starts about 0.42 from the map's centre and reaches full light at 0.5, since 0.25 * 14
// - 2.5 = 1, so the map's edge shows no line. In paint(), an upward reflection reads the middle of
// `surroundings` and a downward one its rim; the 0.001 avoids dividing by zero straight down.
// Shine also raises alpha: tint 0.2 with shine 0.5 gives 0.6, so clear glass still mirrors.
// Additive colour leaves with alpha 0, which in premultiplied blending adds light without
// covering.
constexpr const char* fragment = R"(
uniform sampler2D surface;
uniform highp sampler2DShadow shadowMap;
uniform sampler2D surroundings;
out vec4 result;

float sunShare() {
#if SHADOW_TAPS == 0
    return 1.0;
#else
#if SHADOW_TAPS == 1
    float open = texture(shadowMap, shadowPoint);
#else
    vec3 step = vec3(0.9, 0.35, 0) * shadowTexel.y, across = vec3(-step.y, step.x, 0);
    float open = 0.25 * (texture(shadowMap, shadowPoint + step) + texture(shadowMap, shadowPoint - step) +
                         texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across));
#endif
    // Shadows fade out toward the rim of the map.
    vec2 offset = shadowPoint.xy - 0.5;
    return min(open + max(dot(offset, offset) * 14.0 - 2.5, 0.0), 1.0);
#endif
}

// A coloured base under a clear coat. A square root stands in for the gamma curve.
vec4 paint(vec4 tint) {
    vec3 n = normalize(gl_FrontFacing ? normal : -normal), ray = normalize(fromEye);
    float facing = clamp(-dot(n, ray), 0.0, 1.0), grazing = (1.0 - facing) * (1.0 - facing);
    vec3 bounce = reflect(ray, n);
    vec3 mirrored = texture(surroundings, 0.5 + bounce.xz * inversesqrt(8.001 + 8.0 * bounce.y)).rgb;
    mirrored *= mirrored * REFLECTION_RANGE;

    float sunward = max(dot(n, toSun.xyz), 0.0), offSun = 1.0 - dot(bounce, toSun.xyz);
    vec3 sun = sunLight.rgb * sunShare();
    vec3 glint = sun * min(sunward * 6.0, 1.0);
    float sheen = 1.0 / (1.0 + offSun * 9.0), spark = 1.0 / (1.0 + offSun * mix(40.0, 420.0, gloss));

    float metal = gloss * (0.5 + 0.35 * gloss);
    vec3 light = (ambient(n) + sun * sunward) * mix(1.0, 0.55 + 0.5 * facing, min(gloss * 2.0, 1.0));
    light = mix(light, mirrored * 0.7 + ambient(n) * 0.4 + sun * (sunward * 0.25), metal) + glint * (sheen * sheen * (0.25 + gloss));

    float coat = mix(0.008, 0.1, gloss) + grazing * grazing * mix(0.08, 0.6, gloss);
    // The shine is added after the gamma curve, where its faint parts do not turn a deep colour milky.
    vec3 shine = mirrored * coat * 2.0 + glint * (spark * spark * (0.15 + 8.0 * gloss));
    shine *= inversesqrt(1.0 + shine * shine);
    vec3 base = tint.rgb * sqrt(light * (1.0 - coat));
#if ALPHA
    return vec4(mix(base * tint.a, vec3(1), shine), mix(tint.a, 1.0, shine.g));
#else
    return vec4(mix(base, vec3(1), shine), tint.a);
#endif
}

// What is see-through leaves here premultiplied by its alpha.
void main() {
    vec4 c = color;
#if LIT && SHADOW_TAPS > 0
    c.rgb = mix(shadeColor, c.rgb, sunShare());
#endif
#if TEXTURED
    // The bias keeps a road's markings sharp at a glancing angle.
    c *= texture(surface, uv, -0.8);
#endif
#if CUT_OUT
    if (c.a < 0.5) discard;
#endif
#if PAINT
    c = paint(c);
#elif ALPHA
    c.rgb *= c.a;
#endif

    float clear = clamp(1.0 - haze, 0.0, 1.0);
    clear *= clear * 0.5 + 0.5;
#if CASTER
    result = vec4(1);
#elif SKY
    result = vec4(c.rgb, 1);
#elif ADDITIVE
    result = vec4(c.rgb * (c.a * clear), 0);
#elif ALPHA
    result = vec4(mix(hazeColor.rgb * c.a, c.rgb, clear), c.a);
#else
    result = vec4(mix(hazeColor.rgb, c.rgb, clear), 1);
#endif
}
)";

// Every switch is written out, even when it is 0, because GLSL ES does not accept an undefined
// name in #if. A textured, lit, cut-out surface with one tap gets 1 for LIT, CUT_OUT, TEXTURED and
// SHADOW_TAPS, and 0 for the rest. A new switch in the shaders needs an entry here.
std::string definesFor(const ShaderKind& kind) {
    const std::pair<const char*, int> switches[] = {{"SKY", kind.role == ShaderKind::Role::Sky},
                                                    {"CASTER", kind.role == ShaderKind::Role::Caster},
                                                    {"LIT", kind.shading == Shading::Lit},
                                                    {"PAINT", kind.shading == Shading::Paint},
                                                    {"CUT_OUT", kind.blend == Blend::CutOut},
                                                    {"ALPHA", kind.blend == Blend::Alpha},
                                                    {"ADDITIVE", kind.blend == Blend::Additive},
                                                    {"TEXTURED", kind.textured},
                                                    {"SHADOW_TAPS", kind.shadowTaps}};
    // The `f` format keeps a decimal point in the number; GLSL ES would not multiply a vector of
    // floats by an integer.
    std::string defines = fmt::format("#define REFLECTION_RANGE {:f}\n", reflectionRange);
    for (const auto& [name, value] : switches) defines += fmt::format("#define {} {}\n", name, value);
    return defines;
}

}  // namespace

void SurfaceShaders::use(const ShaderKind& kind) {
    if (const auto known = programs_.find(kind); known != programs_.end()) return glUseProgram(known->second);

    // The program is built in place, as its handle cannot be copied. If the driver refuses the
    // shader, the exception leaves no entry behind, and the next use compiles again. The defines
    // come before `shared` so that both stages see them.
    const Program& program = programs_.try_emplace(kind, definesFor(kind) + shared, vertex, fragment).first->second;
    glUseProgram(program);
    // glUniform1i acts on the current program, so this has to follow glUseProgram. The values stay
    // with the program, so setting them once is enough. A sampler that the variant does not use
    // has location -1, which GL ignores. Left at their default, `surface` and `shadowMap` would
    // share unit 0, and GL refuses to draw with two sampler types on one unit.
    glUniform1i(program.uniform("surface"), surfaceUnit);
    glUniform1i(program.uniform("shadowMap"), shadowUnit);
    glUniform1i(program.uniform("surroundings"), reflectionUnit);
}

}  // namespace qv::gl
