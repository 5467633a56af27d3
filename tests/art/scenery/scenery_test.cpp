/*
 * Checks how scenery is gathered into models and how a ground area is cut into triangles. The
 * fixture fills a SceneryBatch, finish() turns it into models below the scene, and the tests count
 * triangles at each level of detail and cast rays at the solid shapes.
 */
#include <gtest/gtest.h>

#include "art/scenery/scenery_batch.h"
#include "art/scenery/triangulation.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace qv::test {
namespace {

struct Scenery : testing::Test {
    // Shuts the world down while batch and physics still exist; the members are destroyed only
    // after this body, in reverse order.
    ~Scenery() override { world.shutDown(); }

    /// Of every copy of every model, at that level of detail.
    int triangles(std::size_t level) {
        // A model without that level adds nothing to the sum.
        int sum = 0;
        for (const Model* model : world.scene().allBelow<Model>())
            for (const ModelPart& part :
                 level < model->levels.size() ? model->levels[level].parts : std::vector<ModelPart>())
                sum += part.mesh->geometry().triangleCount() * static_cast<int>(model->copies.size());
        return sum;
    }

    World world;
    Physics physics;
    SceneryBatch batch{{.chunkSize = 100}};
};

TEST_F(Scenery, TrianglesGoToTheirChunksAndFormsAndNoneIsLost) {
    MeshBuilder floors;
    for (float x : {0, 20, 300}) floors.floor({x, 0, 0}, Vec2(10));
    batch.add(floors.geometry());
    batch.add(floors.geometry(), plainMaterial(), Seen::Near);
    batch.finish(world.scene());

    const std::vector<Model*> chunks = world.scene().allBelow<Model>();
    // Chunks are 100 m wide, so the floors at 0 and 20 share one and the floor at 300 gets its
    // own. Three floors of two triangles, added twice, make 12 close up; the second set is for
    // near only, which leaves 6 at the next level.
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0]->levels[0].parts.size(), 1u);
    EXPECT_EQ(chunks[1]->bounds().centre(), Vec3(300, 0, 0));
    EXPECT_EQ(triangles(0), 12);
    EXPECT_EQ(triangles(1), 6);
}

TEST_F(Scenery, PropsAreDrawnAndSolidWhereTheyStand) {
    const Vec3 size{2, 2, 8};
    const Prop crate =
        plainProp(MeshBuilder().box(Vec3(0), size), MeshBuilder().floor(Vec3(0), Vec2(2)), Shape::box(size));
    batch.bake(crate, {{50, 0, 0}, 90});
    for (float z : {200, 900}) batch.repeat(crate, {{50, 0, z}, 90});
    batch.finish(world.scene());

    const std::vector<Model*> models = world.scene().allBelow<Model>();
    ASSERT_EQ(models.size(), 2u) << "copies share one model";
    // Turned by 90 degrees, the crate's 8 m lie along x, from 46 to 54. Its three copies have 12
    // triangles each as a box and 2 each as a floor: 36 and 6.
    EXPECT_NEAR(models[0]->bounds().min.x, 46, 1e-3f);
    EXPECT_EQ(triangles(0), 36);
    EXPECT_EQ(triangles(1), 6);
    for (float z : {0, 200, 900}) EXPECT_NEAR(physics.castRay({0, 0.3f, z}, {99, 0.3f, z}).value().distance, 46, 0.05f);
}

TEST(Triangulation, CoversTheSquareOnceEvenWherePointsLineUp) {
    std::vector<Vec2> points;
    // A grid of 6 by 6 points, 20 apart, from 0 to 100: i = 13 gives (20, 40). Whole rows of
    // points on one line are the hard case here.
    for (int i = 0; i < 36; ++i) points.emplace_back(i % 6 * 20, i / 6 * 20);
    Random random(1);
    for (int i = 0; i < 50; ++i) points.push_back({random.between(1, 50), random.between(1, 99)});
    float area = 0;
    for (const auto [a, b, c] : triangulate(points)) {
        const float clockwise = glm::determinant(glm::mat2(points[c] - points[a], points[b] - points[a])) / 2;
        EXPECT_GT(clockwise, 0);
        // An overlap would add to the total and a gap would take from it.
        area += clockwise;
    }
    EXPECT_NEAR(area, 100 * 100, 0.1f);
}

}  // namespace
}  // namespace qv::test
