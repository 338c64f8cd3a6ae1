/*
 * Draws real frames into an offscreen window and compares single pixels with the colour that
 * should be there. The Drawing fixture spawns objects through Show and samples them through At,
 * which finds the pixel by the camera's own projection, so a wrong projection fails the tests as
 * well. Tests change the scene between two samples of one point to see that the change reaches the
 * next picture. Some also read the counts of triangles and draw calls that a frame reports.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr WindowSize kSize{320, 240};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

constexpr const char* kDefinitions = R"(
Material:
  red: {color: "#ff0000", unlit: true}
  green: {color: "#00ff00", unlit: true}
  blue: {color: "#0000ff", unlit: true}
  white: {unlit: true, fit: true}
Template:
  block:
    parameters: {mesh: box, material: red}
    components: [MeshRenderer: {mesh: $mesh, material: $material}]
)";

/// Alpha is not compared.
MATCHER_P(Shows, expected, testing::PrintToString(Vec3{expected.ToVec4()})) {
    *result_listener << "which is " << testing::PrintToString(Vec3{arg.ToVec4()});
    // The distance is taken over the three channels together; 0.04 is about 10 steps of 255, which
    // leaves room for rounding.
    return Distance(Vec3{arg.ToVec4()}, Vec3{expected.ToVec4()}) < 0.04f;
}

/// A camera at the origin that looks along +Z into the dark.
class Drawing : public testing::Test {
protected:
    Drawing() {
        RegisterRenderTypes(world.Types());
        graphics.SetScreenSize(window.PixelSize());
        camera = world.Spawn("[{components: [Camera: {layers: Default}]}]").Find<Camera>();
    }

    void Show(const std::string& objects) {
        world.Spawn(objects);
        // With no ambient light and no vignette, an unlit colour comes out as it was written, and
        // a spot with nothing in it is black.
        world.Get<Environment>().SetLook({.ambientSky = kBlack, .ambientGround = kBlack, .vignette = 0});
    }

    /// Draws a frame and answers the colour where that point of the world is.
    Color At(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        return graphics.Capture()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The window is built before the world and destroyed after it, so it is there for as long as
    // the world's graphics are.
    Window window{{.size = kSize, .offscreen = true}};
    TestWorld world{kDefinitions};
    Graphics& graphics = world.Get<Graphics>();
    Ref<Camera> camera;
};

TEST_F(Drawing, ThePictureAgreesWithTheCamerasProjectionAtBothQualityLevels) {
    // Turned by 90 degrees the camera looks along +X. From {1, 2, 3} the block is 8 ahead, 2 up
    // and 3 to the right, hence a depth of 8 and a pixel right of and above the centre.
    camera->GetTransform().SetPose({1, 2, 3}, FromEuler({0, 90, 0}));
    Show("[{template: block, position: [9, 4, 0]}]");
    const Vec3 pixel = camera->WorldToScreen({9, 4, 0});
    EXPECT_GT(pixel.x, kSize.width / 2);
    EXPECT_GT(pixel.y, kSize.height / 2);
    EXPECT_NEAR(pixel.z, 8, 1e-3);
    // The way back: the ray through that pixel meets the block after the straight distance from
    // the camera, about 8.77, which is more than the depth.
    EXPECT_THAT(camera->ScreenPointToRay(Vec2{pixel}).At(Length({8, 2, -3})), IsNear({9, 4, 0}));
    // This point is 6 behind the camera, which shows as a negative depth.
    EXPECT_LT(camera->WorldToScreen({-5, 2, 3}).z, 0);

    for (const int quality : {0, 1}) {
        graphics.SetQualityLevel(quality);
        EXPECT_THAT(At({9, 4, 0}), Shows(kRed));
        EXPECT_THAT(At({9, 4, 6}), Shows(kBlack));
    }
}

TEST_F(Drawing, ARendererFollowsEveryChange) {
    Show(R"(
- {name: Parent, children: [{name: A, template: block, position: [0, 0, 5]}]}
- {name: B, template: block, position: [-2, 0, 5]}
)");
    MeshRenderer& renderer = world.On<MeshRenderer>("A");
    EXPECT_THAT(At({0, 0, 5}), Shows(kRed));

    // Only the parent moves; A must follow it from x 0 to x 2.
    world.Object("Parent").GetTransform().SetPosition({2, 0, 0});
    EXPECT_THAT(At({0, 0, 5}), Shows(kBlack));
    renderer.SetColor(kGreen);
    EXPECT_THAT(At({2, 0, 5}), Shows(kGreen));
    EXPECT_THAT(At({-2, 0, 5}), Shows(kRed)) << "the material is shared, the colour is not";
    renderer.SetMaterial(world.Assets().Find<Material>("blue"));
    renderer.SetMesh(world.Assets().Find<Mesh>("sphere"));
    EXPECT_THAT(At({2, 0, 5}), Shows(kBlue));
    // The point is about 0.64 from the centre, where a box one unit wide would still have its
    // corner. Black here shows that the sphere has replaced the box.
    EXPECT_THAT(At({2.45f, 0.45f, 5}), Shows(kBlack));

    renderer.SetComponentEnabled(false);
    EXPECT_THAT(At({2, 0, 5}), Shows(kBlack));
    // The parent moves while the renderer is off, so the renderer has to pick up the new place
    // when it comes back on.
    world.Object("Parent").GetTransform().SetPosition({0, 1, 0});
    renderer.SetComponentEnabled(true);
    world.Object("B").Destroy();
    world.Frames();
    EXPECT_THAT(At({0, 1, 5}), Shows(kBlue));
    EXPECT_THAT(At({-2, 0, 5}), Shows(kBlack));
}

TEST_F(Drawing, LightsFadeKeepToTheirConeAndStayInTheirRoom) {
    Show(R"(
- {template: block, with: {mesh: {quad: [20, 20]}, material: "#ffffff"}, position: [0, 0, 6]}
- {name: Lamp, position: [0, 0, 5], components: [Light: {color: "#ff0000", range: 3}]}
- {position: [0, 0, 0], components: [Light: {color: "#00ff00", range: 20, spotAngle: 20}]}
- {name: Room, active: false, components: [LightBox: {from: [-9, -9, 1], to: [0.5, 9, 6]}]}
)");
    // The lamp hangs one unit in front of the wall, so its red is strongest in the middle and
    // fades to the side.
    EXPECT_GT(At({0, 0, 6}).r, At({1.5f, 0, 6}).r + 0.2f);
    EXPECT_GT(At({1.5f, 0, 6}).r, 0.2f);
    EXPECT_GT(At({0, 0, 6}).g, 0.5f);
    // Seen from the spot this point is 14 degrees off the axis. The angle of 20 is the whole cone,
    // which reaches only 10 degrees to each side.
    EXPECT_LT(At({1.5f, 0, 6}).g, 0.02f);
    // The lamp is about 3.64 away from here, beyond its range of 3.
    EXPECT_THAT(At({3.5f, 0, 6}), Shows(kBlack));

    // The room ends at x 0.5 and the lamp is inside it, so its light no longer reaches 1.5 but
    // still reaches -1.5.
    world.Object("Room").SetActive(true);
    EXPECT_THAT(At({1.5f, 0, 6}), Shows(kBlack));
    EXPECT_GT(At({-1.5f, 0, 6}).r, 0.2f);
    EXPECT_GT(At({0.8f, 0, 6}).g, 0.1f) << "the spot stands outside the room";

    Show(R"([{template: block, with: {mesh: {box: [0.04, 2, 1]}, material: "#ffffff"}, position: [0.6, 0, 5]}])");
    // The lit face of the door is at 0.6 - 0.02 = 0.58, a little past the room's edge at 0.5, and
    // must still get the lamp's light.
    EXPECT_GT(At({0.58f, 0, 5}).r, 0.3f) << "a door in the thickness of the wall";
}

TEST_F(Drawing, FogSkyAndFarClip) {
    Show("[{template: block, position: [0, 0, 30], scale: 4}]");
    Environment& environment = world.Get<Environment>();
    environment.SetFogOn(true);
    EXPECT_THAT(At({0, 0, 30}), Shows(kBlack));
    environment.SetFogOn(false);
    EXPECT_THAT(At({0, 0, 30}), Shows(kRed));

    world.Spawn(R"([{components: [Atmosphere: {vignette: 0, sky: {zenith: "#0000ff", horizon: "#0000ff", stars: 0,
                                                                  clouds: 0, moonSize: 0}}]}])");
    EXPECT_THAT(At({0, 0, 30}), Shows(kRed));
    camera->SetFarClip(20);
    // The far clip at 20 cuts away the block at 30, but not the sky behind it.
    EXPECT_THAT(At({0, 0, 30}), Shows(kBlue));
    camera->SetBackground(Camera::Background::Color);
    EXPECT_THAT(At({0, 0, 30}), Shows(kBlack));
}

TEST_F(Drawing, AnOverlayCameraShowsItsLayerThroughWallsAndTheInterfaceCoversBoth) {
    Show(R"(
- {template: block, position: [0, 0, 2]}
- {template: block, with: {material: green}, position: [0, 0, 9], layer: Held}
- {name: Hand, components: [Camera: {background: None, order: 1, layers: Held}]}
)");
    EXPECT_EQ(graphics.MainCamera(), camera);
    // The red block hides the green one from the main camera. The second camera draws later and
    // without a background, so only its green block is laid over the picture.
    EXPECT_THAT(At({0, 0, 9}), Shows(kGreen));
    EXPECT_THAT(At({0.4f, 0, 2}), Shows(kRed));
    world.Object("Hand").SetActive(false);
    EXPECT_THAT(At({0, 0, 9}), Shows(kRed));

    const Connection veil = graphics.OnDrawUi.Connect(nullptr, [](UiFrame& ui) {
        // The clip ends at x 165. The centre of the picture at 160 lies inside it, and the second
        // point, further right, stays plain red.
        ui.Overlay().PushClip({0, 0}, {165, 240});
        ui.Overlay().AddRect({0, 0}, {320, 240}, kBlue.WithAlpha(0.5f));
    });
    // Half blue over red gives half of each.
    EXPECT_THAT(At({0, 0, 9}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At({0.4f, 0, 2}), Shows(kRed));
}

TEST_F(Drawing, TexturesStandUprightAndShowTheirEdits) {
    Show(R"(
- {name: Wall, template: block, with: {mesh: quad, material: white}, position: [-1, 0, 3]}
- {name: Sign, position: [1, 0, 3], components: [SpriteRenderer: {unlit: true, size: 2}]}
)");
    const auto texture = std::make_shared<Texture>(2, 2, ToPixel(kGreen));
    // Pixel 0, 0 is the lower-left one, so red must show in the lower-left quarter of the quad and
    // of the sprite alike.
    texture->SetPixel(0, 0, kRed);
    world.On<MeshRenderer>("Wall").GetMaterial()->SetTexture({texture});
    world.On<SpriteRenderer>("Sign").SetSprite({texture});
    EXPECT_THAT(At({-1.4f, -0.4f, 3}), Shows(kRed));
    EXPECT_THAT(At({0.2f, -0.8f, 3}), Shows(kRed));
    EXPECT_THAT(At({-0.6f, -0.4f, 3}), Shows(kGreen));
    // The texture has been drawn by now. An edit must show without setting the texture again.
    texture->SetPixel(1, 0, kBlue);
    EXPECT_THAT(At({-0.6f, -0.4f, 3}), Shows(kBlue));
}

TEST_F(Drawing, LinesAndParticlesShowUnlessSomethingIsInFront) {
    Show(R"(
- {name: Path, components: [LineRenderer: {color: "#00ff00", width: 0.3}]}
- {template: block, position: [1, -1, 4]}
- position: [0, 1, 5]
  components: [ParticleEmitter: {playOnEnable: true, burst: 9, speed: 0, size: 2, color: "#0000ff", blend: Additive}]
)");
    // The line passes behind the block at x 1, and the two samples on it look beside that block
    // and straight at it.
    world.On<LineRenderer>("Path").SetPoints(std::array{Vec3{-3, -1, 5}, Vec3{3, -1, 5}});
    world.Run(0.3);
    world.Get<DebugLines>().SetShown(true);
    world.Get<DebugLines>().Add({-1, 0, 0.5f}, {1, 0, 0.5f}, kRed);
    EXPECT_THAT(At({-1, -1, 5}), Shows(kGreen));
    EXPECT_THAT(At({1.25f, -1, 5}), Shows(kRed));
    // The nine particles stand still on top of each other, and added up they give full blue.
    EXPECT_THAT(At({0, 1, 5}), Shows(kBlue));
    EXPECT_THAT(At({0, 0, 1}), Shows(kRed));
    // Each sample draws a frame but does not advance the world, which is why the debug line has
    // lasted until here. One frame of the world removes it.
    world.Frames();
    EXPECT_THAT(At({0, 0, 1}), Shows(kBlack));
}

TEST_F(Drawing, ManyObjectsShareACallAndWallsHideThemExceptThroughADoorway) {
    std::string objects = R"(
- name: Wall
  template: block
  with: {mesh: {box: [[-9, -9, 3], [9, 9, 3.2]], cuts: [[[-0.1, -0.1, 0], [0.1, 0.1, 9]]]}, material: green}
)";
    for (int index = 0; index < 400; ++index) {
        // Lays out 20 by 20 blocks from -10 to 9 both ways. Index 210 gives 0, 0, the block that
        // is seen through the doorway.
        objects += fmt::format("- {{template: block, position: [{}, {}, 30]}}\n", index % 20 - 10, index / 20 - 10);
    }
    Show(objects);
    EXPECT_THAT(At({0, 0, 30}), Shows(kRed));
    const FrameStats walled = graphics.DrawFrame();

    world.Object("Wall").SetActive(false);
    const FrameStats open = graphics.DrawFrame();
    // Each block shows at least the two triangles of its front.
    EXPECT_GE(open.triangles, 400 * 2);
    // The blocks behind the wall must be left out of the frame, not just painted over, or the
    // count would hardly drop.
    EXPECT_LT(walled.triangles, open.triangles / 5);
    // All the blocks have the same mesh and material, so a single call can draw them.
    EXPECT_EQ(open.drawCalls, 1);
#if !__has_feature(address_sanitizer)
    // The sanitiser would count the calls that the driver makes to malloc.
    EXPECT_EQ(CountAllocations([&] { graphics.DrawFrame(); }), 0);
#endif

    camera->GetTransform().SetEuler({0, 180, 0});
    // With its back to the blocks the camera has nothing in view, and nothing may be sent to be
    // drawn.
    EXPECT_EQ(graphics.DrawFrame().triangles, 0);
}

}  // namespace
}  // namespace vorn
