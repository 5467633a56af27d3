/*
 * Maps the names used in a circuit's file to functions that build props. These take different
 * arguments, so small adapters wrap them into the one signature that PropKind holds, each passing
 * on the parts of the order that its function needs. The table joins name, footing, maker, colour
 * and variants, and the lookup hands out pointers into it.
 */
#include "art/circuits/props.h"

#include <algorithm>

#include "art/circuits/sights.h"
#include "art/scenery/nature.h"
#include "art/scenery/trackside.h"
#include "art/town/buildings.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv {
namespace {

using enum PropKind::Footing;
using Order = const PropKind::Order&;

// Ignores the whole order, so a colour from the plan has no effect on these kinds.
auto fixed(Prop (*make)()) {
    return [make](Order) { return make(); };
}
auto colored(Prop (*make)(int, Color)) {
    return [make](Order order) { return make(order.seed, order.color); };
}
// For Roadside kinds only: Dresser leaves the span at 0 for the other footings.
auto spanning(Prop (*make)(float)) {
    return [make](Order order) { return make(order.span); };
}
/// Buildings of four widths, from `least` metres up.
auto block(Prop (*make)(int, Vec2), float least) {
    // The seed picks the width, while the depth stays at `least`: towers are 20, 22.5, 25 or 27.5
    // m wide. The variants of these kinds are multiples of 4, so a run of that many seeds holds
    // each width equally often. Seeds must not be negative, or the remainder would take the width
    // below `least`.
    return [=](Order order) { return make(order.seed, {least + 2.5f * (order.seed % 4), least}); };
}

// An empty colour stands where only the number of variants is needed. A kind with neither a colour
// here nor one in the plan is ordered in the circuit's accent, as the grandstand is. Dresser uses
// the addresses of these entries as keys, so they must stay in place while it works.
const PropKind kinds[] = {
    {"plane_tree", Wild, colored(props::planeTree), rgb(0x6a9a3c)},
    {"cypress", Wild, colored(props::cypress), rgb(0x35623a)},
    {"palm", Wild, [](Order order) { return props::palm(order.seed); }},
    {"pine", Wild, colored(props::pine), rgb(0x4c8a4a)},
    {"bush", Wild, colored(props::bush), rgb(0x5c8a3a)},
    {"flowers", Wild, colored(props::flowers), rgb(0xe02a22)},
    {"rock", Wild, colored(props::rock), rgb(0x9a9088)},
    {"crag", Wild, colored(props::crag), rgb(0x8c8c88)},
    {"butte", Wild, colored(props::butte), rgb(0xc98a56)},
    {"sheep", Wild, fixed(sights::sheep)},

    {"grandstand", Planted, colored(props::grandstand)},
    {"pits", Planted, [](Order order) { return props::pits(order.color); }},
    {"flag", Planted, [](Order order) { return props::flag(order.color); }},
    {"street_lamp", Planted, [](Order) { return town::streetLamp(); }},
    {"billboard", Planted, [](Order order) { return town::billboard(order.seed); }, {}, town::billboardCount},
    {"big_wheel", Planted, fixed(sights::bigWheel)},
    {"camel", Planted, fixed(sights::camel)},
    {"tent", Planted, fixed(sights::tent)},
    {"wind_turbine", Planted, fixed(sights::windTurbine)},

    {"shops", Founded, block(town::shopBlock, 14), {}, 16},
    {"tower", Founded, block(town::towerBlock, 20), {}, 12},
    {"old_house", Founded, block(town::oldHouse, 11), {}, 12},
    {"lodge", Founded, [](Order order) { return sights::lodge(order.seed); }, {}, 8},
    {"bazaar", Founded, [](Order) { return town::bazaar(); }},
    {"mosque", Founded, fixed(town::mosque)},
    {"shrine", Founded, fixed(town::shrine)},
    {"minaret", Founded, fixed(town::minaret)},
    {"monument", Founded, fixed(town::monument)},
    {"sky_tower", Founded, fixed(town::skyTower)},
    {"fountain", Founded, fixed(town::fountain)},
    {"caravanserai", Founded, fixed(sights::caravanserai)},
    {"citadel", Founded, fixed(sights::citadel)},
    {"ice_house", Founded, fixed(sights::iceHouse)},

    {"bridge_bay", Roadside, fixed(sights::bridgeBay)},
    {"city_gate", Roadside, spanning(sights::cityGate)},
    {"footbridge", Roadside, spanning(town::footbridge)},
    {"sign_gantry", Roadside, spanning(town::signGantry)},
    {"gallery", Roadside, spanning(sights::gallery)},
    {"cable_car", Roadside, spanning(sights::cableCar)},
    {"rock_arch", Roadside, [](Order order) { return sights::rockArch(order.span, order.color); }, rgb(0xc98a56)},
};

}  // namespace

// The match is exact, capitals included. The position found in an array is a plain pointer, so it
// can be returned as it is.
const PropKind* findPropKind(std::string_view name) {
    const auto found = std::ranges::find(kinds, name, &PropKind::name);
    return found == std::end(kinds) ? nullptr : found;
}

}  // namespace qv
