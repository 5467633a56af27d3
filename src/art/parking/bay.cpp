// How the player finds the bay.
#include "art/parking/parking_parts.h"
#include "engine/core/world.h"

namespace qv::parking {
namespace {

constexpr Color bayColor = rgb(0x2ff0d0);
constexpr float arrowPitch = 9;  ///< Metres.

/// Turns and bobs over the bay, above the roof of any car.
class Hover : public Component {
public:
    // The pose comes from the world's time alone, so nothing adds up from frame to frame. It is
    // relative to the bay, and replaces any other pose given to the marker. The height swings
    // between 3.1 and 3.5 m.
    void onFrame() override {
        const auto time = static_cast<float>(world().time().count());
        node().setPose({{0, 3.3f + 0.2f * std::sin(3 * time), 0}, fromEuler({0, 70 * time, 0})});
    }
};

MeshPtr bayFloor(Vec2 size) {
    constexpr float lift = 0.03f, rim = 0.2f;
    MeshBuilder mesh;
    // Fill and rim meet without overlapping, as the fill is see-through. A bay of 3 by 6 m has a
    // fill of 2.6 by 5.6 m, side strips over the full 6 m, and end strips of 2.6 m between them.
    mesh.color(withAlpha(bayColor, 0.25f)).floor({0, lift, 0}, size - 2 * rim);
    mesh.color(bayColor);
    for (float side : {-0.5f, 0.5f}) {
        mesh.floor({side * (size.x - rim), lift, 0}, {rim, size.y});
        mesh.floor({0, lift, side * (size.y - rim)}, {size.x - 2 * rim, rim});
    }
    return mesh.build();
}

/// Light that rises from the rim and fades.
MeshPtr bayGlow(Vec2 size) {
    MeshBuilder mesh;
    walls(mesh, Vec3(0), {size.x, 0.9f, size.y});
    // Only the upper and lower corners exist, so 0.5 m tells them apart; blending between them
    // makes the fade.
    for (Vertex& corner : mesh.geometry().vertices) corner.color.a = corner.position.y > 0.5f ? 0 : 90;
    return mesh.build();
}

}  // namespace

void markBay(Townscape& scape, Node& parent, const ParkingPlan& plan) {
    Node& bay = parent.addChild("bay");
    bay.setPose(plan.bay);
    bay.add<Model>(bayFloor(plan.baySize), materials::unlit(Color(1), {}, Blend::Alpha))
        .add(bayGlow(plan.baySize), materials::additive(bayColor));

    MeshBuilder diamond;
    diamond.lathe({{0, -0.8f}, {0.55f, 0.15f}, {0, 0.5f}}, 4, crease::flat);
    Node& marker = bay.addChild("marker");
    marker.add<Model>(diamond.build(), materials::paint(bayColor)).castsShadow = false;
    marker.add<Hover>();

    // Arrows are painted on the townscape in world coordinates, not below the bay's node, so this
    // must run before the ground is finished.
    scape.paint.arrow(flat(plan.bay.position), toEuler(plan.bay.rotation).y);
    // Each leg is measured afresh and its last 5 m stay bare: one of 25 m has arrows at 9 and 18
    // m, one of 14 m or less has none. They point the way the car moves, also in reverse.
    for (const ParkingLeg& leg : plan.route)
        for (float along = arrowPitch; along < leg.path.length() - 5; along += arrowPitch) {
            const Route::Point point = leg.path.at(along);
            scape.paint.arrow(flat(point.position), headingOf(flat(point.direction)), paint::yellow);
        }
}

}  // namespace qv::parking
