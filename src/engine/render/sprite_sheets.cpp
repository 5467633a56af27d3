/*
 * Gathers the particles and glows that a camera can see, fades those too close to it, and rebuilds
 * two meshes of flat hexagons turned toward it. Smoke is alpha blended and has to be sorted from
 * far to near; light is added up, so its order does not matter. Positions are already in world
 * space, hence the identity matrices. Both meshes are refilled in place by each call that adds to
 * a list.
 */
#include "engine/render/sprite_sheets.h"

#include <algorithm>

#include "engine/render/frustum.h"
#include "engine/render/glow.h"
#include "engine/render/particles.h"

namespace qv {
namespace {

/// A soft dot with lumps, shaded on one side, so that a cloud of them billows.
TexturePtr puffTexture() {
    // A copy, so the shared dot keeps its own pixels.
    Pixmap puff = softDot()->pixels();
    for (int y = 0; y < puff.size().y; ++y)
        for (int x = 0; x < puff.size().x; ++x) {
            const Vec2 at = Vec2(x, y) / Vec2(puff.size());
            const float lumps = std::sin(at.x * 13 + 2 * std::sin(at.y * 9)) * std::sin(at.y * 12 + std::sin(at.x * 7));
            const float density = puff.at(x, y).a / 255.f * (1 + 0.3f * lumps);
            puff.at(x, y) = toPixel(Color(Vec3(1 - 0.16f * at.y + 0.03f * lumps), density));
        }
    return std::make_shared<Texture>(std::move(puff));
}

/// Brought toward the eye, at the same apparent size, so that the lamp's own housing does not cut it.
Spot spriteOf(const Glow& glow, Vec3 eye) {
    const Vec3 position = glow.node().worldPosition();
    const float distance = std::max(glm::distance(position, eye), 0.01f);
    // The share of the way to the eye, at most half. A glow of size 1 at a distance of 5 moves 0.1
    // of the way, to 4.5, and shrinks to 0.9: its size over its distance stays 0.2.
    const float nearer = std::min(glow.size / 2 / distance, 0.5f);
    // A directed glow is at full strength up to about 48 degrees off its axis, fades until 90, and
    // is dark from behind.
    const float seen = glow.directed ? clamp01(1.5f * glm::dot(glow.node().forward(), eye - position) / distance) : 1;
    return {glm::mix(position, eye, nearer), glow.size * (1 - nearer), withAlpha(glow.color, glow.color.a * seen)};
}

/// Hexagons: they cover a sixth fewer pixels than squares would.
void fill(Mesh& mesh, const std::vector<Spot>& sprites, Quat towardCamera) {
    constexpr int corners = 6;
    Geometry& geometry = mesh.edit();
    geometry.vertices.clear();
    geometry.indices.clear();
    for (const Spot& sprite : sprites) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const Quat turn = towardCamera * glm::angleAxis(sprite.angle, axis::forward);
        for (int i = 0; i < corners; ++i) {
            // The corners reach slightly past the picture, while the flat sides pass 0.476 from
            // the centre and trim only the rim, where the dot's opacity is below 1%.
            const Vec2 offset = Vec2(std::sin(2 * pi * i / corners), std::cos(2 * pi * i / corners)) * 0.55f;
            geometry.vertices.push_back({.position = sprite.position + turn * Vec3(offset * sprite.size, 0),
                                         .uv = offset + 0.5f,
                                         .color = toPixel(sprite.color)});
            // A fan around the first corner: four triangles for each sprite.
            if (i >= 2) geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
        }
    }
}

}  // namespace

SpriteSheets::SpriteSheets()
    : smokeMaterial_(materials::unlit(Color(1), puffTexture(), Blend::Alpha)),
      lightMaterial_(materials::additive(Color(1), softDot())) {}

void SpriteSheets::addVisible(DrawList& list, const Camera& camera) {
    const Pose eye = camera.node().worldPose();
    const Vec3 ahead = camera.node().forward();
    const Frustum frustum(camera.projectionMatrix() * camera.viewMatrix());
    const auto depth = [&](const Spot& sprite) { return glm::dot(sprite.position - eye.position, ahead); };
    std::vector<Spot> smoke, light;
    const auto offer = [&](std::vector<Spot>& sheet, Spot sprite) {
        // A sprite fades away before it would fill the screen.
        sprite.color.a *= clamp01(depth(sprite) / std::max(sprite.size, 0.01f) - 1);
        const Bounds box{sprite.position - sprite.size / 2, sprite.position + sprite.size / 2};
        if (sprite.color.a > 0.01f && frustum.touches(box)) sheet.push_back(sprite);
    };

    for (const Particles* particles : Particles::allLive())
        if (particles->layers & camera.layers)
            for (const Spot& sprite : particles->sprites()) offer(particles->look.additive ? light : smoke, sprite);
    for (const Glow* glow : Glow::allLive())
        if (glow->layers & camera.layers) offer(light, spriteOf(*glow, eye.position));
    // Stable, so that sprites at equal depth keep their order from frame to frame instead of
    // flickering.
    std::ranges::stable_sort(smoke, std::greater(), depth);

    fill(smoke_, smoke, eye.rotation);
    fill(light_, light, eye.rotation);
    addTo(list);
}

void SpriteSheets::addSamples(DrawList& list) {
    // Overwrites the meshes that addVisible fills, so a list made there before is no longer good.
    for (Mesh* mesh : {&smoke_, &light_}) fill(*mesh, {{Vec3(0), 1, Color(1)}}, Quat(1, 0, 0, 0));
    addTo(list);
}

void SpriteSheets::addTo(DrawList& list) const {
    list.add(smoke_, *smokeMaterial_, Mat4(1));
    list.add(light_, *lightMaterial_, Mat4(1));
}

}  // namespace qv
