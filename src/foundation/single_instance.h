// For the objects of which the game keeps one for the whole run.
#pragma once

#include "engine/core/node.h"

namespace qv {

/// Call from onCreate. The first component becomes the `instance` and outlives its scene; a later one destroys its
/// node.
template <class T>
bool keepFirstInstance(T& component, Ref<T>& instance = T::instance) {
    if (instance && !instance->node().isDestroyed()) {
        component.node().destroy();
        return false;
    }
    instance = component;
    component.node().keepAcrossLoads();
    return true;
}

}  // namespace qv
