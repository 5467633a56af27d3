// What a car looks like, as data/cars/shapes/<id>.toml says. All lengths are metres in the car's space, and only the
// right half is described. A profile along the car lists [Z, value] from the tail to the nose.
#pragma once

#include <optional>
#include <string>

#include "art/cars/car_model.h"
#include "art/cars/curve.h"
#include "art/cars/stencil.h"
#include "vehicle/tuning.h"

namespace qv {

/// The body below the windows: a box with rounded edges, bent to these profiles.
struct BodyShape {
    Curve top;         ///< Height of the centre line. Its ends are the car's.
    Curve bottom;      ///< Height of the lower edge.
    Curve plan;        ///< Half the width.
    Curve wings;       ///< How far the wings rise over the centre line.
    Curve ridge;       ///< How far the middle of the bonnet is raised, or sunk, between two creases.
    Curve section;     ///< [share of the height, how far the flank is drawn in].
    Curve nose, tail;  ///< [share of the height, how far that end is set back].
    float crown = 0;   ///< How far the deck falls from the centre line to the flank.
    Vec2 sweep{0};     ///< How far the corners are set back: at the tail, at the nose.
    Vec3 rounding{0};  ///< Radii of the edges along X, Y and Z.
    Vec2 crease{0};    ///< The line along the flank: its share of the height, and how far it stands out.
};

/// The roof, pillars and windows: another such box, standing on the deck.
struct CabinShape {
    Vec2 base{0};     ///< Z of the foot of the rear screen and of the windscreen.
    Curve roof;       ///< Height of the centre line. Its ends are the tops of the two screens.
    float ledge = 0;  ///< From the flank in to the side windows.
    float lean = 0;   ///< How much narrower each side is at the roof.
    float taper = 0;  ///< How much narrower each side is at the back.
    Vec2 bow{0};      ///< How far the rear screen and the windscreen curve round.
    float rounding = 0;
    Vec2 rearPillar{0};          ///< Its width at the foot and at the top.
    std::vector<float> pillars;  ///< Z of the posts between side windows.
    bool paintedPillars = false, chromeFrames = false, blackRoof = false;
    float rearScreenFoot = 0;  ///< Share of the cabin's height.
};

enum class Finish {
    Paint,
    Black,  ///< Matt plastic.
    Gloss,  ///< Dark, unless it has a colour: lamp housings, stripes.
    Chrome,
    Grille,
    Seam,
    Headlamp,
    TailLamp,
    Indicator,
    ReverseLamp,
    FogLamp,
};

/// Something drawn on the body: a convex outline, a disc or a line. Later ones lie over earlier ones.
struct Marking {
    CarView view = CarView::Front;
    Finish finish = Finish::Black;
    std::optional<Color> color;
    Outline points;
    float radius = 0;  ///< Of a disc, whose centre is the only point.
    float width = 0;   ///< Of a line.
    float round = 0;   ///< Radius of an outline's corners.
    float reach = 0;   ///< How far from that end of the car it wraps round.
    float relief = 0;  ///< How far it stands out, or if negative lies in.
    std::optional<Finish> edge;
    float edgeWidth = 0;
    IVec2 bars{0};  ///< Upright and level bars across it, in the finish of the edge.
};

/// Rails, racks and guards.
struct Tube {
    std::vector<Vec3> path;
    float radius = 0;
    Finish finish = Finish::Black;
};

/// Lengths are shares of the rim's radius.
struct RimDesign {
    int spokes = 5;
    float rootWidth = 0.2f, tipWidth = 0.2f;
    float fork = 0;   ///< Degrees by which each spoke parts into two.
    float twist = 0;  ///< Degrees by which the tips trail the roots.
    float hub = 0.24f;
    float lip = 0.08f;
    float dish = 0.1f;  ///< How far the hub lies in; negative for a domed cap.

    auto operator<=>(const RimDesign&) const = default;
};

struct WheelLook {
    float rimShare = 0;  ///< Of the wheel's radius.
    bool knobbly = false;
    RimDesign stockRim;
};

struct ArchShape {
    float gap = 0;    ///< Over the tyre.
    float flare = 0;  ///< How far the lip stands out.
    float lip = 0;    ///< Its width.
    bool black = false, square = false;
};

struct SpoilerMount {
    float z = 0, halfWidth = 0;
    float height = 1;  ///< Scales the wings' legs: low on a roof.
    bool stockWing = false;
};

struct CarShape {
    FactoryLook factory;
    VehicleDimensions size;  ///< From the car's tuning, which alone says where the wheels are.
    BodyShape body;
    CabinShape cabin;
    WheelLook wheel;
    ArchShape arch;
    SpoilerMount spoiler;
    std::vector<Marking> markings;
    std::vector<Tube> tubes;
    std::vector<Vec3> exhausts;  ///< X, Y and radius of each pipe, left and right.
    Vec2 plateHeights{0};        ///< Rear, front.
    PlateTexts plateTexts;
    float spareWheelHeight = 0;  ///< On the tailgate; 0 for none.
    Color seats{0};

    float tail() const { return body.top.first(); }
    float nose() const { return body.top.last(); }
    float archRadius() const { return size.wheelRadius + arch.gap; }

    Bounds bounds() const;
};

/// Throws FatalError.
CarShape readCarShape(const Data& file, const VehicleDimensions& size);
/// Read once. Throws FatalError.
const CarShape& carShape(std::string_view carId);

}  // namespace qv
