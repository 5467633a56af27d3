// The furniture of a race track. None of it is solid: it stands behind the barriers.
#pragma once

#include "art/scenery/prop.h"

namespace qv::props {

/// A stand of 26 m under a striped roof, full of people.
Prop grandstand(int seed, Color accent);
/// A row of pit garages 36 m long, with a control tower.
Prop pits(Color accent);
/// A tall banner on a pole.
Prop flag(Color color);
/// 2.8 m of stacked tyres.
Prop tyreWall();

/// The props that carry words or arrows. They share one picture.
class TrackSigns {
public:
    /// `title` is Persian, in logical order.
    TrackSigns(std::string_view title, Color accent);

    /// Carries the title across a road that runs along Z, on towers `span` metres apart.
    Prop gantry(float span) const;
    /// Tells 50, 100 or 150 metres to a corner.
    Prop distanceBoard(int metres) const;
    /// An arrow that points to the viewer's right (1) or left (-1).
    Prop chevron(float side) const;
    /// An advert 8 m long; `index` picks it.
    Prop hoarding(int index) const;

private:
    Color accent_;
    MaterialPtr material_;
};

}  // namespace qv::props
