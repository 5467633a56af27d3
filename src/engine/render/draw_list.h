// What one pass draws: the parts in view, gathered into as few calls as can be and put in the best order.
#pragma once

#include <map>

#include "engine/render/model.h"

namespace qv {

/// All that parts must share to be drawn in one call.
struct DrawState {
    const Mesh* mesh;
    const Texture* texture = nullptr;
    Shading shading = Shading::Unlit;
    Blend blend = Blend::Opaque;
    int decal = 0;
    bool twoSided = false;
    bool receivesShadow = false;
    bool mirrored = false;  ///< By a negative scale, which turns the winding round.

    bool isSeeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    auto operator<=>(const DrawState&) const = default;
};

/// All in which they may differ, as the vertex shader reads it.
struct Instance {
    glm::mat3x4 rows{1};  ///< Of the matrix to the world.
    Color color{1};
    float reflection = 0;
    float distance = 0;  ///< Metres from the eye, for sorting.
};

struct Batch {
    DrawState state;
    std::vector<Instance> instances;
};

class DrawList {
public:
    /// What the list is for. For shadows it leaves out what casts none, and ignores how the rest is shaded.
    enum class Purpose { View, Shadows };

    DrawList(Purpose purpose, Vec3 eye) : purpose_(purpose), eye_(eye) {}

    /// The live models on those layers that the matrix takes in, each at its level of detail.
    void addVisibleModels(const Mat4& worldToClip, Layers layers);
    void add(const Model& model, const DetailLevel& level, const Mat4& matrix, Color tint = Color(1));
    void add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = Color(1),
             bool receivesShadow = false);

    /// Solid things from near to far, so that hidden pixels are not shaded; then see-through ones from far to near.
    std::vector<Batch> sorted() &&;

private:
    Purpose purpose_;
    Vec3 eye_;
    std::vector<Batch> batches_;
    std::map<DrawState, std::size_t> batchOf_;
};

}  // namespace qv
