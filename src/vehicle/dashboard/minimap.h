// A round map with its target in the middle, heading up. It draws roads as lines in the interface's own batch, so it
// costs neither a second view of the scene nor a draw call.
#pragma once

#include "engine/ui/painter.h"
#include "engine/ui/text.h"

namespace qv {

class Route;

/// Shows its node on every minimap.
class MinimapMarker : public Listed<MinimapMarker> {
public:
    /// With an icon it marks a place, and without one a car.
    explicit MinimapMarker(Color color, Icon icon = {}) : color(color), icon(icon) {}

    Color color;
    Icon icon;
};

class Minimap : public Widget {
public:
    Ref<Node> target;
    float range = 180;  ///< Metres from the middle to the rim. Markers beyond it wait on the rim.
    Color roadColor{1}, inkColor{0, 0, 0, 1};

    void addRoad(const Route& road);
    /// The roads of another map, as a larger view of the same place.
    void copyRoads(const Minimap& other) { stretches_ = other.stretches_; }
    /// Where a place of the world lies on the map, on a scale of -1..1 across it. There must be a target.
    Vec2 locate(Vec3 place) const { return apply(toMap(), {place.x, place.z}); }

    void draw(Painter& painter) override;

private:
    /// In metres, seen from above.
    struct Stretch {
        Vec2 from, to;
        float width;
    };

    Transform toMap() const;
    void drawRoads(Painter& painter) const;
    void drawMarker(Painter& painter, const MinimapMarker& marker) const;

    std::vector<Stretch> stretches_;
};

}  // namespace qv
