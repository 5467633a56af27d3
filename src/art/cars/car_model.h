// The visible part of a car: its body, wheels, lamps and every part that can be bought for it. Meshes are shared by all
// cars of a model; materials belong to the one car.
//
// The car's origin is on the ground midway between its axles, and its nose points along +Z.
#pragma once

#include <array>
#include <string_view>

#include "art/cars/dents.h"
#include "art/cars/number_plates.h"
#include "engine/render/model.h"

namespace qv {

struct CarModelOptions {
    /// Adds the finest level of detail, of some 12,000 triangles: for the garage, and for the player's car above the
    /// lowest quality.
    bool closeUp = false;
};

struct WheelModel {
    /// A child of the car, at rest at the wheel's centre and not turned: pose it to spin, steer, lean and spring.
    Ref<Node> hub;
    std::vector<Ref<Node>> rims;  ///< Only the first is shown.
};

/// Lamps that are switched on by showing their node. All start hidden.
struct CarLampNodes {
    Ref<Node> head, brake, reverse, fog, leftIndicator, rightIndicator;
};

struct FactoryLook {
    Color paint{1}, rimPaint{1}, windowTint{1};
    float reflection = 0, rimReflection = 0;
};

struct CarModel {
    Ref<Node> body;                    ///< Holds everything but the wheels and the ground shadow.
    std::array<WheelModel, 4> wheels;  ///< Front left, front right, rear left, rear right.
    /// Of each list only the first, the stock part, is shown. The parts' icons are in car_parts.h.
    std::vector<Ref<Node>> spoilers, frontLights, rearLights;
    CarLampNodes lamps;
    Ref<NumberPlates> plates;
    Ref<Dents> dents;

    MaterialPtr paint, rimPaint, window;  ///< Change their `color` and `reflection` at will.
    FactoryLook factory;
    std::vector<Ref<Model>> paintedModels;  ///< The body and the spoilers.

    Ref<Node> driver;  ///< Hidden.
    MaterialPtr driverClothes;
    std::vector<Ref<Node>> exhausts;  ///< At least one; each at a pipe's mouth, with its forward axis pointing out.
    Ref<Node> mirrorAnchor;           ///< Looks back, from behind the cabin.
    Ref<Node> groundShadow;           ///< A soft dark patch at ground level; keep it there as the ride height changes.

    /// Gives every painted part another material, which becomes `paint`.
    void setPaintMaterial(MaterialPtr material);
};

/// Adds the model of data/cars/shapes/<carId>.toml below `car`. Throws FatalError.
CarModel buildCarModel(Node& car, std::string_view carId, const CarModelOptions& options = {});

}  // namespace qv
