// Scenery that never moves. However many parts its shape has, they become one searchable mesh, so give each kind of
// surface one large Solid and not many small ones.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace qv {

/// Stands where its node was when it last became live.
class Solid : public Collider {
public:
    explicit Solid(const Shape& shape, Layers layer = layer::obstacle, Surface surface = {});
    ~Solid() override;

    void onWake() override;
    void onSleep() override;

private:
    struct Native;
    std::unique_ptr<Native> native_;  ///< Null for an empty shape.
};

}  // namespace qv
