// The flames and the smoke that come out of exhausts. A driving scene's hub derives from this, and cars find it by
// type; in a scene without one, exhausts show nothing.
#pragma once

#include "engine/core/node.h"

namespace qv {

/// Each template puts stopped Particles on its top node, which blow along its forward axis.
class CarEffectTemplates {
public:
    /// With the game's usual effects.
    CarEffectTemplates();
    virtual ~CarEffectTemplates() = default;

    /// Whether this machine hosts a local-network game, whose smoke is DodzaNetworkPrefab.
    virtual bool isHostingRoom() const { return false; }

    Template NOS_Prefab, BackFire_Prefab, DodzaPrefab, DodzaNetworkPrefab;
};

}  // namespace qv
