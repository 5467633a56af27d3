// A small offscreen window whose camera stands at the origin and looks along +Z, at a black background.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace qv::test {

constexpr Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff), black = rgb(0);

MATCHER_P(Shows, color, "") {
    return glm::distance(Vec3(arg), Vec3(color)) < 0.03f;
}

/// Two metres a side, facing the camera.
inline MeshPtr square() {
    return MeshBuilder().quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}).build();
}

class Stage : public testing::Test {
protected:
    static constexpr int side = 96;

    Stage() {
        camera.fieldOfView = 90;
        camera.background = black;
        openWindow();
    }

    void openWindow() {
        renderer.reset();
        window.emplace(WindowOptions{.size{side, side}, .offscreen = true});
        renderer.emplace();
    }

    Model& put(Vec3 position, MaterialPtr material, MeshPtr mesh = square()) {
        Node& node = world.scene().addChild("model");
        node.setPosition(position);
        return node.add<Model>(std::move(mesh), std::move(material));
    }

    /// Adds a rectangle to the overlay; pixels from the bottom left.
    OverlayBatch& show(TexturePtr texture, Vec2 from = Vec2(0), Vec2 to = Vec2(side), Color tint = Color(1)) {
        const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            overlay.vertices.push_back({glm::mix(from, to, corner), {corner.x, 1 - corner.y}, toPixel(tint)});
        overlay.batches.push_back({texture, IVec2(0), IVec2(side), static_cast<int>(overlay.indices.size()), 6});
        for (int corner : {0, 1, 2, 0, 3, 2}) overlay.indices.push_back(first + corner);
        return overlay.batches.back();
    }

    void shoot() { shot = renderer->screenshot(overlay); }
    /// Of the last shot; pixels from the bottom left.
    Color pixel(IVec2 at) const { return Color(shot.at(at.x, side - 1 - at.y)) / 255.f; }
    Color seenAt(Vec3 worldPoint) const { return pixel(camera.toScreen(worldPoint).value()); }

    World world;
    Camera& camera = world.scene().addChild("camera").add<Camera>();
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    Overlay overlay;
    Pixmap shot;
};

}  // namespace qv::test
