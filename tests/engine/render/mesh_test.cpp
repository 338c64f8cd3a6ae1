/*
 * Builds mesh renderers from short texts of content and checks their bounds, volume, materials and
 * collision, and the messages of faulty ones. The tests spawn their objects through Make(), which
 * returns the renderer to be asked or lets the loading error through. The expected numbers follow
 * from the written shapes, so whoever changes a shape's text must work out its bounds and volume
 * anew.
 */
#include "engine/engine_types.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace vorn {
namespace {

class Meshes : public testing::Test {
protected:
    Meshes() { RegisterEngineTypes(world.Types()); }

    // `more` is the text of a further component on the same object, such as MeshCollision. The
    // doubled braces come out of the formatting as single ones.
    MeshRenderer& Make(std::string_view mesh, std::string_view more = "") {
        const std::string objects = fmt::format("[{{components: [MeshRenderer: {{mesh: {}}}, {}]}}]", mesh, more);
        return world.Spawn(objects).Require<MeshRenderer>();
    }

    // The post stands on y = 0 and is 2 high. Knot and loop name each other, so using either has
    // to end in a fault and not in endless expansion.
    TestWorld world{"Mesh: {post: {box: [1, 2, 1], base: 0}, knot: [{mesh: loop}], loop: {mesh: knot}}"};
};

/// Positive only when the triangles close a body and face outwards.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (const MeshSurface& surface : mesh.Geometry().surfaces) {
        for (std::size_t first = 0; first < surface.indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) {
                return surface.vertices[surface.indices[first + index]].position;
            };
            // Each triangle adds the signed volume of the tetrahedron it spans with the origin.
            // What lies outside the body cancels out only if the surface is closed, and a triangle
            // wound the wrong way is subtracted.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST_F(Meshes, EveryShapeIsAClosedBodyOfTheWrittenSizeAndPlace) {
    // The second box holds 4 * 2 * 1 = 8 and loses a cut of 1 * 1 * 1, since it is only 1 deep: 7.
    // The stairs are a cube of 8 without a quarter: 6. Post mirrored in X and Z gives four boxes
    // of 2: 8. If the copies mirrored in one axis kept their winding, they would count as -2 each
    // and the sum would be 0.
    const struct {
        const char* mesh;
        Vec3 min;
        Vec3 max;
        float volume;
    } cases[] = {
        {"{box: [[8, 1, 0], [-8, 0, 2]]}", {-8, 0, 0}, {8, 1, 2}, 32},
        {"{box: [4, 2, 1], base: 0, cuts: [[[0, 0, -1], [1, 1, 1]]]}", {-2, 0, -0.5f}, {2, 2, 0.5f}, 7},
        {"{box: 2, bevel: 0.01}", Vec3{-1}, Vec3{1}, 8},
        {"{wedge: [1, 2, 4], rotation: [0, 90, 0]}", {-2, -1, -0.5f}, {2, 1, 0.5f}, 4},
        {"{stairs: 2, steps: 2}", Vec3{-1}, Vec3{1}, 6},
        {"{cylinder: [[0, 0, 0], [3, 0, 0]], thickness: 2, segments: 64}", {0, -1, -1}, {3, 1, 1}, 3 * kPi},
        {"{cone: [2, 3], base: [0, 1, 0], segments: 64}", {-1, 1, -1}, {1, 4, 1}, kPi},
        {"{sphere: [2, 4, 6], segments: 64}", {-1, -2, -3}, {1, 2, 3}, 8 * kPi},
        {"{capsule: [2, 4], segments: 64}", {-1, -2, -1}, {1, 2, 1}, kPi * 10 / 3},
        {"{torus: [6, 2], segments: 64}", {-3, -1, -3}, {3, 1, 3}, 4 * kPi * kPi},
        {"{lathe: [[0, 0], [1, 0], [1, 1], [0, 1]], segments: 64}", {-1, 0, -1}, {1, 1, 1}, kPi},
        {"{extrusion: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2}", {0, 0, -1}, {2, 2, 1}, 6},
        {"{mesh: post, at: [2, 0, 3], mirror: XZ}", {-2.5f, 0, -3.5f}, {2.5f, 2, 3.5f}, 8},
        {"{parts: [{box: 1, at: [0, 0, 2]}], repeat: {count: 2, turn: [0, 90, 0]}}",
         Vec3{-0.5f},
         {2.5f, 0.5f, 2.5f},
         2},
    };
    for (const auto& [mesh, min, max, volume] : cases) {
        SCOPED_TRACE(mesh);
        MeshRenderer& renderer = Make(mesh);
        EXPECT_THAT(renderer.WorldBounds().min, IsNear(min, 0.02f));
        EXPECT_THAT(renderer.WorldBounds().max, IsNear(max, 0.02f));
        // With 64 segments a round shape is slightly smaller than the ideal one, so the tolerance
        // grows with the volume.
        EXPECT_NEAR(EnclosedVolume(*renderer.GetMesh()), volume, volume * 0.02f);
    }
}

TEST_F(Meshes, FaultsSayWhatWasExpected) {
    // The last case asks for 100000 * 100000 shapes, a product that does not fit into 32 bits, so
    // the limit has to hold before anything of that size is counted or built.
    const std::pair<const char*, const char*> cases[] = {
        {"teapot", "the name of a Mesh"},
        {"knot", "holds itself"},
        {"{at: 1}", "exactly one of"},
        {"{box: 1, sphere: 1}", "exactly one of"},
        {"{box: 1, colour: red}", "colour"},
        {"{box: 1, material: oak}", "the name of a Material"},
        {"{box: 1, material: {texture: nowhere}}", "nowhere"},
        {"{sphere: 1, segments: 2}", "segments"},
        {"{sphere: 1, cuts: [[[0, 0, 0], [1, 1, 1]]]}", "cuts only in a box"},
        {"{lathe: [[1, 1]]}", "points"},
        {"{box: 1, repeat: [{count: 100000}, {count: 100000}]}", "more than 20000 shapes"},
    };
    for (const auto& [mesh, fault] : cases) {
        EXPECT_THAT([&] { Make(mesh); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << mesh;
    }
}

TEST_F(Meshes, ARenderersMaterialGoesToTheOpenPartsOrToAllWhenNoneIsOpen) {
    const AssetRef<Material> red = world.Assets().Find<Material>("#ff0000");
    const AssetRef<Material> blue = world.Assets().Find<Material>("#0000ff");
    MeshRenderer& partly = Make(R"([{box: 0.1}, {box: 0.1, material: "#ff0000"}])");
    MeshRenderer& wholly = Make(R"([{box: 0.1, material: "#ff0000"}])");
    // Only the first box is open, having no material of its own, so it turns blue and the second
    // stays red. Where no part is open, the same call replaces them all.
    partly.SetMaterial(blue);
    EXPECT_THAT(partly.Materials(), testing::ElementsAre(blue.Get(), red.Get()));
    EXPECT_THAT(wholly.Materials(), testing::ElementsAre(red.Get()));
    wholly.SetMaterial(blue);
    EXPECT_THAT(wholly.Materials(), testing::ElementsAre(blue.Get()));
    EXPECT_EQ(wholly.GetColor(), blue->GetColor());
}

TEST_F(Meshes, CollisionFollowsWallsDoorwaysStairsAndSlopes) {
    Make(R"([{box: [[-2, 0, 0], [2, 3, 1]], cuts: [[[-0.5, 0, -1], [0.5, 2, 2]]]},
             {box: 1, at: [5, 0, 0], solid: false},
             {stairs: [[9, 0, 0], [11, 2, 4]], steps: 4},
             {wedge: [2, 2, 4], base: [20, 0, 0], rotation: [0, 90, 0], mirror: X}])",
         "MeshCollision");
    const auto height = [&](float x, float z, float from = 9) {
        // The ray falls from `from`. The lowest surface here is at -0.5, so -1 can only mean that
        // nothing was struck.
        const std::optional<RayHit> hit = world.Get<Physics>().CastRay({{x, from, z}, -kUp});
        return hit ? hit->point.y : -1;
    };
    EXPECT_NEAR(height(0, 0.5f), 3, 0.01);
    // The start at 1.9 is inside the doorway, below the lintel at 2, and there is no floor to stop
    // the ray.
    EXPECT_EQ(height(0, 0.5f, 1.9f), -1);
    EXPECT_EQ(height(5, 0), -1);
    // Four steps over a depth of 4 and a height of 2 are each 1 deep and 0.5 high, so z = 1.5 is
    // on the second, at 1.
    EXPECT_NEAR(height(10, 1.5f), 1, 0.01);
    // Turned by 90 degrees, the wedge rises from 0 to 2 between x = 18 and 22, which gives 1.5 at
    // 21. Its mirror image falls from x = -22 to -18, so -19 matches 19 and gives 0.5.
    EXPECT_NEAR(height(21, 0), 1.5f, 0.01);
    EXPECT_NEAR(height(-19, 0), 0.5f, 0.01);
}

}  // namespace
}  // namespace vorn
