#include "engine/ui/follower.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace qv {
namespace {

constexpr float slack = 1;     ///< Pixels by which two that make way may touch.
constexpr float mostRise = 2;  ///< Of its own height: how far one climbs to make way before it hides instead.

std::vector<const KeptClearOfFollowers*>& keptClear() {
    static std::vector<const KeptClearOfFollowers*> panels;
    return panels;
}

std::vector<const Follower*>& followers() {
    static std::vector<const Follower*> all;
    return all;
}

Box moved(const Box& box, Vec2 move) {
    return {box.min + move, box.max + move};
}

/// The least move that brings the box within the bounds.
Box keptWithin(const Box& box, const Box& bounds) {
    return moved(box, glm::max(bounds.min - box.min, 0.f) + glm::min(bounds.max - box.max, 0.f));
}

bool overlaps(const Box& one, const Box& other) {
    return !one.overlap(other).grown(-slack).isEmpty();
}

/// Raises the box above those already taken that it would cover; none where it would climb too far or off the screen,
/// onto a follower that stays in its place, or under a panel kept clear.
std::optional<Box> clearOf(Box box, const std::vector<Box>& taken, const std::vector<Box>& staying) {
    const float start = box.min.y, most = mostRise * box.size().y;
    for (bool rose = true; rose;) {
        rose = false;
        for (const Box& other : taken) {
            if (!overlaps(box, other)) continue;
            box = moved(box, {0, other.max.y - box.min.y});
            rose = true;
        }
        if (box.min.y - start > most) return std::nullopt;
    }
    if (box.max.y > Canvas::screenBox().max.y + slack || KeptClearOfFollowers::isAnyOver(box)) return std::nullopt;
    const auto isOnto = [&box](const Box& other) { return overlaps(box, other); };
    if (box.min.y > start && std::ranges::any_of(staying, isOnto)) return std::nullopt;
    return box;
}

const KeptClearOfFollowers* panelOver(const Box& box) {
    const auto over = std::ranges::find_if(keptClear(), [&box](const KeptClearOfFollowers* panel) {
        return panel->node().isLive() && !panel->rect().screenBox().overlap(box).isEmpty();
    });
    return over == keptClear().end() ? nullptr : *over;
}

/// Lowers a box that shows the way below the panels kept clear that it would lie under, as long as it stays on the
/// screen: a sign waiting at the top edge goes on showing under a list of racers there.
std::optional<Box> belowKeptClear(Box box) {
    for (std::size_t step = 0; step <= keptClear().size(); ++step) {
        const KeptClearOfFollowers* panel = panelOver(box);
        if (!panel) return box.min.y >= Canvas::screenBox().min.y ? std::optional(box) : std::nullopt;
        box = moved(box, {0, panel->rect().screenBox().min.y - box.max.y});
    }
    return std::nullopt;
}

}  // namespace

Follower::Follower(Ref<Node> target, Vec3 offset) : target(target), offset(offset) {
    // Hung from a point, so that others can tell where it would go before it is first arranged.
    rect().setAnchors(Vec2(0), Vec2(0));
    followers().push_back(this);
}

Follower::~Follower() {
    std::erase(followers(), this);
}

void Follower::arrange() {
    isInSight_ = false;
    const Camera* camera = Camera::main();
    if (!camera || !rect().parent()) return;
    rect().setAnchors(Vec2(0), Vec2(0));
    const std::optional<Box> box = sharedSpot(*camera);
    if (!box) return;
    rect().setPosition(rect().parent()->fromScreen(box->at(rect().pivot())));
    isInSight_ = true;
}

std::optional<Follower::Spot> Follower::ownSpot(const Camera& camera) const {
    if (!isLive() || !target || !target->isLive() || !rect().parent()) return std::nullopt;
    const Vec3 point = target->worldPosition() + offset;
    const float distance = glm::distance(point, camera.node().worldPosition());
    const std::optional<Vec2> pixel = camera.toScreen(point);
    if (!pixel || distance > reach) return std::nullopt;
    const Box shown = rect().screenBox(), screen = Canvas::screenBox();
    const Box box = moved(shown, *pixel - shown.at(rect().pivot()));
    if (!staysOnScreen && box.overlap(screen).isEmpty()) return std::nullopt;
    return Spot{keptWithin(box, screen), distance};
}

std::optional<Box> Follower::sharedSpot(const Camera& camera) const {
    const std::optional<Spot> own = ownSpot(camera);
    if (!own) return std::nullopt;
    if (!makesWay) return ownPlace(own->box);

    // Each nearer one has made way in turn for those nearer still; of two as near, the older goes first. The others,
    // such as signs, keep their places.
    std::vector<Spot> nearer;
    std::vector<Box> staying;
    bool isOlder = true;
    for (const Follower* other : followers()) {
        if (other == this) {
            isOlder = false;
            continue;
        }
        const std::optional<Spot> spot = other->ownSpot(camera);
        if (!spot) continue;
        if (!other->makesWay) {
            if (const std::optional<Box> place = other->ownPlace(spot->box)) staying.push_back(*place);
        } else if (spot->distance < own->distance || (spot->distance == own->distance && isOlder)) {
            nearer.push_back(*spot);
        }
    }
    std::ranges::stable_sort(nearer, {}, &Spot::distance);
    std::vector<Box> taken;
    for (const Spot& spot : nearer)
        if (const std::optional<Box> box = clearOf(spot.box, taken, staying)) taken.push_back(*box);
    return clearOf(own->box, taken, staying);
}

std::optional<Box> Follower::ownPlace(const Box& spot) const {
    if (staysOnScreen) return belowKeptClear(spot);
    return KeptClearOfFollowers::isAnyOver(spot) ? std::nullopt : std::optional(spot);
}

KeptClearOfFollowers::KeptClearOfFollowers() {
    keptClear().push_back(this);
}

KeptClearOfFollowers::~KeptClearOfFollowers() {
    std::erase(keptClear(), this);
}

bool KeptClearOfFollowers::isAnyOver(const Box& box) {
    return panelOver(box) != nullptr;
}

}  // namespace qv
