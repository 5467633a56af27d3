/*
 * Builds indexed triangles from outlines and from grids of points. An outline is laid flat in its
 * own plane, cut into triangles there, and keeps its points as vertices. A loft gets a normal for
 * each cell first, because a vertex normal is mixed from the cells around its point; only then are
 * the cells written out, sharing vertices wherever normal and colour agree. Shapes without an area
 * yield no triangles instead of an error.
 */
#include "engine/render/surfaces.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace qv {
namespace {

/// Positive when a, b and c run clockwise, with Y up.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// Cuts corners off a clockwise outline until none is left.
std::vector<std::uint32_t> clipEars(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto liesInEar = [&](std::uint32_t index) {
            const Vec2 p = points[index];
            // Points that coincide with a corner of the ear do not block it, so an outline may
            // touch itself. Points on its edges do.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // An outline that crosses itself runs out of ears; it is cut up all the same.
        if ((turn(a, b, c) < 0 || std::ranges::any_of(left, liesInEar)) && ++misses <= left.size()) {
            ++at;
            continue;
        }
        // Straight corners, and corners cut by force that bend the wrong way, are removed without
        // a triangle.
        if (turn(a, b, c) > 0) triangles.insert(triangles.end(), ear.begin(), ear.end());
        // `at` now stands on the following corner, or past the end, which the loop's modulo brings
        // back to 0.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

// Skins a grid of points for a single build. It keeps references to the rows and options, so both
// must outlive it.
class Skin {
public:
    Skin(const MeshBuilder::Rows& rows, const LoftOptions& options)
        : rows_(rows),
          options_(options),
          cellRows_(static_cast<int>(rows.size()) - 1),
          cellColumns_(static_cast<int>(rows[0].size()) - (options.closed ? 0 : 1)),
          leastAgreement_(std::cos(glm::radians(options.crease)) - 1e-5f),
          madeAt_(static_cast<std::size_t>(cellRows_ + 1) * (cellColumns_ + 1)) {
        for (int row = 0; row < cellRows_; ++row)
            for (int column = 0; column < cellColumns_; ++column) {
                // The cross product of the diagonals still works when one side of the cell has
                // shrunk to a point, as at the tip of a cone.
                const Vec3 area = glm::cross(point(row + 1, column + 1) - point(row, column),
                                             point(row, column + 1) - point(row + 1, column));
                cellNormals_.push_back(area == Vec3(0) ? area : directionOf(options.flipped ? -area : area));
            }
    }

    Geometry build(Pixel color) && {
        for (int row = 0; row < cellRows_; ++row)
            for (int column = 0; column < cellColumns_; ++column) {
                if (!options_.cellColor)
                    addCell(row, column, color);
                else if (const std::optional<Color> own = options_.cellColor(row, column))
                    addCell(row, column, toPixel(*own));
            }
        return std::move(geometry_);
    }

private:
    Vec3 point(int row, int column) const { return rows_[row][column % rows_[row].size()]; }

    void addCell(int row, int column, Pixel color) {
        const Vec3 face = cellNormals_[row * cellColumns_ + column];
        if (face == Vec3(0)) return;
        const std::uint32_t a = corner(row, column, face, color), b = corner(row + 1, column, face, color),
                            c = corner(row + 1, column + 1, face, color), d = corner(row, column + 1, face, color);
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }

    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto meet = [&](auto i, auto j) {
            return geometry_.vertices[i].position == geometry_.vertices[j].position;
        };
        // A cell with one collapsed side keeps its other triangle.
        if (meet(a, b) || meet(b, c) || meet(c, a)) return;
        if (options_.flipped) std::swap(b, c);
        geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
    }

    /// Cells that agree on a point's normal and colour share one vertex there.
    std::uint32_t corner(int row, int column, Vec3 face, Pixel color) {
        const Vec3 normal = normalAt(row, column, face);
        std::vector<std::uint32_t>& made = madeAt_[row * (cellColumns_ + 1) + column];
        // Exact comparison is enough: cells that accept the same neighbours add them up in the
        // same order and get identical sums.
        for (std::uint32_t index : made)
            if (geometry_.vertices[index].normal == normal && geometry_.vertices[index].color == color) return index;
        made.push_back(static_cast<std::uint32_t>(geometry_.vertices.size()));
        // Row 0 is at the bottom of the picture, the last row at its top.
        const Vec2 uv = Vec2(column, cellRows_ - row) / Vec2(cellColumns_, cellRows_);
        geometry_.vertices.push_back({point(row, column), normal, uv, color});
        return made.back();
    }

    // Adds up the cells around a point, at most four, that are within the crease angle of `face`.
    // At a crease of 30 degrees the limit is about 0.866, so two sides of a box, whose normals
    // give 0, keep a sharp edge.
    Vec3 normalAt(int row, int column, Vec3 face) const {
        Vec3 sum{0};
        for (int r = std::max(row - 1, 0); r <= std::min(row, cellRows_ - 1); ++r)
            for (int c : {column - 1, column}) {
                if (!options_.closed && (c < 0 || c >= cellColumns_)) continue;
                // Wraps around for closed rows, so the first and last columns get the same normal
                // and the seam does not show.
                const Vec3 neighbour = cellNormals_[r * cellColumns_ + (c + cellColumns_) % cellColumns_];
                if (glm::dot(neighbour, face) >= leastAgreement_) sum += neighbour;
            }
        return directionOf(sum);
    }

    const MeshBuilder::Rows& rows_;
    const LoftOptions& options_;
    int cellRows_, cellColumns_;
    float leastAgreement_;
    std::vector<std::vector<std::uint32_t>> madeAt_;
    std::vector<Vec3> cellNormals_;  ///< Zero for a cell without an area.
    Geometry geometry_;
};

}  // namespace

Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : axis::up;
}

Vec3 areaVector(const std::vector<Vec3>& outline) {
    // A fan from the first point. Parts that fold back in a hollow outline count negative and
    // cancel out, so the outline need not be convex.
    Vec3 sum{0};
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

std::vector<Vec3> circle(float radius, float height, int sides) {
    std::vector<Vec3> points;
    points.reserve(sides);
    for (int i = 0; i < sides; ++i)
        points.emplace_back(radius * std::cos(2 * pi * i / sides), height, radius * std::sin(2 * pi * i / sides));
    return points;
}

Geometry filledOutline(const std::vector<Vec3>& outline) {
    const Vec3 normal = directionOf(areaVector(outline));
    // An upright normal has no usable cross product with up, so another axis stands in. The normal
    // follows the winding, which makes the flattened outline clockwise, as clipEars needs.
    const Vec3 across = directionOf(glm::cross(normal, std::abs(normal.y) < 0.99f ? axis::up : axis::forward));
    const Vec3 upward = glm::cross(across, normal);
    std::vector<Vec2> flat;
    Bounds span;
    for (Vec3 point : outline) {
        flat.emplace_back(glm::dot(point - outline[0], across), glm::dot(point - outline[0], upward));
        span.include(Vec3(flat.back(), 0));
    }
    Geometry face{.indices = clipEars(flat)};
    // Also keeps outlines without an area away from the division by their span below.
    if (face.indices.empty()) return face;
    for (std::size_t i = 0; i < outline.size(); ++i)
        face.vertices.push_back(
            {outline[i], normal, Vec2(flat[i].x - span.min.x, span.max.y - flat[i].y) / Vec2(span.size())});
    return face;
}

Geometry loftedSurface(const MeshBuilder::Rows& rows, const LoftOptions& options, Pixel color) {
    if (std::ranges::any_of(rows, [&](const auto& row) { return row.size() != rows[0].size(); }))
        throw std::logic_error("The rows of a loft differ in length.");
    return rows[0].size() < 2 ? Geometry{} : Skin(rows, options).build(color);
}

}  // namespace qv
