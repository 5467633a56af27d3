/*
 * Builds the street furniture, each piece by a function that fills a fresh `Draft` and returns the
 * finished prop. Visible shapes go into the draft's `detail` or `body` mesh, and collision boxes
 * are added separately with `solid`, often simpler than what is seen. A chosen colour stays in
 * force on its mesh until the next one is chosen, so the order of calls matters. Pieces made to a
 * length are centred on the origin.
 */
#include "art/town/street_props.h"

#include "art/town/draft.h"

namespace qv::town {
namespace {

using namespace colors;

/// A picture on both faces of a thin board.
void board(MeshBuilder& mesh, Area front, Area back, Vec3 foot, Vec2 size) {
    // Sides 0 and 2 are the front and the back, and the odd ones are the narrow steel edges. The
    // board adds nothing solid, so a caller gives its posts their own boxes.
    eachWall(mesh, foot, {size.x, 0.3f}, [&](int side, float width) {
        panel(side % 2 ? plain(mesh, steel) : tiled(mesh, side ? back : front), Vec3(0), {width, size.y});
    });
}

// The box is as wide as the post and does not follow a placement set on the mesh, so this is
// called before the mesh is turned.
void solidPost(Draft& draft, MeshBuilder& mesh, Vec3 foot, float radius, float height) {
    post(plain(mesh, steel), foot, radius, height);
    draft.solid(foot, {2 * radius, height, 2 * radius});
}

}  // namespace

Prop streetLamp(bool twin) {
    Draft draft;
    solidPost(draft, draft.detail, Vec3(0), 0.13f, 7.6f);
    // `twin` counts as 0 or 1 here, which gives one arm or two, the second turned by 180 degrees.
    for (int arm = 0; arm <= twin; ++arm) {
        // Leans 75 degrees from upright, so the lamp's tip at 2.7 m along the arm ends about 2.6 m
        // out and 0.7 m up.
        const auto tilted = draft.detail.at({0, 7.5f, 0}, {75, 180.f * arm, 0});
        post(plain(draft.detail, steel), Vec3(0), 0.08f, 1.7f, 3);
        plain(draft.detail, rgb(0xfff3cf)).lathe({{0, 1.5f}, {0.24f, 1.9f}, {0, 2.7f}}, 4, crease::flat);
    }
    return draft.finish();
}

Prop kerb(float length) {
    Draft draft;
    // Whole stones, at least one, stretched to fill the length: 7.5 m gives 7 stones of 1.07 m,
    // the first centred at -3.21 m.
    const int stones = std::max(1, static_cast<int>(length));
    for (int i = 0; i < stones; ++i)
        block(plain(draft.detail, i % 2 ? white : green), {(i + 0.5f) * length / stones - length / 2, 0, 0},
              {length / stones, 0.18f, 0.4f});
    return draft.finish();
}

Prop gutter(float length) {
    Draft draft;
    // Pieces are at least 8 m long, unless the whole gutter is shorter: 20 m gives two of 10 m.
    const int pieces = std::max(1, static_cast<int>(length / 8));
    for (int i = 0; i < pieces; ++i)
        tiled(draft.detail, tiles::gutter)
            .floor({(i + 0.5f) * length / pieces - length / 2, 0.02f, 0}, {length / pieces, 0.8f});
    return draft.finish();
}

Prop trafficCone() {
    Draft draft;
    block(plain(draft.detail, iron), Vec3(0), {0.46f, 0.05f, 0.46f});
    plain(draft.detail, orange).lathe({{0.19f, 0.05f}, {0.13f, 0.33f}}, 6, crease::smooth);
    // Still orange from the line above, so it has to come before the white band. The three parts
    // meet at heights 0.33 and 0.52.
    draft.detail.lathe({{0.09f, 0.52f}, {0.04f, 0.78f}, {0, 0.78f}}, 6, crease::smooth);
    plain(draft.detail, white).lathe({{0.13f, 0.33f}, {0.09f, 0.52f}}, 6, crease::smooth);
    draft.solid(Vec3(0), {0.3f, 0.78f, 0.3f});
    return draft.finish();
}

Prop concreteBarrier(float length) {
    Draft draft;
    // The profile is extruded along Z, and the quarter turn lays it along X. The box below is
    // given along X already.
    const auto turned = draft.body.at(Vec3(0), {0, 90, 0});
    plain(draft.body, concrete)
        .extrude({{-0.3f, 0}, {-0.14f, 0.35f}, {-0.1f, 0.9f}, {0.1f, 0.9f}, {0.14f, 0.35f}, {0.3f, 0}}, -length / 2,
                 length / 2);
    draft.solid(Vec3(0), {length, 0.9f, 0.5f});
    return draft.finish();
}

Prop stripedBarrier(float length) {
    Draft draft;
    eachWall(draft.body, Vec3(0), {length, 0.5f}, [&](int side, float width) {
        panels(side % 2 ? plain(draft.body, red) : tiled(draft.body, tiles::stripes), Vec3(0), {width, 0.9f}, 4);
    });
    plain(draft.body, white).floor({0, 0.9f, 0}, {length, 0.5f});
    draft.solid(Vec3(0), {length, 0.9f, 0.5f});
    return draft.finish();
}

Prop chevronBoard() {
    Draft draft;
    // The legs reach 1.2 m, 0.1 m into the board, so no gap shows between them.
    for (float x : {-1.3f, 1.3f}) solidPost(draft, draft.detail, {x, 0, 0}, 0.07f, 1.2f);
    board(draft.detail, tiles::chevrons, tiles::chevrons, {0, 1.1f, 0}, {3.4f, 0.85f});
    return draft.finish();
}

Prop tyreStack(Color color) {
    Draft draft;
    for (int tyre = 0; tyre < 4; ++tyre) {
        const float y = tyre * 0.27f;
        plain(draft.detail, tyre % 2 ? color : iron).lathe({{0.42f, y}, {0.52f, y + 0.135f}, {0.42f, y + 0.27f}}, 7);
    }
    // Closes the stack with a shallow dish, from the top rim at 4 * 0.27 = 1.08 m down to 0.9 m in
    // the middle.
    plain(draft.detail, iron).lathe({{0.42f, 1.08f}, {0, 0.9f}}, 7);
    draft.solid(Vec3(0), {0.9f, 1.1f, 0.9f});
    return draft.finish();
}

Prop planter(Vec2 size) {
    Draft draft;
    block(plain(draft.body, stone), Vec3(0), {size.x, 0.5f, size.y});
    // Stands on the trough and 0.15 m in from each edge, so both sides of `size` have to exceed
    // 0.3 m.
    block(plain(draft.body, hedge), {0, 0.5f, 0}, {size.x - 0.3f, 0.6f, size.y - 0.3f});
    draft.solid(Vec3(0), {size.x, 1.1f, size.y});
    return draft.finish();
}

Prop bench() {
    Draft draft;
    block(plain(draft.detail, wood), {0, 0.42f, 0}, {2, 0.08f, 0.55f});
    // The backrest keeps the wood chosen for the seat.
    block(draft.detail, {0, 0.6f, -0.28f}, {2, 0.35f, 0.06f});
    for (float x : {-0.85f, 0.85f}) walls(plain(draft.detail, iron), {x, 0, -0.05f}, {0.08f, 0.62f, 0.5f});
    return draft.finish();
}

Prop busStop() {
    Draft draft;
    plain(draft.detail, turquoise).box({0, 2.6f, 0.1f}, {5, 0.18f, 1.8f});
    board(draft.detail, tiles::billboard(1), tiles::billboard(0), {0, 0.5f, -0.6f}, {4.2f, 2});
    for (float x : {-2.25f, 2.25f}) post(plain(draft.detail, steel), {x, 0, -0.6f}, 0.1f, 2.6f);
    draft.include(bench(), Vec3(0));
    // One box from z = -0.8 to 0 takes in the posts and the poster wall, and the front under the
    // roof stays open.
    draft.solid({0, 0, -0.4f}, {4.6f, 2.6f, 0.8f});
    return draft.finish();
}

Prop billboard(int index) {
    Draft draft;
    solidPost(draft, draft.body, Vec3(0), 0.45f, 6);
    board(draft.body, tiles::billboard(index), tiles::billboard(index + 1), {0, 6, 0}, {10, 5});
    return draft.finish();
}

Prop signGantry(float span) {
    Draft draft;
    // Only 0.2 m deep, so it disappears inside the 0.3 m boards where they cross.
    plain(draft.body, steel).box({0, 7.2f, 0}, {span, 0.3f, 0.2f});
    for (float side : {-1.f, 1.f}) {
        // Placed before the turn below. Inside it, the second leg would swing round to the same
        // side as the first.
        solidPost(draft, draft.body, {side * span / 2, 0, 0}, 0.3f, 7.6f);
        // Gives 0 and 180 degrees, so the boards hang over opposite halves of the road and back to
        // back. Traffic from either side therefore sees one of each direction.
        const auto turned = draft.body.at(Vec3(0), {0, side * 90 + 90, 0});
        board(draft.body, tiles::toCentre, tiles::toRingRoad, {span / 4, 5.8f, 0}, {6.4f, 3.2f});
    }
    return draft.finish();
}

Prop footbridge(float span) {
    Draft draft;
    plain(draft.body, white).box({0, 6.2f, 0}, {span, 0.5f, 3});
    plain(draft.body, turquoise).box({0, 9.2f, 0}, {span, 0.3f, 3.4f});
    // Rounded down, so a span of 20 m has 7 bays of 2.86 m, and one below 2.6 m has no braces.
    const int bays = static_cast<int>(span / 2.6f);
    for (float side : {-1.f, 1.f}) {
        // Each tower is 4 m wide and centred 2 m beyond the span, so its inner face meets the end
        // of the deck and leaves the whole road clear.
        const Vec3 foot{side * (span / 2 + 2), 0, 0}, size{4, 10.5f, 4.4f};
        walls(tiled(draft.body, tiles::vents), foot, size);
        draft.solid(foot, size);
        const auto turned = draft.body.at(Vec3(0), {0, side * 90 + 90, 0});
        panel(tiled(draft.body, tiles::billboard(side > 0 ? 2 : 0)), {0, 6.1f, 1.75f}, {7, 3.4f});
        for (int bay = 0; bay < bays; ++bay) {
            const auto leaning =
                draft.body.at({(bay + 0.5f) * span / bays - span / 2, 7.75f, 1.4f}, {0, 0, bay % 2 ? 44.f : -44.f});
            // Starts 1.9 m below the pivot and is 3.8 m long, so it leans about its middle. At 44
            // degrees it covers about 2.64 m sideways, close to one bay, and the alternating signs
            // make a zigzag.
            post(plain(draft.body, white), {0, -1.9f, 0}, 0.12f, 3.8f, 3);
        }
    }
    return draft.finish();
}

Prop bannerMast(Color color) {
    Draft draft;
    solidPost(draft, draft.body, Vec3(0), 0.12f, 9);
    // The cloth is drawn once for each heading, so that it has a face on both sides.
    for (float heading : {0.f, 180.f}) {
        const auto turned = draft.body.at(Vec3(0), {0, heading, 0});
        for (float x : {-0.75f, 0.75f}) {
            panel(plain(draft.body, color), {x, 4.8f, 0}, {1.2f, 4});
            // A pointed tail that hangs from the banner's lower edge at 4.8 m down to 3.9 m.
            plain(draft.body, white).triangle({x, 3.9f, 0}, {x + 0.6f, 4.8f, 0}, {x - 0.6f, 4.8f, 0});
        }
    }
    return draft.finish();
}

Prop parkingSign() {
    Draft draft;
    for (float x : {-1.7f, 1.7f}) solidPost(draft, draft.body, {x, 0, 0}, 0.09f, 3.4f);
    board(draft.body, tiles::parkingSign, tiles::parkingSign, {0, 3.3f, 0}, {4.4f, 1.1f});
    return draft.finish();
}

}  // namespace qv::town
