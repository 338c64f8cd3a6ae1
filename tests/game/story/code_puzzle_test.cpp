/*
 * Covers puzzles whose solution is drawn or registered for a run: code wheels on a lock, valves
 * that must be turned in a tagged order, and displays that show a code. Each test builds a
 * StoryWorld, places templates or components in it, acts through clicks or uses, and lets time run
 * before it reads the feedback. Solutions that depend on the draw are read back from the scene, so
 * the tests hold for any seed.
 */
#include <set>

#include "engine/render/renderer.h"
#include "engine/ui/element_probe.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/story_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// Joins the digits of Wheel1 to Wheel4 from left to right, so the result can be compared directly
// with a registered code.
std::string WheelsShown(StoryWorld& world) {
    std::string code;
    for (int wheel = 1; wheel <= 4; ++wheel) {
        code += ElementProbe::Of(world.Object(fmt::format("Wheel{}/Digit", wheel))).text;
    }
    return code;
}

TEST(CodeWheels, OpenALockOnceTheyAreClickedToItsCode) {
    StoryWorld world;
    world.StartDay();
    world.Resolve<IPasswordsProvider>().RegisterPassword("office", "0909");
    world.Place("- {name: Lock, components: [InteractableEnterCode: {passwordID: office}]}");
    int opened = 0;
    const Connection onOpen = world.On<IInteractable>("Lock").OnInteract.Connect(nullptr, [&] { ++opened; });
    const auto openWindow = [&] {
        world.On<IInteractable>("Lock").Interact({});
        world.Run(1);
    };

    openWindow();
    // No wheel starts at 9. The code 0909 contains two of them, so the lock cannot be open from
    // the start.
    EXPECT_THAT(WheelsShown(world), testing::MatchesRegex("[0-8]{4}"));
    world.Click("Wheel2/Up");
    // One wheel is moved before cancelling, so the next opening shows whether the positions are
    // kept or drawn again.
    const std::string left = WheelsShown(world);
    world.Click("Cancel");
    world.Run(1);
    EXPECT_FALSE(world.Controls().EnterCodeView()->Visible());

    openWindow();
    EXPECT_EQ(WheelsShown(world), left);
    // Up through 9 to 0, and down through 0 to 9.
    for (int click = left[0] - '0'; click < 10; ++click) world.Click("Wheel1/Up");
    // The loop makes one click more than the digit shown. From 3 it clicks four times, 3 to 2, 1,
    // 0 and then 9; from 9 it clicks ten times and comes round to 9 again.
    for (int click = left[1] - '0'; click >= 0; --click) world.Click("Wheel2/Down");
    for (int click = left[2] - '0'; click > 0; --click) world.Click("Wheel3/Down");
    EXPECT_EQ(opened, 0);
    // Wheel 4 is left for last. It shows at most 8, so at least one click remains, and the lock
    // cannot have opened before it.
    for (int click = left[3] - '0'; click < 9; ++click) world.Click("Wheel4/Up");
    world.Run(1);
    EXPECT_EQ(WheelsShown(world), "0909");
    EXPECT_EQ(opened, 1);
}

/// The wheels in the order of their tags.
std::vector<std::string> TaggedOrder(StoryWorld& world) {
    std::vector<std::string> wheels;
    for (int tag = 1; tag <= 4; ++tag) {
        // A tag hangs in a slot and the slot in a valve, so two steps up give the valve. Adding
        // /Wheel makes the path that Use and UseByHand take.
        wheels.push_back(world.Object(fmt::format("Tag{}", tag)).Parent()->Parent()->Name() + "/Wheel");
    }
    return wheels;
}

TEST(Valves, BlinkAfterAWrongOrderAndStaySolvedAfterTheTaggedOne) {
    StoryWorld world;
    world.StartDay();
    world.Place("- {template: puzzles/valves, position: [0, 0, -5]}");
    const auto lamp = [&] { return world.On<Renderer>("Valve3/Lamp").GetMaterial()->AssetName(); };
    const std::vector<std::string> order = TaggedOrder(world);

    // The first two wheels of the right order are swapped, which makes the attempt wrong while
    // each wheel is still turned once.
    for (const int turn : {1, 0, 2, 3}) {
        world.UseByHand(order[turn]);
        EXPECT_FALSE(world.Use(order[turn])) << "once in each attempt";
    }
    world.Run(1.3);
    EXPECT_EQ(lamp(), "valves/lamp_dark");
    // While the wrong attempt is being answered, even the wheel that should come first refuses to
    // turn.
    EXPECT_FALSE(world.Use(order[0]));
    world.Run(0.9);
    EXPECT_EQ(lamp(), "valves/lamp_red");
    EXPECT_THAT(world.hud.message.messages, ElementsAre("✗   1 → 2 → 3 → 4"));
    EXPECT_FALSE(world.Events().IsAchieved("PowerOn"));

    // The same order is valid after the failure: a wrong attempt resets the wheels but draws no
    // new tags.
    for (const std::string& wheel : order) world.UseByHand(wheel);
    world.Run(1.1);
    EXPECT_TRUE(world.Events().IsAchieved("PowerOn"));
    EXPECT_EQ(lamp(), "valves/lamp_green");
    world.Run(3);
    // By now a failed attempt would have been reset, so the refusal shows that the solved state
    // lasts.
    EXPECT_FALSE(world.Use(order[0]));
}

TEST(Valves, TheOrderChangesFromRunToRun) {
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        StoryWorld world{"", seed};
        world.Place("- template: puzzles/valves");
        orders.insert(TaggedOrder(world));
    }
    // Two seeds may draw the same order, so the test asks only for more than one order among the
    // four.
    EXPECT_GT(orders.size(), 1u);
}

TEST(Valves, AWheelListedTwiceIsJudgedByItsFirstPlace) {
    // Drawn so that the order would be right if the second place of A counted for its second press.
    const std::vector<std::string> orderOfTheSecondPlace{"Tag1", "Tag3", "Tag2"};
    bool drawn = false;
    // Three tags in three slots have six possible orders. Seeds are tried until the wanted one
    // turns up, and drawn makes the test fail if none of the 40 gives it.
    for (std::uint64_t seed = 1; seed <= 40 && !drawn; ++seed) {
        StoryWorld world{"", seed};
        world.Place(R"(
- name: Board
  components:
    - PasswordOfInteractables: {interactableObjects: [A, B, A]}
    - PuzzleRandomizer: {keysTransforms: [SlotA, SlotB, SlotA2], keys: [Tag1, Tag2, Tag3]}
    - RightPasswordFeedbackMaterials: {renderers: [Lamp], rightMaterial: valves/lamp_green, eventToAchieveName: Solved}
    - WrongPasswordFeedbackMaterials:
        {renderers: [Lamp], initialMaterial: valves/lamp_red, neutralMaterial: valves/lamp_dark, wrongText: wrong}
  children:
    - {name: A, components: [Interactable]}
    - {name: B, components: [Interactable]}
    - {name: SlotA}
    - {name: SlotB}
    - {name: SlotA2}
    - {name: Tag1}
    - {name: Tag2}
    - {name: Tag3}
    - {name: Lamp, components: [MeshRenderer: {mesh: {sphere: 0.1}, material: valves/lamp_red}]}
)");
        std::vector<std::string> order;
        for (const char* slot : {"SlotA", "SlotB", "SlotA2"}) order.push_back(world.Object(slot).Children()[0]->Name());
        // In the wanted draw the two places of A hold Tag1 and Tag2 and B holds Tag3, so the tags
        // read A, A, B.
        if (order != orderOfTheSecondPlace) continue;
        drawn = true;
        world.Use("A");
        // Two uses are enough to complete an attempt over three listed places, and it is judged
        // wrong.
        world.Use("B");
        world.Run(3);
        EXPECT_FALSE(world.Events().IsAchieved("Solved"));
        EXPECT_THAT(world.hud.message.messages, ElementsAre("wrong"));
    }
    EXPECT_TRUE(drawn);
}

TEST(CodeDisplays, ShowTheRunsCode) {
    StoryWorld world;
    world.Resolve<IPasswordsProvider>().RegisterPassword("office", "4079");
    world.Resolve<IPasswordsProvider>().RegisterPassword("basket", "2");
    world.Place(R"(
- {name: Row, template: puzzles/numerals, with: {passwordID: office}}
- {template: puzzles/chart, with: {passwordID: basket}}
- {name: Third, components: [SpriteRenderer: {sprite: charts/iron_2}]}
)");
    std::vector<std::string> shown;
    for (SceneObject* slot : world.Object("Row").Children()) {
        // A row may have more slots than the code has digits. Inactive ones are passed over, so
        // only the visible digits are compared.
        if (slot->IsActive()) shown.push_back(slot->Require<MeshRenderer>().GetMesh()->AssetName());
    }
    EXPECT_THAT(shown, ElementsAre("numerals/4", "numerals/0", "numerals/7", "numerals/9"));
    // Third exists only to load the expected sprite, with which the chart's picture is compared.
    EXPECT_TRUE(world.On<SpriteRenderer>("Picture").GetSprite() == world.On<SpriteRenderer>("Third").GetSprite());
}

TEST(CodeDisplays, LogACodeThatTheyCannotShow) {
    StoryWorld world;
    for (const char* code : {"", "12a4", "-1", "12345"}) {
        world.Resolve<IPasswordsProvider>().RegisterPassword("bad", code);
        world.Place(R"(
- {template: puzzles/numerals, with: {passwordID: bad}}
- {template: puzzles/chart, with: {passwordID: bad}}
)");
        // The count is 1 in each round, so errors taken in an earlier round must not be counted
        // again.
        EXPECT_EQ(world.TakeErrors("cannot show the code"), 1) << code;
        EXPECT_EQ(world.TakeErrors("no sprite for the code"), 1) << code;
    }
}

}  // namespace
}  // namespace vorn
