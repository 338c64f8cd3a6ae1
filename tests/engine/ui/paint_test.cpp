/*
 * Raises the draw event into a frame and measures the triangles that come out, by area, bounds,
 * alpha or count. Screen canvases land in the overlay, and canvases in the world in panels with a
 * matrix of their own. Paint refills one shared frame, so a list it returned earlier changes with
 * the next call.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace vorn {
namespace {

float AreaOf(const QuadList& quads) {
    float area = 0;
    const std::span<const QuadVertex> vertices = quads.Vertices();
    // Three vertices make a triangle, whose area is half the cross product of two edges. Winding
    // does not matter, and overlaps count twice.
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec2 a = vertices[i + 1].position - vertices[i].position;
        const Vec2 b = vertices[i + 2].position - vertices[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

Rect BoundsOf(const QuadList& quads) {
    // Starts inside out, so the first vertex sets both corners. An empty list returns this box
    // unchanged.
    Rect box{Vec2{1e6f}, Vec2{-1e6f}};
    for (const QuadVertex& vertex : quads.Vertices()) {
        box = {glm::min(box.min, glm::round(vertex.position)), glm::max(box.max, glm::round(vertex.position))};
    }
    return box;
}

class Painting : public UiFixture {
protected:
    const QuadList& Paint() {
        frame.Clear();
        graphics.OnDrawUi.Raise(frame);
        return frame.Overlay();
    }

    UiFrame frame;
};

TEST_F(Painting, FillsShowTheirShareOnTheRightSide) {
    Show("  - {name: Bar, components: [Image: {anchor: BottomLeft, size: 100}]}");
    const std::tuple<FillDirection, float, Rect> cases[]{
        {FillDirection::Right, 0.3f, {{0, 0}, {30, 100}}},
        {FillDirection::Down, 0.3f, {{0, 70}, {100, 100}}},
        {FillDirection::Clockwise, 0.25f, {{50, 50}, {100, 100}}},
        {FillDirection::Anticlockwise, 0.5f, {{0, 0}, {50, 100}}},
        {FillDirection::Clockwise, 0.875f, {{0, 0}, {100, 100}}},
    };
    // Radial fills start at twelve o'clock. At 0.875 only the 45 degree wedge before twelve is
    // missing, 1250 of 10000, which the bounds cannot show but the area does.
    for (const auto& [direction, amount, bounds] : cases) {
        world.On<Image>("Bar").SetFillDirection(direction);
        world.On<Image>("Bar").SetFillAmount(amount);
        EXPECT_NEAR(AreaOf(Paint()), amount * 10000, 1);
        EXPECT_EQ(BoundsOf(Paint()), bounds) << EnumName(direction);
    }
}

TEST_F(Painting, GroupsFadeAndContainersClip) {
    Show(R"(
  - components: [RectTransform: {anchor: BottomLeft, size: 50, clips: true}, CanvasGroup: {opacity: 0.5}]
    children: [{components: [Image: {size: 400}]}])");
    world.On<CanvasGroup>("Screen").SetOpacity(0.5f);
    EXPECT_NEAR(AreaOf(Paint()), 2500, 1);
    // Nested opacities multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Paint().Vertices()[0].color.a, 0.25f);
    world.On<CanvasGroup>("Screen").SetOpacity(0);
    EXPECT_TRUE(Paint().Vertices().empty());
}

TEST_F(Painting, ASignStaysWhereItIsPutInTheWorld) {
    world.Spawn(R"(
- {name: Sign, position: [1, 2, 3], scale: 0.01, components: [Canvas: {inWorld: true, size: [200, 100]}, Image]})");
    EXPECT_TRUE(Paint().Vertices().empty());
    ASSERT_EQ(frame.Panels().size(), 1U);
    const UiFrame::Panel& panel = frame.Panels()[0];
    // The top right corner lies (100, 50) from the centre; times 0.01 and moved by the sign's
    // position it is (1 + 1, 2 + 0.5, 3).
    EXPECT_THAT(Vec3(panel.toWorld * Vec4(BoundsOf(panel.quads).max, 0, 1)), IsNear({2, 2.5f, 3}));
}

TEST_F(Painting, TextComesBackAfterTheGlyphsHaveOutgrownTheirTexture) {
    Show("  - {name: Big, components: [Label: {text: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz}]}");
    const std::size_t whole = Paint().Vertices().size();
    world.On<Label>("Big").SetFontSize(250);
    // Some of the larger glyphs are missing from this paint. One more paint is allowed for
    // recovery before the count must be whole again.
    EXPECT_LT(Paint().Vertices().size(), whole);
    Paint();
    EXPECT_EQ(Paint().Vertices().size(), whole);
}

TEST_F(Painting, AFrameWithoutChangesAllocatesNothing) {
    Show(R"(
  - components: [ListLayout, Image: {radius: 8}]
    children: [{components: [Label: {text: Resume}, Button]}])");
    const auto step = [this] {
        input.MoveCursorTo({640, 710});
        world.Frames();
        Paint();
    };
    // Two rounds come first, so that whatever grows on first use stays out of the count.
    step();
    step();
    EXPECT_EQ(CountAllocations(step), 0);
}

}  // namespace
}  // namespace vorn
