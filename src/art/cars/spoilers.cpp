/*
 * Builds the right half of each spoiler from a few proportions and mirrors it into whole meshes.
 * `under()` is what fits a design to a car: it looks down on the skin to find the panel's height,
 * and the lips and the legs of the wings start slightly below that, so that no gap shows. Parts
 * are sorted into a painted and a dark builder, and a builder that stays empty becomes a null
 * mesh.
 */
#include "art/cars/spoilers.h"

namespace qv {
namespace {

/// In metres.
struct WingDesign {
    // For wings the height is multiplied by the mount's own, so one design stands higher on some
    // cars than on others.
    float height = 0, chord = 0;
    float span = 1;   ///< Share of the mount's width.
    float legAt = 1;  ///< Share of the span.
    float plate = 0;  ///< Height of the plates at the tips.
    float droop = 0;  ///< Of the tips.
    bool painted = false, twoDecks = false;
};

class Workshop {
public:
    Workshop(const CarShape& shape, const Skin& top) : mount_(shape.spoiler), top_(top) {}

    /// A blade that rises from the panel toward the rear.
    SpoilerMeshes lip(float height, float chord, bool painted) const {
        constexpr int pieces = 5;
        MeshBuilder::Rows rows;
        for (int i = 0; i <= pieces; ++i) {
            // The root sets the rows closer together toward the tip: shares of 0, 0.45, 0.63,
            // 0.77, 0.89 and 1. Its square grows evenly, so the sweep adds 1.2 cm per row, up to 6
            // cm forward at the tip.
            const float share = std::sqrt(static_cast<float>(i) / pieces), x = share * mount_.halfWidth;
            const float z = mount_.z + 0.06f * share * share, rise = i == pieces ? height * 0.55f : height;
            const Vec3 front = under(x, z + chord * 0.7f), back = under(x, z - chord * 0.1f);
            // Measured from the higher of the two feet, so that the edge clears the panel where it
            // slopes.
            const Vec3 tip(x, std::max(back.y, front.y) + rise, z - chord * 0.45f);
            rows.push_back(
                {front, glm::mix(front, tip, 0.55f) - axis::up * (rise * 0.12f), tip, tip - axis::up * 0.014f, back});
        }
        MeshBuilder mesh;
        mesh.loft(rows, {.crease = 40, .closed = true, .capped = true});
        return painted ? SpoilerMeshes{wholeMesh(mesh)} : SpoilerMeshes{nullptr, wholeMesh(mesh)};
    }

    SpoilerMeshes wing(const WingDesign& design) const {
        MeshBuilder paint, dark;
        const float span = mount_.halfWidth * design.span;
        // The higher the wing, the further back it stands, by a quarter of its height: 4 cm for
        // 0.16.
        const Vec3 middle = under(0, mount_.z) + Vec3(0, design.height * mount_.height, -design.height * 0.25f);
        blade(design.painted ? paint : dark, middle, span, design.chord, design.droop);
        if (design.twoDecks)
            blade(paint, middle + Vec3(0, 0.085f, -design.chord * 0.42f), span, design.chord * 0.55f, 0);

        const float legX = span * design.legAt;
        // Follows the droop of the blade, which grows with the square of the share. With 0.03 at
        // the tip, a leg at 0.4 ends 4.8 mm below the middle.
        const Vec3 legTop = middle + Vec3(legX, -design.droop * design.legAt * design.legAt, 0);
        // Legs near the tips are broad, painted and 4 cm thick, like the sides of a hoop; those
        // further in are thin dark struts.
        if (design.legAt > 0.8f)
            leg(paint, legTop, design.chord * 0.8f, 0.04f);
        else
            leg(dark, legTop, 0.09f, 0.016f);
        // The plates take the colour that the main blade does not have.
        if (design.plate > 0) plate(design.painted ? dark : paint, middle + Vec3(span, -design.droop, 0), design);
        return {wholeMesh(paint), wholeMesh(dark)};
    }

private:
    /// Just below the panel at that place, or below its nearest edge.
    Vec3 under(float x, float z) const {
        // Up to 13 tries, each further forward and closer to the middle, until the skin there
        // faces upward enough, within about 57 degrees. At a shift of 0.2 the place is 20 cm
        // forward and at 0.9 of x. Just the height is taken from there; x and z stay as asked.
        for (float shift = 0; shift < 0.5f; shift += 0.04f)
            if (const auto point = top_.pointAt(CarView::Top, {x * (1 - shift / 2), z + shift});
                point && point->normal.y > 0.55f)
                return {x, point->position.y - 0.008f, z};
        return {x, 1, z};
    }

    static void blade(MeshBuilder& mesh, Vec3 middle, float span, float chord, float droop) {
        // Pairs of (Z, Y) as shares of the chord, with the front at +0.5. The rear edge is the
        // highest: 4.2 cm up on a chord of 0.3.
        constexpr Vec2 foil[] = {{0.5f, -0.05f}, {0.38f, 0.015f}, {-0.05f, 0.03f},
                                 {-0.5f, 0.14f}, {-0.1f, -0.07f}, {0.3f, -0.1f}};
        MeshBuilder::Rows rows;
        for (float share : {0.f, 0.6f, 1.f}) {
            rows.emplace_back();
            for (Vec2 point : foil)
                rows.back().push_back(middle +
                                      Vec3(share * span, point.y * chord - droop * share * share, point.x * chord));
        }
        mesh.loft(rows, {.crease = 60, .closed = true, .capped = true});
    }

    void leg(MeshBuilder& mesh, Vec3 top, float chord, float thickness) const {
        // Another 3 cm down, so that the whole foot stays buried where the panel slopes under it.
        const Vec3 foot = under(top.x, mount_.z + 0.05f) - axis::up * 0.03f;
        slab(mesh, top.x, thickness,
             {{foot.z + chord * 0.7f, foot.y},
              {top.z + chord / 2, top.y},
              {top.z - chord / 2, top.y},
              {foot.z - chord / 2, foot.y}});
    }

    static void plate(MeshBuilder& mesh, Vec3 at, const WingDesign& design) {
        // The plate reaches 0.35 of its height below the blade's tip and 0.65 above it, and leans
        // back at the top.
        const float half = design.chord * 0.56f, h = design.plate;
        slab(mesh, at.x, 0.012f,
             {{at.z + half, at.y - h * 0.35f},
              {at.z + half, at.y + h * 0.1f},
              {at.z - half * 0.5f, at.y + h * 0.65f},
              {at.z - half * 1.35f, at.y + h * 0.65f},
              {at.z - half, at.y - h * 0.35f}});
    }

    /// An upright plate with an outline of (Z, Y) points.
    static void slab(MeshBuilder& mesh, float x, float thickness, const Outline& outline) {
        // The transform holds as long as this variable lives, so it needs a name even though
        // nothing reads it. The quarter turn lays the outline's first coordinate along Z and the
        // thickness along X.
        const auto turned = mesh.at({x, 0, 0}, {0, -90, 0});
        mesh.extrude(outline, -thickness / 2, thickness / 2);
    }

    SpoilerMount mount_;
    // A reference, so the skin has to outlive the workshop.
    const Skin& top_;
};

}  // namespace

std::vector<SpoilerMeshes> makeSpoilers(const CarShape& shape, const Skin& top) {
    const Workshop workshop(shape, top);
    constexpr WingDesign stock{.height = 0.16f, .chord = 0.3f, .span = 1.08f, .legAt = 0.4f, .droop = 0.03f};
    // A car without a stock wing gets an empty first entry, so that the other spoilers have the
    // same index on every car.
    return {shape.spoiler.stockWing ? workshop.wing(stock) : SpoilerMeshes{},
            workshop.lip(0.06f, 0.17f, false),
            workshop.lip(0.11f, 0.27f, true),
            workshop.wing({.height = 0.13f, .chord = 0.22f, .legAt = 0.9f, .droop = 0.03f, .painted = true}),
            workshop.wing({.height = 0.24f, .chord = 0.27f, .span = 1.12f, .legAt = 0.5f, .plate = 0.12f}),
            workshop.wing(
                {.height = 0.32f, .chord = 0.33f, .span = 1.2f, .legAt = 0.42f, .plate = 0.22f, .twoDecks = true})};
}

}  // namespace qv
