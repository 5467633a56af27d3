/*
 * Builds the bright showroom set: a ring of sixteen wall bays round a polished floor, with a
 * garden beyond the glass. buildShowroom sets the light, lays floor and garden, then raises the
 * bays. Both glassBay and signBay start from frame() and fill its opening; loungeBay starts from
 * glassBay and puts a sofa before it. In a bay's own space y is up and z grows away from the room,
 * so lamps and furniture have negative z.
 */
#include "art/garage/furniture.h"
#include "art/garage/garage_sets.h"
#include "art/garage/patterns.h"
#include "art/scenery/nature.h"
#include "art/scenery/shapes.h"
#include "engine/render/environment.h"

namespace qv {
namespace {

using namespace sets;

constexpr Color white = rgb(0xf4f5f7), turquoise = rgb(0x2fdcc9), navy = rgb(0x142848);
constexpr float lintel = 3.4f;  ///< Metres: the top of the glass.

/// A column, and the band of tiles and light that runs round above the glass.
Bay frame() {
    Bay bay({0.9f, 0.91f, 0.93f});
    bay.lamp({0, 2.5f, -1.5f}, Color(1), 0.25f, 3);
    // One column, at the +x edge: the next bay round the ring brings the one for the other edge.
    bay.solid(white).cylinder({bayWidth / 2, 0, -0.05f}, {bayWidth / 2, lintel, -0.05f}, 0.17f, 10);
    // The tiles are 3.4 / 8 = 0.425 m high and centred at 3.6125 m, so they reach from the lintel
    // to 3.825 m, exactly where the white panel above begins.
    panel(bay.tiled(starTiles(), lintel / 8), {0, lintel * 17 / 16, -0.1f}, {bayWidth, lintel / 8});
    panel(bay.solid(white), {0, lintel * 9 / 8 + 2, -0.1f}, {bayWidth, 4});
    panel(bay.shining(Color(1)), {0, lintel - 0.03f, -0.12f}, {bayWidth, 0.07f});
    pillar(bay.solid(white), {0, 0, 0.3f}, {bayWidth + 0.3f, 0.3f, 0.6f});
    panel(bay.shining(turquoise), {0, 0.2f, -0.01f}, {bayWidth, 0.035f});
    return bay;
}

Bay glassBay() {
    Bay bay = frame();
    pillar(bay.solid(white), {0, 0.3f, 0.1f}, {0.06f, lintel - 0.3f, 0.05f});
    pillar(bay.solid(white), {0, 2.7f, 0.1f}, {bayWidth, 0.06f, 0.05f});
    return bay;
}

Bay signBay() {
    Bay bay = frame();
    panel(bay.solid(navy), {0, lintel / 2, 0.1f}, {bayWidth, lintel});
    for (int slat = -10; slat <= 10; ++slat)
        panel(bay.solid(rgb(0x24426c)), {0.155f * slat, lintel / 2, 0.08f}, {0.06f, lintel});
    // 2.9 by 0.725 m keeps the signboard's four to one, so the letters are not stretched. Its z of
    // 0.04 brings it in front of the slats at 0.08.
    panel(bay.shining(Color(1), signboard("نمایشگاه کوارو", Color(1), navy)), {0, 2.5f, 0.04f}, {2.9f, 0.725f});
    for (float x : {-1.25f, 1.25f}) pottedPlant(bay, {x, 0, -0.45f}, white, 1.7f);
    return bay;
}

Bay loungeBay() {
    Bay bay = glassBay();
    MeshBuilder& sofa = bay.solid(rgb(0xf09a38));
    sofa.box({0, 0.62f, -0.12f}, {1.9f, 0.5f, 0.18f});
    for (float side : {-1.f, 1.f})
        sofa.box({side * 0.47f, 0.3f, -0.5f}, {0.9f, 0.3f, 0.65f}).box({side, 0.4f, -0.45f}, {0.16f, 0.56f, 0.8f});
    return bay;
}

/// A lawn with trees. It begins at the wall, so that it hides no mirror image.
void addGarden(Node& set) {
    MeshBuilder ground;
    ring(ground.color(rgb(0xe4dccc)), roomRadius + 0.4f, 13, 0.02f);
    ring(ground.color(rgb(0x6c9c50)), 13, 300, 0.02f);
    set.addChild("lawn").add<Model>(ground.build(), plainMaterial()).castsShadow = false;

    // A fixed seed gives the same garden each time. The three kinds share it, so one more draw
    // anywhere moves the trees that follow.
    Random random(4);
    for (const Prop& tree : {props::cypress(1), props::planeTree(2), props::bush(3)}) {
        auto& model = set.addChild("trees").add<Model>(std::vector<DetailLevel>{{tree.near}});
        model.castsShadow = model.receivesShadow = false;
        model.copies.clear();
        // Taller kinds stand farther out: a 5 m tree gets 17 + 11 = 28 m, which the loop spreads
        // from 25.2 to 39.2 m.
        const float distance = 17 + 2.2f * tree.bounds().size().y;
        constexpr int trees = 48;
        // One tree falls in each sector of 360 / 48 = 7.5 degrees, so chance leaves no large gap
        // in the circle.
        for (int i = 0; i < trees; ++i) {
            const Quat turn = fromEuler({0, (i + random.unit()) * 360 / trees, 0});
            const Vec3 foot = turn * axis::forward * distance * random.between(0.9f, 1.4f);
            model.copies.push_back({placement({foot, turn}, Vec3(random.between(0.5f, 0.75f)))});
        }
    }
}

void addFloor(Node& set) {
    addPolishedFloor(set, floorSlabs(), 3.2f, [](float) { return rgb(0xd4dae2, 0.74f); });
    MeshBuilder stand;
    // Each ring begins at the radius where the last one ended, so no two overlap in the same
    // plane.
    ring(stand.color(withAlpha(navy, 0.6f)), 0, 3.05f);
    ring(stand.color(turquoise), 3.05f, 3.12f);
    ring(stand.color(Color(1)), 3.12f, 3.24f);
    addInlay(set, stand);
}

}  // namespace

void buildShowroom(Node& set) {
    set.add<Environment>(Atmosphere{.toSun{0.5f, 0.8f, 0.35f},
                                    .sunColor = rgb(0xfff6e8),
                                    .sunStrength = 0.85f,
                                    .skyLight = rgb(0xb4bccc),
                                    .groundLight = rgb(0xa0a0a4),
                                    .horizon = rgb(0xdce8f2),
                                    .mountainColor = rgb(0x7c88a8),
                                    .mountainHeight = 5.5f,
                                    .shadowReach = 12});
    addFloor(set);
    addGarden(set);
    // A bay is built once and raised at several places. The three lists together must name each
    // place from 0 to 15 once.
    signBay().raise(set, {10, 2});
    loungeBay().raise(set, {8, 12, 0, 4});
    glassBay().raise(set, {1, 3, 5, 6, 7, 9, 11, 13, 14, 15});
}

}  // namespace qv
