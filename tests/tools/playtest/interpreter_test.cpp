#include "playtest/interpreter.h"

#include "engine/platform/analytics.h"
#include "playtest/random_player.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn::playtest {
namespace {

using testing::HasSubstr;

class Scripts : public testing::Test {
protected:
    /// Answers why the script failed, or "".
    std::string Play(std::string_view text, const std::vector<std::string>& fixed = {}) {
        try {
            Interpreter interpreter{game, {}};
            for (const std::string& assignment : fixed) interpreter.Fix(assignment);
            interpreter.Run(ReadScript(folder.Write("test.play", text)));
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    /// The script played on Ghost from the start in the net store, with `tool` naming one of the tools that lie there.
    static std::string InTheNetStore(std::string_view script) {
        return fmt::format(R"(
include {}/../tests/playthroughs/common.play
start_run Ghost
set tool BoatHook
if event GratingPuzzleShown
    set tool Marlinspike
end
{})",
                           VORN_CONTENT_DIR, script);
    }

    TemporaryFolder folder;
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .windowless = true, .logsToConsole = false}};
};

TEST_F(Scripts, LoopBranchAndCallWithVariables) {
    folder.Write("shared.play", "define add word\n  set all ${all}${word}\nend");
    EXPECT_EQ(Play(R"(
include shared.play
set all ""
for letter in a "b c"   # a comment
    repeat 2
        if equal ${letter} a and not event Never
            add ${letter}
        else
            add -
        end
    end
end
expect equal ${all} aa--
)"),
              "");
}

TEST_F(Scripts, AVariableGivenFromOutsideOutlastsTheScriptsOwnSetting) {
    const std::string script = "set level Ghost\nset other x\nexpect equal ${level}${other} Hardx";
    EXPECT_EQ(Play(script, {"level=Hard"}), "");
    EXPECT_THAT(Play(script), HasSubstr("not so"));
    EXPECT_EQ(Play("expect equal ${a} x=y", {"a=x=y"}), "");
    EXPECT_THAT(Play("", {"=Hard"}), HasSubstr("expected NAME=VALUE"));
}

TEST_F(Scripts, EveryKindOfFailureNamesItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"expect event Never", "not so"},   {"wait event Never within 0.1", "not so after 0.1 s"},
        {"dance", "no command 'dance'"},    {"press Q E", "unexpected 'E'"},
        {"print ${unset}", "has no value"}, {"look Nothing", "no object 'Nothing'"},
        {"repeat 2", "has no 'end'"},       {"tap Nothing", "is not shown"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(Play("\n" + line), testing::AllOf(HasSubstr("test.play:2: "), HasSubstr(reason)));
    }
}

TEST_F(Scripts, AnAttemptEndsQuietlyOnlyWhileItsConditionHolds) {
    EXPECT_EQ(
        Play(
            "set done no\nattempt not event Never\n  expect event Never\n  set done yes\nend\nexpect equal ${done} no"),
        "");
    EXPECT_THAT(Play("attempt event Never\n  expect event Never\nend"), HasSubstr("test.play:2: not so"));
    // What fails after it is told by its own line alone.
    const std::string later = Play("attempt not event Never\n  expect event Never\nend\nexpect event Never");
    EXPECT_THAT(later, HasSubstr("test.play:4: not so"));
    EXPECT_THAT(later, testing::Not(HasSubstr("test.play:2")));
}

TEST_F(Scripts, TheCastIsSeenAndHeardAsThePlayerMakesItOut) {
    // At the first moment of control the player is in the cell, some 22 m from Vorn's bed: a strong noise carries that
    // far on Medium, one of middle loudness does not, and Marta hears nothing at all. The keeper asleep in the brine
    // room hears his own door opened, but on Medium not the front door of the house above; his eyes are shut, and
    // Marta's, at her chores, open.
    EXPECT_EQ(Play(fmt::format(R"(
include {}/../tests/playthroughs/common.play
start_run Medium
expect hears Vorn Strong and not hears Vorn Medium and not hears Marta Weak
expect not sees Vorn
wait state Vorn Rest and not walking Vorn within 60
expect not near Vorn player 15
expect earshot DrownedKeeper Medium BrineDoor and not earshot DrownedKeeper Weak BrineDoor
expect not earshot DrownedKeeper Strong FrontDoor
wait 1
expect looks Marta
expect not looks DrownedKeeper
)",
                               VORN_CONTENT_DIR)),
              "");
    EXPECT_THAT(Play("expect hears Vorn Loud"), HasSubstr("is no loudness"));
    EXPECT_THAT(Play("expect earshot Vorn Loud FrontDoor"), HasSubstr("is no loudness"));
    EXPECT_THAT(Play("expect looks Nobody"), HasSubstr("no object 'Nobody'"));
}

TEST_F(Scripts, TheNoiseLevelIsKnownOnceItReachesTheCast) {
    // A tool that falls on the floor of the net store is not heard on its own, but three in a row are, and leave the
    // level at the threshold of hearing or a little above, from which it falls by half a point a second.
    EXPECT_EQ(Play(InTheNetStore(R"(
expect not noise 0.5
take ${tool}
do drop
wait 1
expect not noise 0.5
repeat 2
    take ${tool}
    do drop
    wait 1
end
expect noise 9 and not noise 20
wait 6
expect not noise 9
wait not noise 0.5 within 30
)")),
              "");
}

TEST_F(Scripts, ALevelFarAboveHearingIsForgottenAtOnce) {
    // A dozen tools dropped in a row leave the level far above the threshold of hearing. Half a minute after the last
    // one the game forgets all of it at once, rather than let it fall away by half a point a second.
    EXPECT_EQ(Play(InTheNetStore(R"(
repeat 12
    take ${tool}
    do drop
    wait 1
end
expect noise 30
wait 20
expect noise 10
wait 12
expect not noise 0.5
)")),
              "");
}

TEST_F(Scripts, WithinAnAttemptTheEndOfTheDayEndsTheLineUnderWay) {
    // The bomb takes some ten seconds to go off. Elsewhere a wait goes on into the next day; within an attempt it ends
    // as the day does, and so does the block, on the last day too, which takes the level away.
    EXPECT_EQ(Play(fmt::format(R"(
include {0}/../tests/playthroughs/common.play
include {0}/../tests/playthroughs/stages/all.play
define light_the_bomb
    select Bomb
    do action
end
define wait_out_the_day
    set after no
    attempt not alive
        wait 60
        set after yes
    end
    expect not alive and equal ${{after}} no
end
start_run Ghost
escape_cell
open_office
open_front_door
light_the_bomb
wait 60
expect lives 2
wait alive and control within 240
escape_cell
light_the_bomb
wait_out_the_day
expect lives 1
wait alive and control within 240
escape_cell
light_the_bomb
wait_out_the_day
expect lives 0
wait scene menu within 120
)",
                               VORN_CONTENT_DIR)),
              "");
}

TEST_F(Scripts, AnErrorThatTheEndOfTheDayBringsAboutFailsAsTheCapture) {
    // As when the end of the run takes away, in the middle of a `use`, the object that he reaches for.
    for (const bool dayEnds : {true, false}) {
        std::optional<double> at;
        const Connection takeAway = game.OnFrame.Connect(nullptr, [&] {
            if (!at) at = game.Now() + 0.5;
            if (game.Now() < *at) return;
            at = std::numeric_limits<double>::infinity();
            if (dayEnds) game.GetWorld().Get<Analytics>().Send("PlayerDead");
            throw std::logic_error("use of a destroyed SceneObject");
        });
        const std::string failure = Play("wait 2");
        EXPECT_THAT(failure, testing::AllOf(HasSubstr("test.play:1: "), HasSubstr("use of a destroyed SceneObject")));
        EXPECT_EQ(failure.find("caught") != std::string::npos, dayEnds) << failure;
    }
}

TEST_F(Scripts, AnErrorInTheLogFailsUnlessItIsAllowed) {
    EXPECT_EQ(Play("allow harmless"), "");
    game.GetWorld().Log().Error("a harmless slip");
    EXPECT_EQ(Play("wait 0.1"), "");
    game.GetWorld().Log().Error("the lamp broke");
    EXPECT_THAT(Play("wait 0.1"), HasSubstr("the lamp broke"));
}

TEST_F(Scripts, TheRandomPlayersRunBeginsInEnglishWhateverLanguageAStrayChose) {
    const std::string kInSpanish = R"(
wait tappable PlayButton
tap SettingsButton
wait tappable LanguagesButton within 3
tap LanguagesButton
wait tappable LanguageSpanish within 3
tap LanguageSpanish
tap LanguagesBackButton
wait tappable SettingsBackButton within 3
tap SettingsBackButton
expect preference Language 1
)";
    const std::string errands = fmt::format("include {}\n", RandomPlayer::DefaultErrands().string());
    EXPECT_EQ(Play(errands + kInSpanish + "begin_run Ghost no no yes\nexpect preference Language 0 and scene level"),
              "");
    // Asked to keep the language, he keeps it.
    EXPECT_EQ(Play(errands + "leave_for_the_menu\n" + kInSpanish +
                   "begin_run Ghost no no no\nexpect preference Language 1 and scene level"),
              "");
}

}  // namespace
}  // namespace vorn::playtest
