/*
 * Spawns small YAML screens and compares the rectangles of their elements with worked-out pixels.
 * The canvas measures 1280 x 720 units on the default screen, y grows upwards, and other screens
 * scale it by the smaller of the width and height ratios. Boxes are often read right after a
 * change with no frame in between, so the layout must be current whenever it is asked for.
 */
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Layout : public UiFixture {
protected:
    // The tests share these definitions, so a new tile size or row height shifts expected numbers
    // in several of them.
    Layout()
        : UiFixture(R"(
Text:
  greeting: [Hi, <b>Buenas</b> noches]
Style:
  tile: {size: [50, 40], color: "#ff0000"}
Template:
  row: {children: [{name: Inner, components: [Image]}], components: [RectTransform: {height: 100}]}
)") {}
};

TEST_F(Layout, AnchorsHoldFromFourByThreeToUltraWide) {
    Show(R"(
  - {name: Corner, components: [Image: {anchor: TopRight, at: [-10, -20], size: [100, 50]}]}
  - {name: Bar, components: [Image: {anchor: FillBottom, height: 60, margin: [10, 5]}]}
  - name: Plain
    children: [{name: Half, components: [Image: {anchor: [0, 0, 0.5, 1], margin: [1, 2, 3, 4]}]}]
  - {name: Middle, components: [Image: {size: [200, 100]}]})");
    EXPECT_THAT(Box("Corner"), ElementsAre(1170, 650, 1270, 700));
    EXPECT_THAT(Box("Bar"), ElementsAre(10, 5, 1270, 65));
    // Margins run left, top, right, bottom: 1 and 640 - 3 across, 4 and 720 - 2 upwards.
    EXPECT_THAT(Box("Half"), ElementsAre(1, 4, 637, 718));

    graphics.SetScreenSize({640, 480});
    // The scale is min(640 / 1280, 480 / 720) = 0.5, so 100 x 50 units become 50 x 25 pixels.
    EXPECT_THAT(Box("Corner"), ElementsAre(585, 445, 635, 470));
    EXPECT_THAT(Box("Middle"), ElementsAre(270, 215, 370, 265));

    graphics.SetScreenSize({3360, 1440});
    world.Frames();
    EXPECT_THAT(world.Object("Middle").GetTransform().Position(), IsNear({1680, 720, 0}));
    // Here the height decides, with 1440 / 720 = 2 against 2.625, and the bar still spans the
    // extra width.
    EXPECT_THAT(Box("Bar"), ElementsAre(20, 10, 3340, 130));
}

TEST_F(Layout, AMoveOfTheTransformLastsThroughLaterLayouts) {
    Show("  - {name: Knob, components: [Image: {anchor: BottomLeft, size: 20}]}");
    auto& knob = world.On<RectTransform>("Knob");
    // The layout has to take this over as the anchored position, or the next pass would put the
    // knob back.
    knob.GetTransform().SetPosition({100, 50, 0});
    knob.SetSize({40, 40});
    graphics.SetScreenSize({1680, 720});
    EXPECT_THAT(Box("Knob"), ElementsAre(100, 50, 140, 90));
    EXPECT_EQ(knob.AnchoredPosition(), Vec2(100, 50));
}

TEST_F(Layout, AListFitsItsItemsAsTheyComeAndGo) {
    Show(R"(
  - name: List
    components: [ListLayout: {anchor: TopLeft, width: 200, padding: 10, spacing: 5}]
    children:
      - {name: Badge, components: [Image: {inList: false, anchor: TopRight, size: 8}]}
      - {name: First, components: [Image: {height: 30}]}
      - {name: Second, components: [Image: {style: tile, anchor: Right, height: 20}]})");
    // The height is 10 + 30 + 5 + 20 + 10 = 75; the badge is not in the list and adds nothing.
    EXPECT_THAT(Box("List"), ElementsAre(0, 645, 200, 720));
    EXPECT_THAT(Box("First"), ElementsAre(10, 680, 190, 710));
    // The item's own height of 20 overrides the style's 40. Its anchor keeps the style's width at
    // the right, where First is stretched.
    EXPECT_THAT(Box("Second"), ElementsAre(140, 655, 190, 675));
    EXPECT_THAT(Box("Badge"), ElementsAre(192, 712, 200, 720));

    world.Object("First").SetActive(false);
    EXPECT_THAT(Box("Second"), ElementsAre(140, 690, 190, 710));
    SceneObject& row = world.GetScene().Instantiate(world.Assets().Find<ObjectTemplate>("row"), &world.Object("List"));
    // Inner has no size and fills its row, so its box stands for the row's.
    EXPECT_THAT(Box("Inner"), ElementsAre(10, 585, 190, 685));
    row.SetSiblingIndex(0);
    EXPECT_THAT(Box("Inner"), ElementsAre(10, 610, 190, 710));
    row.Destroy();
    world.Frames();
    EXPECT_THAT(Box("List"), ElementsAre(0, 680, 200, 720));
}

TEST_F(Layout, RowsShareSpareRoomAndGridsWrap) {
    Show(R"(
  - components: [ListLayout: {direction: Right, anchor: BottomLeft, width: 420, spacing: 10}]
    children:
      - {name: Fixed, components: [Image: {size: [100, 30]}]}
      - {name: One, components: [Image: {grow: 1}]}
      - {name: Two, components: [Image: {grow: 2}]}
  - name: Grid
    components: [ListLayout: {columns: 2, anchor: TopLeft, spacing: 10}]
    children:
      - {components: [Image: {style: tile}]}
      - {name: B, components: [Image: {style: tile}]}
      - {name: C, components: [Image: {style: tile}]})");
    // The spare width is 420 - 100 - 2 * 10 = 300, shared 1 to 2 as 100 and 200.
    EXPECT_THAT(Box("One"), ElementsAre(110, 0, 210, 30));
    EXPECT_THAT(Box("Two"), ElementsAre(220, 0, 420, 30));
    // Two columns of 50 and two rows of 40, with gaps of 10, make 110 x 90.
    EXPECT_THAT(Box("Grid"), ElementsAre(0, 630, 110, 720));
    EXPECT_THAT(Box("B"), ElementsAre(60, 680, 110, 720));
    EXPECT_THAT(Box("C"), ElementsAre(0, 630, 50, 670));
}

TEST_F(Layout, ALabelFollowsTheLanguageEvenWhileHiddenUntilItIsGivenAText) {
    Show("  - {name: Title, components: [Label: {term: greeting, anchor: Center}]}");
    auto& label = world.On<Label>("Title");
    const float english = Probe("Title").rect.Size().x;
    label.GetObject().SetActive(false);
    // The label is inactive during the change and has to catch up when it comes back.
    world.Get<Localization>().SetLanguage("Spanish");
    label.GetObject().SetActive(true);
    EXPECT_EQ(Probe("Title").text, "Buenas noches");
    EXPECT_GT(Probe("Title").rect.Size().x, 4 * english);

    // A text set by hand replaces the term, so the next change of language leaves it alone.
    label.SetText("1 < 2 <x>");
    world.Get<Localization>().SetLanguage("English");
    EXPECT_EQ(Probe("Title").text, "1 < 2 <x>");
}

TEST_F(Layout, TextWrapsOrShrinksToFit) {
    Show(R"(
  - {name: Wrapped, components: [Label: {text: one, anchor: Top, width: 90, fontSize: 30}]}
  - {name: Shrunk, components: [Label: {text: Hi, size: [200, 40], fontSize: 30, minFontSize: 10}]})");
    const float line = Probe("Wrapped").rect.Size().y;
    world.On<Label>("Wrapped").SetText("one two\nsix");
    // The width breaks the line after the first word, and the newline makes the third line.
    EXPECT_NEAR(Probe("Wrapped").rect.Size().y, 3 * line, 0.1f);

    auto& shrunk = world.On<Label>("Shrunk");
    EXPECT_EQ(shrunk.FittedFontSize(), 30);
    shrunk.SetText("The cellar door is locked from within");
    EXPECT_LT(shrunk.FittedFontSize(), 20);
    EXPECT_FALSE(shrunk.Overflows());
    // Too long even at the smallest size, so fitting stops at 10. The last two bytes are invalid
    // UTF-8: one that never occurs and the start of a cut-off sequence.
    shrunk.SetText(std::string(400, 'w') + "\xff\xe2");
    EXPECT_EQ(shrunk.FittedFontSize(), 10);
    EXPECT_TRUE(shrunk.Overflows());
}

TEST_F(Layout, AnElementIsShownOnlyWhenSomethingOfItIsDrawn) {
    Show(R"(
  - {name: Dot, components: [Image: {size: 10, enabled: false}]}
  - name: Badge
    components: [Image: {size: 40, enabled: false}]
    children: [{components: [Label: {text: "3"}]}]
  - {name: Panel, components: [RectTransform: {size: 40}]})");
    // Badge counts as shown through its child's label. Panel has no graphic at all and still
    // counts, while Dot has only a disabled one.
    for (const auto& [element, shown] : {std::pair{"Dot", false}, {"Badge", true}, {"Panel", true}}) {
        EXPECT_EQ(Probe(element).visible, shown) << element;
    }
    world.On<Image>("Dot").SetComponentEnabled(true);
    EXPECT_TRUE(Probe("Dot").visible);
}

TEST_F(Layout, AScrollViewCentresAnEntryAsFarAsItsEndsAllow) {
    Show(R"(
  - name: View
    components: [ScrollView: {size: [300, 200]}]
    children:
      - components: [ListLayout]
        children: [{name: A, template: row}, {template: row}, {name: C, template: row}, {name: D, template: row}])");
    auto& view = world.On<ScrollView>("View");
    EXPECT_FALSE(Probe("D").visible);
    view.CenterOn(world.On<RectTransform>("C"));
    // C's centre lies 250 below the top of the content and the view's 100, so the offset is 150,
    // within the limit of 400 - 200.
    EXPECT_EQ(Probe("C").rect.Center().y, 360);
    view.CenterOn(world.On<RectTransform>("D"));
    // D would need 250 and stops at 200, the far end, where the normalised position is 0.
    EXPECT_EQ(view.NormalizedPosition(), 0);

    world.Object("A").SetActive(false);
    world.Object("C").SetActive(false);
    // The two rows left fill the view exactly. With no length to scroll, the position has to come
    // out as 1.
    view.CenterOn(world.On<RectTransform>("D"));
    EXPECT_EQ(view.Offset(), 0);
    EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(Layout, FaultsOfContentAreReported) {
    const std::pair<const char*, const char*> cases[]{
        {"Label: {term: missing}", "no Text for the term 'missing'"},
        {"Image: {anchor: Middle}", "TopLeft"},
        {"Slider: {min: 2}", "max must be above"},
        {"ListLayout: {columns: 0}", "one column or more"},
        {"ListLayout: {style: tile}", "color"},
        {"InputField", "needs a Label"},
    };
    // Each entry is pasted into the brackets of a component list, so a bare name works too.
    for (const auto& [component, fault] : cases) {
        EXPECT_THAT([&] { world.Spawn(fmt::format("- components: [{}]", component)); },
                    ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace vorn
