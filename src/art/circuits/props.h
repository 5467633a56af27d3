// The props that a circuit's file can ask for by name.
#pragma once

#include <functional>
#include <string_view>

#include "art/scenery/prop.h"

namespace qv {

struct PropKind {
    enum class Footing {
        Wild,      ///< Grows or lies on the ground. Each copy has its own heading, size and shade.
        Planted,   ///< Stands on the lowest ground under it, and reaches below.
        Founded,   ///< Stands on a plinth, as high as the highest ground under it.
        Roadside,  ///< Is as high as the road, whatever lies beside it, even water.
    };
    /// What one is made from.
    struct Order {
        int seed;
        Color color;
        float span;  ///< Metres from the back of one barrier to the back of the other.
    };

    std::string_view name;
    Footing footing;
    std::function<Prop(const Order&)> make;
    std::optional<Color> color;  ///< Unless the file gives one. Without either, the circuit's accent.
    int variants = 1;
};

/// Null for an unknown name.
const PropKind* findPropKind(std::string_view name);

}  // namespace qv
