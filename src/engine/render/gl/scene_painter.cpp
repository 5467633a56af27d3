/*
 * Renders a camera's view or a studio picture by collecting a draw list, setting the view uniforms
 * and passing sorted batches to batches_. For the main camera castShadows() runs first and leaves
 * shadowMap_, worldToSun_ and shadowWidth_ for draw() to read. Both draw() overloads end in
 * paint(), which fixes the order of clear, solids, sky and see-through surfaces. Backdrops are
 * costly to derive from an atmosphere, so they are kept between frames.
 */
#include "engine/render/gl/scene_painter.h"

#include <algorithm>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/sky.h"

namespace qv::gl {
namespace {

struct ShadowQuality {
    int side;     ///< Texels.
    int taps;     ///< 0 for no shadows.
    float reach;  ///< Times the atmosphere's.
};

// With an atmosphere's reach of 100 m, Medium spreads 115 m over 1536 texels, about 7.5 cm each,
// and High spreads 161 m over 3072, about 5.2 cm each.
ShadowQuality shadowQuality() {
    constexpr ShadowQuality byQuality[] = {{0, 0, 0}, {1536, 1, 1}, {3072, 4, 1.4f}};
    return byQuality[std::clamp(static_cast<int>(graphics().quality), 0, 2)];
}

const Mat4 upsideDown = placement({}, {1, -1, 1});
const Mat4 clipToTexture = placement({Vec3(0.5f)}, Vec3(0.5f));

// Leaves hazePlane at zero, which means no haze until a caller sets it. Lights are made linear,
// but hazeColor is not, because the shader mixes it in after the gamma curve.
ViewUniforms litBy(const Atmosphere& air, const Mat4& worldToClip, Vec3 eye) {
    return {.worldToClip = worldToClip,
            .eye{eye, 1},
            .toSun{glm::normalize(air.toSun), 0},
            .sunLight{toLinear(air.sunColor) * air.sunStrength, 0},
            .skyLight{toLinear(air.skyLight), 0},
            .groundLight{toLinear(air.groundLight), 0},
            .hazeColor = air.horizon};
}

// Haze grows with depth along the view axis. With hazeStart 300, hazeEnd 800 and farLimit 500, end
// is 500 and start is 250, so a point 375 m ahead gets 0.5. Capping start at half of end keeps the
// divisor above zero for any positive end.
Vec4 hazePlane(const Atmosphere& air, const Camera& camera) {
    const float end = std::min(air.hazeEnd, camera.farLimit), start = std::min(air.hazeStart, end / 2);
    const Vec3 ahead = camera.node().forward();
    return Vec4(ahead, -glm::dot(ahead, camera.node().worldPosition()) - start) / (end - start);
}

}  // namespace

ScenePainter::Backdrop::Backdrop(const Atmosphere& atmosphere)
    : atmosphere(atmosphere), sky(skyGeometry(atmosphere)), reflections(reflectionMap(atmosphere)) {}

void ScenePainter::gather(DrawList& list, const Mat4& worldToClip, Layers layers) const {
    // A rehearsal takes every detail level of every model and ignores the view and the layers.
    if (!rehearsing_) return list.addVisibleModels(worldToClip, layers);
    for (const Model* model : world().root().allBelow<Model>())
        for (const DetailLevel& level : model->levels) list.add(*model, level, Mat4(1));
}

void ScenePainter::castShadows(const Camera& camera) {
    const ShadowQuality quality = shadowQuality();
    // An empty shadowMap_ is also what tells draw() to leave shadows out.
    if (quality.taps == 0) return shadowMap_.reset();
    if (!shadowMap_ || shadowMap_->side() != quality.side) shadowMap_.emplace(quality.side);

    const Atmosphere air = Environment::inForce();
    const Vec3 eye = camera.node().worldPosition();
    shadowWidth_ = air.shadowReach * quality.reach * 1.15f;
    // Pushes the patch forward so that little of it is wasted behind the camera. For a width of
    // 115 m the centre lies 42.55 m ahead, and the patch runs from about 15 m behind the eye to
    // 100 m in front.
    const Vec3 centre = eye + camera.node().forward() * (shadowWidth_ * 0.37f);
    worldToSun_ = shadowMap_->worldToClip(centre, shadowWidth_, glm::normalize(air.toSun));

    DrawList casters(DrawList::Purpose::Shadows, eye);
    gather(casters, worldToSun_, camera.layers);
    shadowMap_->begin();
    batches_.setView({.worldToClip = worldToSun_});
    batches_.draw(std::move(casters).sorted(), {.role = ShaderKind::Role::Caster, .rehearsal = rehearsing_});
}

void ScenePainter::draw(const Camera& camera) {
    const Atmosphere air = Environment::inForce();
    if (!backdrop_ || backdrop_->atmosphere != air) backdrop_.emplace(air);
    // The shadow map is fitted to the camera given to castShadows(), so views into a render target
    // go without it.
    const bool inTarget = camera.target != nullptr, shadows = shadowMap_ && !inTarget;
    const bool openAir = !air.indoors && camera.orthoHeight <= 0;
    const Vec3 eye = camera.node().worldPosition();
    const Mat4 worldToClip = camera.projectionMatrix() * camera.viewMatrix();

    ViewUniforms view = litBy(air, inTarget ? upsideDown * worldToClip : worldToClip, eye);
    if (openAir && graphics().fog) view.hazePlane = hazePlane(air, camera);
    if (shadows) {
        view.worldToShadow = clipToTexture * worldToSun_;
        view.shadowTexel = Vec4(shadowWidth_, 1, 0, 0) / static_cast<float>(shadowMap_->side());
    }
    batches_.setView(view);

    DrawList list(DrawList::Purpose::View, eye);
    gather(list, worldToClip, camera.layers);
    rehearsing_ ? sprites_.addSamples(list) : sprites_.addVisible(list, camera);
    // Indoors or in an orthographic view the horizon colour stands in for a missing background, so
    // paint() gets a value and draws no sky. Drawing upside down and mirroring each reverse the
    // winding of triangles, and together they cancel out, hence the `!=` for `flipped`.
    paint(std::move(list), *backdrop_, openAir ? camera.background : camera.background.value_or(air.horizon),
          {.shadowTaps = shadows ? shadowQuality().taps : 0,
           .flipped = inTarget != camera.mirrored,
           .fineTextures = graphics().quality == Quality::High,
           .rehearsal = rehearsing_});
}

void ScenePainter::draw(const Picture& picture) {
    if (!studio_) studio_.emplace(Atmosphere::studio());
    const Mat4 viewToWorld = glm::inverse(picture.view);
    const Vec3 eye(viewToWorld[3]);
    Atmosphere air = studio_->atmosphere;
    // The direction is given in view space and turned into world space, so the light stays fixed
    // relative to the viewer however the picture is turned. The zero w keeps the eye's position
    // out of it.
    air.toSun = Vec3(viewToWorld * Vec4(-0.5f, 0.8f, -0.5f, 0));
    batches_.setView(litBy(air, upsideDown * picture.projection * picture.view, eye));

    DrawList list(DrawList::Purpose::View, eye);
    for (const Picture::Piece& piece : picture.pieces) list.add(*piece.mesh, piece.material, piece.placement);
    paint(std::move(list), *studio_, Color(0), {.flipped = true});
}

void ScenePainter::paint(DrawList list, const Backdrop& backdrop, std::optional<Color> background,
                         const PassOptions& pass) {
    const Color clear = background.value_or(backdrop.atmosphere.horizon);
    // The framebuffer holds premultiplied colour: red at alpha 0.5 is cleared as (0.5, 0, 0, 0.5).
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + reflectionUnit);
    GpuTexture::bind(backdrop.reflections);
    glActiveTexture(GL_TEXTURE0 + surfaceUnit);

    const std::vector<Batch> batches = std::move(list).sorted();
    // Relies on sorted() placing all solids before anything see-through. If nothing is see-through
    // this is the end, and the last draw gets an empty range.
    const auto seeThrough = std::ranges::find_if(batches, &DrawState::isSeeThrough, &Batch::state);
    batches_.draw({batches.begin(), seeThrough}, pass);
    // The sky shader puts its depth at the far plane, so it belongs behind the solids, yet it must
    // be there before see-through surfaces blend over it. Being two-sided, it needs no `flipped`.
    if (!background) {
        const Batch sky{{.mesh = &backdrop.sky, .twoSided = true}, {Instance{}}};
        batches_.draw({&sky, 1}, {.role = ShaderKind::Role::Sky});
    }
    batches_.draw({seeThrough, batches.end()}, pass);
}

}  // namespace qv::gl
