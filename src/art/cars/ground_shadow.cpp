#include "art/cars/ground_shadow.h"

#include "engine/render/mesh_builder.h"

namespace qv {
namespace {

constexpr Vec2 spill{0.55f, 0.5f};  ///< Metres by which the patch is wider and longer than the body.
constexpr float reach = 90;         ///< Metres.

TexturePtr softPatch() {
    constexpr IVec2 size{32, 64};
    Pixmap pixels(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5f - Vec2(size) / 2.f);
            const float beyondCore = glm::length(glm::max(fromMiddle - Vec2(7, 22), 0.f));
            pixels.at(x, y) = toPixel({1, 1, 1, 1 - glm::smoothstep(0.f, 8.5f, beyondCore)});
        }
    return std::make_shared<Texture>(std::move(pixels));
}

}  // namespace

Node& addGroundShadow(Node& car, const Bounds& body) {
    static const ModelPart patch{
        MeshBuilder().floor({0, 0.025f, 0}, {1, 1}).build(),
        materials::make({Shading::Unlit, Blend::Alpha, {0, 0, 0, 0.7f}, 0, softPatch(), false, 3})};
    Node& node = car.addChild("groundShadow");
    auto& model = node.add<Model>(std::vector<DetailLevel>{{{patch}, reach}});
    model.copies[0].placement =
        placement({{0, 0, body.centre().z}}, {body.size().x + spill.x, 1, body.size().z + spill.y});
    model.castsShadow = model.receivesShadow = false;
    return node;
}

}  // namespace qv
