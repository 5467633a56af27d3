/*
 * Lays the town's ground as flat polygons and bands at two levels, with sloping kerbs between
 * them. Asphalt lies at the bottom, islands and the land around the town at `islandHeight`, and
 * patches slightly higher. Each piece goes through `add` or `kerb`, which hand the same geometry
 * to the batch twice, once to be seen and once as ground. `finish` comes last, when the pieces are
 * in.
 */
#include "art/town/ground.h"

#include "art/scenery/noise.h"
#include "art/town/brush.h"
#include "art/town/palette.h"

namespace qv::town {
namespace {

// `patchLift` keeps a patch off the plane of its island, where the two would flicker.
constexpr float kerbWidth = 0.36f, kerbPeriod = 2.4f, patchLift = 0.025f, asphaltCell = 110;  // Metres.
constexpr float worldReach = 1500;                                                            ///< Metres.

struct CoverLook {
    MaterialPtr material;
    float period;  ///< Metres after which the texture repeats.
    Surface surface;
};

MaterialPtr repeating(Pixmap picture) {
    return materials::textured(std::make_shared<Texture>(std::move(picture), TextureOptions{true, true}));
}

Pixmap mottled(Color color, float blotches, float grain) {
    constexpr int side = 256, bumps = 4;
    Pixmap picture({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Scaled so that the 256 pixels span exactly four units of noise, the same number that
            // is passed as `bumps`.
            const float uneven = blotches * layeredNoise(Vec2(x, y) * (float(bumps) / side), 1, bumps);
            picture.at(x, y) = toPixel(shade(color, 1 + uneven + grain * cellNoise({x, y})));
        }
    return picture;
}

Pixmap pavingSlabs() {
    Pixmap picture({128, 128});
    Brush brush(picture, {0, 0, 128, 128});
    brush.masonry(brush.whole(), {16, 16}, rgb(0xcdbfa8), 0.84f);
    // Tints the first row and column of slabs, which become a grid when the picture repeats. The
    // second area starts at 15, because the tint is translucent and would be darker where the two
    // overlapped.
    for (Area band : {Area{0, 0, 128, 15}, {0, 15, 15, 113}}) brush.fill(band, rgb(0xa85a40, 0.3f));
    return picture;
}

Pixmap kerbStripes() {
    Pixmap picture({64, 4}, colors::white);
    Brush(picture, {0, 0, 32, 4}).fill({0, 0, 32, 4}, colors::green);
    return picture;
}

const CoverLook& lookOf(Cover cover) {
    // Made on the first call and then shared, so pieces of the same cover have the same material.
    // The order must follow `Cover`.
    static const CoverLook looks[] = {
        {repeating(mottled(rgb(0x606166), 0.045f, 0.045f)), 17, {}},
        {repeating(pavingSlabs()), 5, {}},
        {repeating(mottled(rgb(0x6c9a44), 0.1f, 0.05f)), 26, {Surface::Kind::Grass, 0.75f}},
        {repeating(mottled(rgb(0xd6b384), 0.06f, 0.03f)), 30, {Surface::Kind::Dirt, 0.75f}},
    };
    return looks[static_cast<int>(cover)];
}

// Pairs the points by index, so both outlines need the same number of them. `inset` keeps that
// number.
MeshBuilder band(const Outline& outer, const Outline& inner, float height) {
    MeshBuilder mesh;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        mesh.quad(lifted(outer[i], height), lifted(outer[next], height), lifted(inner[next], height),
                  lifted(inner[i], height));
    }
    return mesh;
}

}  // namespace

void Ground::add(MeshBuilder& mesh, Cover cover) {
    const CoverLook& look = lookOf(cover);
    // Takes the texture from the position in the town and not from the shape, so that pieces of
    // one cover match where they meet. Asphalt repeats every 17 m, so x = 34 gives u = 2.
    for (Vertex& vertex : mesh.geometry().vertices) vertex.uv = flat(vertex.position) / look.period;
    batch_.add(mesh.geometry(), look.material, Seen::Near);
    batch_.addGround(mesh.geometry(), look.surface);
}

void Ground::fill(const Outline& outline, float height, Cover cover) {
    std::vector<Vec3> points;
    for (Vec2 point : outline) points.push_back(lifted(point, height));
    MeshBuilder mesh;
    add(mesh.polygon(points), cover);
}

void Ground::asphalt(const Plot& plot) {
    // Splits the sheet into cells of at most 110 m: a side of 300 m makes three of 100 m. The plot
    // needs some extent both ways, or the division by `cells` below fails.
    const IVec2 cells(glm::ceil(plot.size() / asphaltCell));
    MeshBuilder::Rows rows(cells.y + 1);
    for (int z = 0; z <= cells.y; ++z)
        for (int x = 0; x <= cells.x; ++x) rows[z].push_back(lifted(plot.min + plot.size() * Vec2(x, z) / Vec2(cells)));
    MeshBuilder mesh;
    add(mesh.loft(rows), Cover::Asphalt);
}

// It slopes, so that wheels roll up it.
void Ground::kerb(const Outline& foot, const Outline& top) {
    static const MaterialPtr stripes = repeating(kerbStripes());
    MeshBuilder mesh;
    float along = 0;
    for (std::size_t i = 0; i < foot.size(); ++i) {
        const std::size_t next = (i + 1) % foot.size();
        // `from` gets the old value of `along` and `along` the new one, so the stripes run on
        // round corners. An edge of 12 m adds five repeats. The region goes backwards because the
        // quad starts at the next corner.
        const float from = std::exchange(along, along + glm::distance(foot[i], foot[next]) / kerbPeriod);
        mesh.region({along, 0}, {from, 1})
            .quad(lifted(foot[next]), lifted(top[next], islandHeight), lifted(top[i], islandHeight), lifted(foot[i]));
    }
    batch_.add(mesh.geometry(), stripes, Seen::Near);
    batch_.addGround(mesh.geometry());
}

void Ground::island(const Outline& outline, Cover cover, float pavement) {
    const Outline top = inset(outline, kerbWidth);
    kerb(outline, top);
    if (pavement <= 0) return fill(top, islandHeight, cover);
    // Measured from the outer edge and not from the kerb's top, so a pavement of 3 m shows 2.64 m
    // of slabs. It has to be wider than `kerbWidth`, or the band would turn inside out.
    const Outline inner = inset(outline, pavement);
    MeshBuilder paved = band(top, inner, islandHeight);
    add(paved, Cover::Paving);
    fill(inner, islandHeight, cover);
}

void Ground::patch(const Outline& outline, Cover cover) {
    fill(outline, islandHeight + patchLift, cover);
}

void Ground::surroundings(const Outline& outline, Cover cover) {
    Outline inner = inset(outline, -kerbWidth);
    // Both outlines are reversed, which turns the slope towards the town and still leaves their
    // points paired.
    kerb({outline.rbegin(), outline.rend()}, {inner.rbegin(), inner.rend()});
    // Each ring starts where the last one ended, so there are no gaps, and the triangles grow
    // larger with distance.
    for (float reach : {60.f, 300.f, worldReach}) {
        const Outline outer = inset(outline, -reach);
        MeshBuilder land = band(outer, inner, islandHeight);
        add(land, cover);
        inner = outer;
    }
}

}  // namespace qv::town
