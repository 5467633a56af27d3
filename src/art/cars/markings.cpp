#include "art/cars/markings.h"

#include <numeric>

namespace qv {
namespace {

constexpr float layerGap = 0.0016f;  ///< Metres between a marking and the one below it, close up.

bool isLamp(Finish finish) {
    return finish >= Finish::Headlamp;
}

/// A line with its corners bent round, as a door's are.
std::vector<Vec2> eased(const std::vector<Vec2>& line) {
    constexpr int pieces = 2;
    const Outline loop = rounded(line, 0.09f, pieces);
    std::vector<Vec2> path{line.front()};
    path.insert(path.end(), loop.begin() + pieces + 1, loop.end() - pieces - 1);
    path.push_back(line.back());
    return path;
}

std::vector<Outline> outlinesOf(const Marking& marking, Fineness fineness, float margin = 0) {
    if (marking.radius > 0) {
        const int sides = byFineness(fineness, marking.radius > 0.05f ? 16 : 10, 8, 6, 4);
        return {discOutline(marking.points[0], marking.radius + margin, sides)};
    }
    if (marking.width == 0)
        return {rounded(grown(marking.points, margin), marking.round + (marking.round > 0 ? margin : 0),
                        byFineness(fineness, marking.round > 0.025f ? 3 : 2, marking.round > 0.04f ? 1 : 0, 0, 0))};
    std::vector<Outline> strokes;
    const std::vector<Vec2> path = marking.finish == Finish::Seam ? eased(marking.points) : marking.points;
    for (std::size_t i = 1; i < path.size(); ++i)
        strokes.push_back(strokeOutline(path[i - 1], path[i], marking.width + 2 * margin));
    return strokes;
}

Stencil stencilOf(const CarShape& shape, const Marking& marking, const Outline& outline) {
    if (marking.view == CarView::Top) {
        float deck = shape.body.top.greatest();
        for (Vec2 point : outline) deck = std::min(deck, shape.body.top(point.y));
        return {marking.view, outline, deck - shape.body.crown - 0.1f};
    }
    if (marking.view == CarView::Side) return {marking.view, outline, shape.body.plan.greatest() * 0.7f};
    return {marking.view, outline, (marking.view == CarView::Front ? shape.nose() : -shape.tail()) - marking.reach};
}

Bounds extentOf(const Marking& marking) {
    Bounds extent;
    for (const Outline& outline : outlinesOf(marking, Fineness::Near))
        for (Vec2 point : outline) extent.include(Vec3(point, 0));
    return extent;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

/// From afar only the lamps and the larger markings are worth their triangles.
bool showsAt(const Marking& marking, Fineness fineness) {
    if (marking.finish == Finish::Seam) return fineness == Fineness::CloseUp;
    if (marking.finish == Finish::Headlamp || marking.finish == Finish::TailLamp) return true;
    if (fineness == Fineness::Far && marking.view == CarView::Side) return false;
    float area = 0;
    for (const Outline& outline : outlinesOf(marking, Fineness::Near)) area += std::abs(signedArea(outline));
    return area > byFineness(fineness, 0.f, isLamp(marking.finish) ? 0.f : 0.008f, 0.04f, 0.12f);
}

/// How a marking lies over the earlier ones that it covers.
struct Seat {
    int layer = 1;
    float relief = 0;
};

std::vector<Seat> seatsOf(const std::vector<Marking>& markings) {
    std::vector<Seat> seats;
    std::vector<Bounds> extents;
    for (const Marking& marking : markings) {
        const Bounds extent = extentOf(marking);
        Seat seat{marking.finish == Finish::Seam ? 1 : marking.view < CarView::Side ? 3 : 2};
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const Marking& below = markings[i];
            if (below.view != marking.view || below.finish == Finish::Seam || !overlap(extents[i], extent)) continue;
            seat.layer = std::max(seat.layer, seats[i].layer + 1);
            const Bounds middle{extent.centre(), extent.centre()};
            if (overlap(extents[i], middle)) seat.relief = std::max(seat.relief, seats[i].relief + below.relief);
        }
        if (marking.edge || marking.bars != IVec2(0)) ++seat.layer;
        seats.push_back(seat);
        extents.push_back(extent);
    }
    return seats;
}

float gapAt(Fineness fineness) {
    return layerGap * byFineness(fineness, 1.f, 1.f, 2.f, 5.f);
}

class Painter {
public:
    Painter(const CarShape& shape, Skin& body, const Skin& roof, Panels& panels)
        : shape_(shape), body_(body), whole_(body), wholeWithRoof_(body), panels_(panels), fineness_(panels.fineness) {
        wholeWithRoof_.add(roof);
    }

    void draw(const Marking& marking, Seat seat) {
        const float base = (fineness_ <= Fineness::Near ? seat.relief : 0) + seat.layer * gapAt(fineness_);
        const bool hasRelief = std::abs(marking.relief) > byFineness(fineness_, 0.f, 0.045f, 0.2f, 1.f);
        const float top = base + (fineness_ <= Fineness::Near ? std::max(marking.relief, 0.f) : 0);
        const bool hasEdge = marking.edge && fineness_ <= Fineness::Near;
        const bool sunken = hasRelief && marking.relief < 0;

        const std::vector<Outline> outlines = outlinesOf(marking, fineness_);
        const std::vector<Outline> outer = hasEdge ? outlinesOf(marking, fineness_, marking.edgeWidth) : outlines;
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const Stencil stencil = stencilOf(shape_, marking, outlines[i]), rim = stencilOf(shape_, marking, outer[i]);
            if (hasEdge) drawEdge(marking, rim, sunken ? &stencil : nullptr, top - gapAt(fineness_));
            if (hasRelief && !sunken) drawSides(marking, rim, top);
            if (sunken)
                drawRecess(marking, stencil);
            else
                drawFace(marking, pieceOf(stencil).lifted(top));
        }
        if (fineness_ != Fineness::CloseUp) return;
        drawBars(marking, top + layerGap / (sunken ? -2 : 2));
        if (hasCore(marking)) drawCore(marking, top + layerGap / 2);
    }

private:
    Skin pieceOf(const Stencil& stencil) const {
        return (stencil.view == CarView::Top ? wholeWithRoof_ : whole_).within(stencil);
    }

    void drawFace(const Marking& marking, const Skin& face) {
        const Color color = panels_.colorOf(marking.finish, marking.color);
        panels_.draw(face, marking.finish, hasCore(marking) ? Color(Vec3(color) * 0.66f, 1) : color);
    }

    /// A broad lamp is dim, with a bright middle, which gives it depth.
    bool hasCore(const Marking& marking) const {
        const Vec3 size = extentOf(marking).size();
        return fineness_ == Fineness::CloseUp && isLamp(marking.finish) && marking.width == 0 && size.y > 0.052f;
    }

    void drawCore(const Marking& marking, float height) {
        Marking core = marking;
        core.radius *= 0.7f;
        core.round = std::max(core.round, 0.012f);
        const Vec2 middle = std::reduce(core.points.begin(), core.points.end(), Vec2(0)) / float(core.points.size());
        for (Vec2& point : core.points) point = glm::mix(middle, point, Vec2(0.8f, 0.66f));
        const Stencil stencil = stencilOf(shape_, core, outlinesOf(core, fineness_)[0]);
        panels_.draw(pieceOf(stencil).lifted(height), marking.finish, marking.color);
    }

    void drawEdge(const Marking& marking, const Stencil& rim, const Stencil* hole, float height) {
        Skin edge = pieceOf(rim);
        if (hole) edge.cutOut(*hole);
        panels_.draw(edge.lifted(height), marking.edge.value_or(marking.finish));
    }

    void drawSides(const Marking& marking, const Stencil& rim, float height) {
        panels_.drawWalls(
            pieceOf(rim).border(rim), [&](const SkinPoint& point) { return point.position + point.outward * height; },
            marking.edge.value_or(marking.finish), marking.edge ? std::nullopt : marking.color);
    }

    void drawRecess(const Marking& marking, const Stencil& stencil) {
        const Skin floor = body_.cutOut(stencil);
        const Vec3 inward = towardViewer(marking.view) * marking.relief;
        panels_.draw(floor.moved(inward), marking.finish, marking.color);
        const bool painted = marking.finish == Finish::Paint || marking.relief < -0.1f;
        panels_.drawWalls(
            floor.border(stencil), [&](const SkinPoint& point) { return point.position + inward; },
            painted ? Finish::Paint : Finish::Black, painted ? rgb(0xd0d0d0) : rgb(0x1a1b1e));
    }

    void drawBars(const Marking& marking, float height) {
        if (marking.bars == IVec2(0)) return;
        const Skin face = pieceOf(stencilOf(shape_, marking, outlinesOf(marking, fineness_)[0])).lifted(height);
        const Bounds extent = extentOf(marking);
        const bool bright = marking.edge == Finish::Chrome;
        for (int axis = 0; axis < 2; ++axis)
            for (int bar = 1; bar <= marking.bars[axis]; ++bar) {
                Vec2 from = Vec2(extent.min) - 0.1f, to = Vec2(extent.max) + 0.1f;
                from[axis] = to[axis] = glm::mix(extent.min[axis], extent.max[axis], bar / (marking.bars[axis] + 1.f));
                const Skin strip = face.within({marking.view, strokeOutline(from, to, bright ? 0.011f : 0.016f)});
                if (marking.finish != Finish::Grille)
                    panels_.draw(strip, Finish::Grille);
                else
                    panels_.draw(strip, bright ? Finish::Chrome : Finish::Black,
                                 bright ? carColors::chrome : rgb(0x35373c));
            }
    }

    const CarShape& shape_;
    Skin& body_;
    Skin whole_, wholeWithRoof_;
    Panels& panels_;
    Fineness fineness_;
};

}  // namespace

void drawMarkings(const CarShape& shape, Skin& body, const Skin& roof, Panels& panels) {
    Painter painter(shape, body, roof, panels);
    const std::vector<Seat> seats = seatsOf(shape.markings);
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (showsAt(shape.markings[i], panels.fineness)) painter.draw(shape.markings[i], seats[i]);
}

std::vector<Lens> lensesOf(const CarShape& shape, const Skin& body) {
    constexpr float overAllLevels = 0.012f;  ///< Metres by which the levels of detail differ.
    std::vector<Lens> lenses;
    const std::vector<Seat> seats = seatsOf(shape.markings);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Marking& marking = shape.markings[i];
        if (!isLamp(marking.finish)) continue;
        const float height =
            seats[i].relief + std::max(marking.relief, 0.f) + seats[i].layer * layerGap + overAllLevels;
        Skin skin;
        for (const Outline& outline : outlinesOf(marking, Fineness::Near))
            skin.add(body.within(stencilOf(shape, marking, outline)).lifted(height));
        if (!skin.facets.empty()) lenses.push_back({marking.finish, std::move(skin)});
    }
    return lenses;
}

float reliefAt(const CarShape& shape, CarView view, Vec2 place) {
    float relief = 0;
    const Bounds spot{Vec3(place - 0.05f, 0), Vec3(place + 0.05f, 0)};
    for (const Marking& marking : shape.markings)
        if (marking.view == view && overlap(extentOf(marking), spot)) relief = std::max(relief, marking.relief);
    return relief;
}

}  // namespace qv
