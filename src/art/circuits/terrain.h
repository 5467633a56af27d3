// The land round a circuit: faceted ground that begins exactly at the back of the barriers and grows coarser with
// distance, and the water that lies in it. It is only looked at; no car can reach it.
#pragma once

#include <array>
#include <map>

#include "art/circuits/circuit_plan.h"
#include "engine/core/node.h"

namespace qv {

class Terrain {
public:
    /// The plan must outlive it.
    explicit Terrain(const CircuitPlan& plan);

    /// The height of the ground as it is drawn; nothing on the road and beyond the world's edge.
    std::optional<float> heightAt(Vec2 point) const;
    /// False at and under water.
    bool isDry(Vec2 point) const;
    void addModels(Node& parent) const;

private:
    using Face = std::array<int, 3>;

    void addRoadsidePoints();
    void addOpenPoints();
    void joinPoints();
    float gapToBarrier(Vec2 point) const;
    float distanceFromShore(Vec2 point) const;
    float shapedHeight(Vec2 point) const;
    Color colorOf(Vec3 middle, Vec3 normal) const;

    const CircuitPlan& plan_;
    std::vector<Vec3> points_;
    std::vector<Face> faces_;
    std::map<std::pair<int, int>, std::vector<int>> facesInCell_;
};

}  // namespace qv
