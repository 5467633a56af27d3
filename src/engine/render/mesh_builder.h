// Makes meshes from simple shapes. Each shape takes the colour, texture region and placement in force.
//
//     MeshBuilder lamp;
//     lamp.color(rgb(0x404448)).cylinder({0, 0, 0}, {0, 6, 0}, 0.1f);
//     {
//         const auto head = lamp.at({0.6f, 6, 0}, {0, 0, 10});
//         lamp.box({0, 0, 0}, {1.2f, 0.1f, 0.3f});
//     }
//     node.add<Model>(lamp.mirrorX().build(), materials::lit());
//
// Corners run CLOCKWISE as seen from the front.
#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh.h"

namespace qv {

/// Degrees. Neighbouring faces that meet at less than the crease angle are shaded as one curved surface.
namespace crease {
constexpr float flat = 0, usual = 50, smooth = 180;
}

struct LoftOptions {
    float crease = crease::usual;
    bool closed = false;   ///< Joins each row's last point to its first, making a tube.
    bool capped = false;   ///< Fills the first and the last row.
    bool flipped = false;  ///< Shows the other side.
    /// The colour of the cell that starts at that point, in place of the builder's. A cell without one is left out and
    /// still bends its neighbours' shading, so that several materials can share one smooth surface.
    std::function<std::optional<Color>(int row, int column)> cellColor;
};

class MeshBuilder {
public:
    using Rows = std::vector<std::vector<Vec3>>;

    /// Keeps a placement in force until it goes out of scope.
    class [[nodiscard]] Placed {
    public:
        Placed(MeshBuilder& builder, const Mat4& matrix) : builder_(builder), before_(builder.matrix_) {
            builder.matrix_ = before_ * matrix;
        }
        Placed(const Placed&) = delete;
        ~Placed() { builder_.matrix_ = before_; }

    private:
        MeshBuilder& builder_;
        Mat4 before_;
    };

    MeshBuilder& color(Color color);
    /// The part of the texture that each following face, or whole curved surface, shows. Beyond 1 it repeats.
    MeshBuilder& region(Vec2 topLeft, Vec2 bottomRight);
    /// Placements nest. A negative scale mirrors, and faces stay right side out.
    Placed at(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
    Placed at(const Mat4& matrix) { return {*this, matrix}; }

    // Faces

    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A level rectangle that faces up, `size` along X and Z. The top of its texture is toward +Z.
    MeshBuilder& floor(Vec3 centre, Vec2 size);
    /// A flat face with any outline that does not cross itself.
    MeshBuilder& polygon(const std::vector<Vec3>& outline);

    // Solids

    MeshBuilder& box(Vec3 centre, Vec3 size);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A cylinder with two radii, either of which may be 0.
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
                      float crease = crease::smooth);
    MeshBuilder& sphere(Vec3 centre, Vec3 radii, int sides = 12, float crease = crease::smooth);
    /// Turns a profile of (radius, height) points about the Y axis. A profile that rises faces outward.
    MeshBuilder& lathe(const std::vector<Vec2>& profile, int sides = 12, float crease = crease::usual);
    /// Gives an (X, Y) outline, which may run either way round, a depth along Z.
    MeshBuilder& extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, float crease = crease::flat);
    /// A surface through rows of equally many points. Seen from the front, the points of a row run to the right and the
    /// rows follow each other upward: a road's rows run to +X and follow each other to +Z, and a body's sections run
    /// clockwise, seen from behind, and follow each other to +Z.
    MeshBuilder& loft(const Rows& rows, const LoftOptions& options = {});

    // The whole

    /// Adds ready triangles, placed, and tinted by the colour in force.
    MeshBuilder& append(const Geometry& geometry);
    /// Adds the mirror image, across X = 0, of everything so far.
    MeshBuilder& mirrorX();

    bool isEmpty() const { return geometry_.indices.empty(); }
    Geometry& geometry() { return geometry_; }
    const Geometry& geometry() const { return geometry_; }
    MeshPtr build() const { return std::make_shared<Mesh>(geometry_); }

private:
    /// `uv` is 0..1 within the region.
    Vertex vertex(Vec3 position, Vec3 normal, Vec2 uv) const;
    MeshBuilder& add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    Geometry geometry_;
    Mat4 matrix_{1};
    Pixel color_{255};
    Vec2 regionStart_{0}, regionEnd_{1};
};

}  // namespace qv
