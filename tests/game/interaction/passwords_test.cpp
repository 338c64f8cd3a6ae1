/*
 * Checks generated codes and the keypad that takes them in. The generator registers its code under
 * a passwordID, and the provider is then asked to compare. The keypad is judged by its label and
 * by the code it raises on enter.
 */
#include "game/interaction/interfaces/passwords.h"

#include "engine/ui/label.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using Passwords = GameTest;

TEST_F(Passwords, EachNewCodeReplacesTheLastAndStaysInItsRange) {
    world.Spawn(
        "- components: [CodePasswordGenerator: {passwordID: safe, minValue: 1, maxValue: 4, passwordLenght: 24}]");
    auto& passwords = world.Resolve<IPasswordsProvider>();
    EXPECT_FALSE(passwords.GetPassword("safe"));
    EXPECT_FALSE(passwords.CheckPassword("safe", ""));

    world.First<IPasswordGenerator>().GeneratePassword();
    const std::string first = *passwords.GetPassword("safe");
    // The upper bound is exclusive: a range from 1 to 4 gives only the digits 1, 2 and 3.
    EXPECT_THAT(first, testing::MatchesRegex("[123]{24}"));
    EXPECT_TRUE(passwords.CheckPassword("safe", first));

    world.First<IPasswordGenerator>().GeneratePassword();
    // With 24 digits of three kinds, a chance repeat of the first code is practically ruled out.
    EXPECT_FALSE(passwords.CheckPassword("safe", first));
}

TEST_F(Passwords, AKeypadStaysFullAfterAKeyStepsOverItsLimit) {
    world.Spawn("- {name: Keypad, components: [Label, CodeScreen: {codeLabel: ., codeLength: 3}]}");
    auto& keypad = world.On<ICodeScreen>("Keypad");
    std::string entered;
    keypad.OnEnteredCode.Connect(nullptr, [&](const std::string& code) { entered = code; }).Keep();

    // The limit is checked before adding, not after. "34" arrives at length 2 and is taken whole,
    // giving four characters; "5" is then refused.
    for (const char* key : {"1", "2", "34", "5"}) keypad.AddCaracter(key);
    keypad.PressEnterCode();
    EXPECT_EQ(entered, "1234");
    EXPECT_EQ(world.On<Label>("Keypad").Text(), "1234");

    keypad.PressClear();
    for (const char* key : {"6", "7", "8", "9"}) keypad.AddCaracter(key);
    EXPECT_EQ(world.On<Label>("Keypad").Text(), "678");
}

}  // namespace
}  // namespace vorn
