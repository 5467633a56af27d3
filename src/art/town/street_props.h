// What stands in and beside a street. Long things lie along X.
#pragma once

#include "art/scenery/prop.h"

namespace qv::town {

/// 8 m tall, with an arm toward +Z, and when `twin` another toward -Z.
Prop streetLamp(bool twin = false);
/// Striped, 0.4 m wide and 0.18 m high; not solid.
Prop kerb(float length);
/// An open water channel, 0.8 m wide and flat; not solid.
Prop gutter(float length);
Prop trafficCone();
/// 0.6 m thick and 0.9 m high.
Prop concreteBarrier(float length = 3);
/// The same size in red and white.
Prop stripedBarrier(float length = 2);
/// A yellow and black board on legs, which points the way to the right as seen from its front.
Prop chevronBoard();
/// Four tyres, 1 m across.
Prop tyreStack(Color color);
/// A clipped hedge in a stone trough, 1.1 m high.
Prop planter(Vec2 size);
Prop bench();
Prop busStop();
/// A poster 10 m wide, on a mast; `index` picks it.
Prop billboard(int index);
/// Two direction signs over a road `span` metres wide, read from either side.
Prop signGantry(float span);
/// A covered bridge 6 m over a road `span` metres wide, between two stair towers.
Prop footbridge(float span);
/// A mast of 9 m with a long banner on either side.
Prop bannerMast(Color color);
/// A blue sign on two posts.
Prop parkingSign();

}  // namespace qv::town
