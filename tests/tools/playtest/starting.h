#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/physics/character_controller.h"
#include "playtest/interpreter.h"
#include "support/temporary_folder.h"

namespace vorn::playtest {

/// The title screen's way into the level on Medium, with the intro and the tutorial off: the cast as a run meets it.
inline constexpr std::string_view kStartOnMedium = R"(
wait tappable PlayButton
tap PlayButton
tap DifficultyMedium
if not preference SkipIntro 1
    tap SkipIntroOption
end
if not preference Tutorial 0
    tap TutorialOption
end
tap StartButton
wait scene level
wait control within 180
)";

/// Plays the way in, and then the lines given, from a script in the folder.
inline void StartOnMedium(GameProbe& game, const TemporaryFolder& folder, std::string_view then = {}) {
    const auto script = folder.Write("start.play", std::string{kStartOnMedium} + std::string{then});
    Interpreter{game, {}}.Run(ReadScript(script));
}

/// A game of the shipped level for the tests that meet the cast as a run does: `Start` plays the way in on Medium.
class OnMedium : public testing::Test {
protected:
    void Start(std::string_view then = {}) { StartOnMedium(game, folder, then); }

    /// Puts him there, unchecked, looking along +X.
    void PutPlayerAt(Vec3 feet) {
        Transform& body = game.Player().PlayerMovement()->CharacterController()->GetTransform();
        body.SetPosition(feet);
        body.SetRotation(Facing(Vec3{1, 0, 0}));
        game.Wait(0.2);
    }

    TemporaryFolder folder;
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .windowless = true, .logsToConsole = false}};
};

}  // namespace vorn::playtest
