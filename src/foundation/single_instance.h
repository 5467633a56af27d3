// For the objects of which the game keeps one for the whole run.
#pragma once

#include "engine/core/node.h"

namespace qv {

/// Call from onCreate. The first component becomes `T::instance` and outlives its scene; a later one destroys its node.
template <class T>
bool keepFirstInstance(T& component) {
    if (T::instance && !T::instance->node().isDestroyed()) {
        component.node().destroy();
        return false;
    }
    T::instance = component;
    component.node().keepAcrossLoads();
    return true;
}

}  // namespace qv
