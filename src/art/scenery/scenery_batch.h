// Gathers scenery that never moves into few models and fewer colliders. The ground is cut into square chunks, each of
// which is culled by itself, has a near and a far form, and costs one draw call for each material in it.
//
//     SceneryBatch ground({.castsShadow = false}), props;
//     ground.add(road.geometry(), asphalt);
//     ground.addGround(road.geometry());
//     props.bake(kiosk, {corner});
//     for (Vec3 spot : avenue) props.repeat(planeTree, {spot});
//     ground.finish(scene.addChild("ground"));
//     props.finish(scene.addChild("props"));
#pragma once

#include <map>

#include "art/scenery/prop.h"
#include "engine/physics/collider.h"

namespace qv {

/// From where something is seen.
enum class Seen { Near, Far, Always };

struct BatchOptions {
    float chunkSize = 160;  ///< Metres a side. Larger chunks cost fewer draw calls and more triangles.
    float nearReach = 90;   ///< Metres from the camera, beyond which the far form is drawn.
    float farReach = std::numeric_limits<float>::infinity();  ///< Metres, beyond which nothing is.
    bool castsShadow = true;
};

/// Where and how one copy of a prop stands. Its collider is not scaled.
struct Stand {
    Vec3 position{0};
    float heading = 0;  ///< Degrees to the right of +Z.
    Vec3 scale{1};
    Color tint{1};
};

class SceneryBatch {
public:
    explicit SceneryBatch(const BatchOptions& options = {}) : options_(options) {}

    /// Triangles in world space, however far they spread: each goes to the chunk that its middle is in.
    void add(const Geometry& geometry, const MaterialPtr& material = plainMaterial(), Seen seen = Seen::Always);
    /// Merges a copy of the prop into the chunk that it stands in. For things of which there are many kinds.
    void bake(const Prop& prop, const Stand& stand);
    /// Adds a copy that is culled and given its level of detail by itself, and is drawn in one call with all copies of
    /// the same prop. For things of which there are many alike.
    void repeat(const Prop& prop, const Stand& stand);

    /// Something to drive on. Nothing is drawn for it.
    void addGround(const Geometry& geometry, Surface surface = {});
    /// Something to hit. Nothing is drawn for it.
    void addObstacle(const Shape& shape, const Pose& pose = {}) { obstacles_.add(shape, pose); }

    /// Makes the models and colliders below `parent`, which stands at the world's origin, and empties the batch.
    void finish(Node& parent);

private:
    /// Triangles for each material, in the order of first use.
    using Form = std::vector<std::pair<MaterialPtr, MeshBuilder>>;
    using ChunkKey = std::pair<int, int>;
    struct Chunk {
        Form near, far;
    };
    struct Repeated {
        Prop prop;
        std::vector<ModelCopy> copies;
    };

    ChunkKey chunkAt(Vec3 point) const;
    Model& addModel(Node& parent, std::vector<ModelPart> near, std::vector<ModelPart> far) const;

    BatchOptions options_;
    std::map<ChunkKey, Chunk> chunks_;
    std::vector<Repeated> repeated_;
    std::vector<std::pair<Surface, Shape>> grounds_;
    Shape obstacles_;
};

/// The same triangles as something to touch.
Shape shapeOf(const Geometry& geometry);

}  // namespace qv
