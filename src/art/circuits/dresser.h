// Puts up the landmarks, rows and scatters that a circuit's file asks for. What comes first gets the room.
#pragma once

#include "art/circuits/site.h"
#include "engine/core/random.h"

namespace qv {

class Dresser {
public:
    Dresser(Site& site, const CircuitPlan& plan) : site_(site), plan_(plan), random_(plan.seed) {}

    /// Logs a warning when there is no room for it.
    void add(const LandmarkPlan& landmark);
    /// Keeps later props from standing between it and the cars that come toward it.
    void keepInView(const LandmarkPlan& landmark);
    void add(const RowPlan& row);
    void add(const ScatterPlan& scatter);

private:
    /// One of the variants of the chosen kind, made for the road at `station`.
    const Prop& pick(const PropChoice& choice, const Station& station);
    bool place(const Prop& prop, const PropChoice& choice, Vec3 position, float heading);
    void lineSide(const RowPlan& row, float side);
    void roofOver(const RowPlan& row);
    Vec2 randomSpot(const ScatterPlan& scatter);

    /// The kind, the seed, the colour and the span in whole metres.
    using Recipe = std::tuple<const PropKind*, int, std::array<float, 3>, int>;

    Site& site_;
    const CircuitPlan& plan_;
    Random random_;
    std::map<Recipe, Prop> made_;
};

}  // namespace qv
