#pragma once

#include "app/log_output.h"
#include "app/options.h"
#include "engine/render/graphics.h"

namespace vorn {

/// The whole game: its content, its world, and the window, sound and files around them.
class Application {
public:
    /// Checks all content and asks for the first scene, which the first `Step` loads. Throws a `ContentError` with
    /// every fault of the content, or an error that says what the machine lacks.
    explicit Application(AppOptions options);

    World& GetWorld() { return world; }

    /// Runs one frame that lasted so long. With a window it takes the window's input first and shows the frame after.
    void Step(double seconds);
    /// Steps in real time until the window is closed or the game asks to end, and answers the exit status.
    int Run();

    /// Draws the world as it is now. Without a window, the first call makes an offscreen context.
    FrameStats DrawFrame();
    /// Draws a frame and writes it as a PNG, making its folder if need be. Throws when it cannot.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void CheckContent();
    void OpenWindow();
    void ShowFrame();

    AppOptions options;
    // Both outlive the world, which logs and frees its pictures as it ends.
    LogOutput logOutput;
    std::optional<Window> window;
    World world;
    /// The quality level whose shaders are compiled.
    std::optional<int> warmQuality;
};

/// Plays until the game ends, and answers the exit status. A failure to start or to go on is written to standard
/// error and to the log, and shown in a box where there is a display, since the player may have no terminal.
int PlayGame(const AppOptions& options);

/// The log of a run with these options; empty when there is none.
std::filesystem::path LogFileOf(const AppOptions& options);

}  // namespace vorn
