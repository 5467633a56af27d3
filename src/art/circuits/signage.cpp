/*
 * Finds the corners of a lap by its curvature and sets out the signs that announce them.
 * Neighbouring stations are first grouped into bends; the bends are then walked in lap order, each
 * with the length of straight since the last exit, which decides what fits before it. The gantry
 * and the tyre walls go to the site as roadside props, which it takes unchecked; the rest are
 * planted, and one that finds no room is simply left out.
 */
#include "art/circuits/signage.h"

#include "art/scenery/trackside.h"

namespace qv {
namespace {

using enum PropKind::Footing;

constexpr float signedRadius = 115;  ///< Metres. Tighter corners have chevrons on their outside,
constexpr float brakingRadius = 62;  ///< and these have distance boards before them
constexpr float tyreRadius = 41;     ///< or tyres round them.

/// A stretch that turns one way, by the indices of its stations.
struct Bend {
    int first = 0, last = 0;
    float outside = 0;  ///< The side.
    float radius = signedRadius;
};

// A bend goes on while each next station is tight enough and turns the same way; one gentler
// station, or a change of side, starts another. Curvatures of 0.01, 0.012, 0.002 and 0.01 make two
// bends, as the limit is 1/115, about 0.0087.
std::vector<Bend> bendsOf(const CentreLine& line) {
    std::vector<Bend> bends;
    for (int i = 0; i < line.count(); ++i) {
        const float curvature = line[i].curvature, outside = -glm::sign(curvature);
        if (std::abs(curvature) < 1 / signedRadius) continue;
        if (bends.empty() || bends.back().last != i - 1 || bends.back().outside != outside)
            bends.push_back({i, i, outside});
        bends.back().last = i;
        bends.back().radius = std::min(bends.back().radius, 1 / std::abs(curvature));
    }
    return bends;
}

class Signage {
public:
    Signage(Site& site, const CircuitPlan& plan) : site_(site), plan_(plan), signs_(plan.name, plan.road.accent) {}

    void addStart() {
        const Station& start = plan_.line[0];
        const float span = 2 * (start.halfWidth + plan_.road.margin());
        site_.place(signs_.gantry(span), Roadside, {start.position, start.heading()});
        // The two sides are numbered two apart, so hoardings that face each other never share a
        // number.
        for (int i = 0; i < 4; ++i)
            for (float side : {-1, 1}) put(signs_.hoarding(i + (side > 0) * 2), 10 + 8.6f * i, side, 0.3f, 90);
    }

    void addBend(const Bend& bend, float straightBefore) {
        const float step = plan_.line.step(), entry = bend.first * step, exit = bend.last * step;
        const bool hasTyres = bend.radius < tyreRadius;
        const Prop chevron = signs_.chevron(-bend.outside);
        // Tighter corners get closer arrows: a radius of 45 m sets them 10 m apart, and from 63 m
        // up the step stays at 14 m.
        for (float at = entry + 6; at < exit; at += std::min(bend.radius / 4.5f, 14.f))
            put(chevron, at, bend.outside, hasTyres ? 3 : 1.1f, 25);
        if (hasTyres) addTyres(entry + 10, exit - 10, bend.outside);
        // A board must fall on the straight itself. With 120 m of it, those for 50 and 100 m stand
        // and the one for 150 m is dropped.
        for (int metres = 50; metres <= 150 && bend.radius < brakingRadius && metres < straightBefore; metres += 50)
            put(signs_.distanceBoard(metres), entry - metres, bend.outside, 1.4f, 10);
        // Adverts close before a corner would hide its arrows.
        for (int i = 0; i < 3 && straightBefore > 130; ++i)
            put(signs_.hoarding(bend.first), entry - 125 + 8.6f * i, -bend.outside, 0.3f, 90);
    }

private:
    void addTyres(float from, float to, float side) {
        const float beyond = plan_.road.margin() + 0.7f, length = tyres_.bounds().size().x;
        while (from < to) {
            const Station station = plan_.line.at(from);
            site_.place(tyres_, Roadside, {station.beside(side, beyond), station.heading() + 90});
            // The wall's length is measured out at the barrier but `from` runs along the centre
            // line, so the step is divided by the stretch; otherwise walls would gape or overlap
            // in a curve.
            from += length / station.stretch(side, beyond);
        }
    }

    /// `turn` is in degrees, from facing the cars that come to facing across the road.
    void put(const Prop& prop, float distance, float side, float setBack, float turn) {
        const Station station = plan_.line.at(distance);
        site_.place(prop, Planted,
                    {station.beside(side, plan_.road.margin() + setBack), station.heading() + 180 + side * turn});
    }

    Site& site_;
    const CircuitPlan& plan_;
    const props::TrackSigns signs_;
    const Prop tyres_ = props::tyreWall();
};

}  // namespace

void addSignage(Site& site, const CircuitPlan& plan) {
    Signage signage(site, plan);
    signage.addStart();
    int lastExit = 0;
    for (const Bend& bend : bendsOf(plan.line)) {
        signage.addBend(bend, (bend.first - lastExit) * plan.line.step());
        lastExit = bend.last;
    }
}

}  // namespace qv
