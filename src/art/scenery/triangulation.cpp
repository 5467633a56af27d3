#include "art/scenery/triangulation.h"

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

using Point = glm::dvec2;
using Edge = std::pair<int, int>;

/// A triangle with the circle through its corners.
struct Face {
    std::array<int, 3> corners;
    Point centre{0};
    double radiusSquared;

    Face(const std::vector<Point>& points, std::array<int, 3> corners) : corners(corners) {
        const Point a = points[corners[0]], b = points[corners[1]] - a, c = points[corners[2]] - a;
        const double bb = glm::dot(b, b), cc = glm::dot(c, c);
        const Point toCentre = Point(c.y * bb - b.y * cc, b.x * cc - c.x * bb) / (2 * (b.x * c.y - b.y * c.x));
        centre = a + toCentre;
        radiusSquared = glm::dot(toCentre, toCentre);
    }
};

/// An edge that two removed triangles share is no part of the rim of the hole that they leave.
void addToRim(std::vector<Edge>& rim, const Face& face) {
    for (int i = 0; i < 3; ++i) {
        const int from = face.corners[i], to = face.corners[(i + 1) % 3];
        if (!std::erase(rim, Edge{to, from})) rim.emplace_back(from, to);
    }
}

}  // namespace

std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& given) {
    const int count = static_cast<int>(given.size());
    constexpr double vast = 1e5;
    std::vector<Point> points(given.begin(), given.end());
    points.insert(points.end(), {{-vast, -vast}, {0, vast}, {vast, -vast}});
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return points[index].x; });

    // The points come from left to right, so a triangle whose circle has been left behind is final.
    std::vector<Face> open{Face(points, {count, count + 1, count + 2})}, done;
    std::vector<Edge> rim;
    for (int index : order) {
        rim.clear();
        std::erase_if(open, [&](const Face& face) {
            const Point offset = points[index] - face.centre;
            if (offset.x > 0 && offset.x * offset.x > face.radiusSquared)
                done.push_back(face);
            else if (glm::dot(offset, offset) < face.radiusSquared)
                addToRim(rim, face);
            else
                return false;
            return true;
        });
        for (auto [from, to] : rim) open.emplace_back(points, std::array{from, to, index});
    }

    done.insert(done.end(), open.begin(), open.end());
    std::vector<std::array<int, 3>> triangles;
    for (const Face& face : done)
        if (std::ranges::max(face.corners) < count) triangles.push_back(face.corners);
    return triangles;
}

}  // namespace qv
