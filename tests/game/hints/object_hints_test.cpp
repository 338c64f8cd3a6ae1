/*
 * Checks hints told by objects of the level: when one is due, what it says, and how it reaches the
 * log and the diary. A recipe is tested as a hint that stays on show for a time.
 */
#include "game/hints/interfaces/object_hints.h"

#include "engine/ui/label.h"
#include "game/hints/hints_fixture.h"
#include "game/interaction/interfaces/passwords.h"

namespace vorn {
namespace {

/// The level is made after the run's start, which its manager therefore never hears of.
class ObjectHints : public HintsTest {
protected:
    ObjectHints() {
        world.Resolve<IPasswordsProvider>().RegisterPassword("Safe", "47");
        Place(R"(
- template: kit/hints
- name: Safe
  template: kit/object_hint
  position: [1.5, 1.5, 0]
  with:
    label: test_chest
    hints:
      - {hint: test_chest_description, conditions: [{conditionName: Opened, isMandatory: false}]}
      - {hint: test_code, textSource: Code, canBeRepeated: true, conditions: [{conditionName: Found, isMandatory: true}]}
  children: [{name: Code, components: [ShowTextCodeSource: {password: Safe}]}]
- name: Cauldron
  components:
    - ShowRecipeMessage: {title: test_key, texts: [test_line, test_line], passwordID: Safe}
    - ShowRecipeTextSource: {recipeMessage: .}
    - InteractableHint: {hints: [{hint: test_key, canBeRepeated: true}]})");
    }

    // Asks for an update first and shows the hint only if one is due; the return value tells which
    // it was.
    bool Tell(std::string_view object) {
        auto& hint = world.On<IInteractableHint>(object);
        if (!hint.UpdateHint()) return false;
        hint.ShowHint({});
        world.Run(0.5);
        return true;
    }
};

TEST_F(ObjectHints, AreToldInTurnAndNotedOnce) {
    // A condition that is not mandatory works as a bar: once Opened is achieved the first hint is
    // no longer due. The second needs Found, so nothing is told.
    events->Achieve("Opened");
    EXPECT_FALSE(Tell("Safe"));
    events->Fail("Opened");
    AimAt("Safe");
    Press(Key::H);
    EXPECT_EQ(Message(), "Find its key.");
    EXPECT_FALSE(Tell("Safe"));

    events->Achieve("Found");
    EXPECT_TRUE(Tell("Safe") && Tell("Safe"));
    // Both {0} in the text are filled with the code.
    EXPECT_EQ(Message(), "47, I said 47");
    EXPECT_EQ(world.Logged("HintUnlocked HintName=test_code"), 1);

    world.Resolve<IHintsManager>().OpenHintsMenu({});
    world.Run(0.5);
    std::vector<std::string> diary;
    for (const auto& line : world.Object("DiaryHints").FindAllInChildren<Label>()) diary.push_back(line->Text());
    // The second hint was told twice but is noted once, after the diary's own first line.
    EXPECT_THAT(diary, testing::ElementsAre(testing::HasSubstr("noted here"), "Find its key.", "47, I said 47"));
}

TEST_F(ObjectHints, ARecipeStaysForEightSecondsFromItsLastShowingAndGoesWithTheLevel) {
    Tell("Cauldron");
    // Each line takes one digit of the password 47, so the second reads 7.
    EXPECT_EQ(Probe("RecipeLine2").text, "Take 7");
    world.Run(5);
    Tell("Cauldron");
    // This makes 7.5 seconds since the second showing but 13 since the first; the recipe is still
    // there only because the second showing restarted the eight seconds. The next 1.5 go past
    // them.
    world.Run(7);
    EXPECT_TRUE(Shows("RecipeLine1"));
    world.Run(1.5);
    EXPECT_FALSE(Shows("RecipeLine1"));
    EXPECT_EQ(world.Logged("RecipeHintUnlocked Recipe=Safe"), 1);

    Tell("Cauldron");
    world.Object("Cauldron").Destroy();
    world.Run(1);
    EXPECT_FALSE(Shows("RecipeLine1"));
}

}  // namespace
}  // namespace vorn
