/*
 * Runs the game around its world, from the check of its content to the exit status. `PlayGame`
 * builds an `Application` and stays in `Run`, which calls `Step` until the world has an exit
 * status; an exception that escapes either is reported and becomes a failure status. With a
 * window, a step takes input, advances the world and shows the picture, in that order. Without one
 * it only advances the world, and a drawing context is opened when a picture is first asked for.
 */
#include "app/application.h"

#include <ranges>
#include <thread>

#include "app/setting_limits.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/display.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/texture_ref.h"
#include "game/game_types.h"

namespace vorn {
namespace {

constexpr int kFirstScene = 0;

// With no data folder the path is empty, which callers take to mean that there is no file.
std::filesystem::path DataFile(const AppOptions& options, std::string_view name) {
    return options.dataFolder.empty() ? std::filesystem::path{} : options.dataFolder / name;
}

std::string_view UserLocale() {
    // The order is that of POSIX, where `LC_ALL` overrides the others and `LANG` is the fallback.
    // A variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

/// A box is no place for a thousand faults: the log has them all.
std::string Shortened(std::string_view text) {
    constexpr int kMostLines = 24;
    std::string shown;
    int lines = 0;
    for (const auto line : std::views::split(text, '\n')) {
        // Lines past the limit are still counted: of 30 lines, 24 are shown, followed by "... and
        // 6 more lines".
        if (++lines <= kMostLines) shown.append(std::string_view{line.begin(), line.end()}).push_back('\n');
    }
    if (lines > kMostLines) shown += fmt::format("... and {} more lines\n", lines - kMostLines);
    return shown;
}

void ReportFailure(const AppOptions& options, bool started, const std::string& failure) {
    fmt::print(stderr, "{}\n", failure);
    const std::filesystem::path log = LogFileOf(options);
    // `Continue` appends to the log of the run that failed. Starting anew would move that log
    // aside and leave the error alone in a new file.
    if (!log.empty()) LogOutput{false, log, LogOutput::Start::Continue}.Write(LogLevel::Error, failure);
    if (options.windowless) return;
    const std::string where = log.empty() ? std::string{} : fmt::format("\nThe log is in {}", log.string());
    ShowErrorBox("Vorn", fmt::format("{}\n\n{}{}", started ? "Vorn has stopped on an error." : "Vorn could not start.",
                                     Shortened(failure), where));
}

/// The player hears from wherever he sees, in a cutscene too.
void ListenThroughCamera(World& world) {
    const Ref<Camera> camera = world.Get<Graphics>().MainCamera();
    if (camera) world.Get<Audio>().SetListener(camera->GetTransform());
}

}  // namespace

Application::Application(AppOptions chosen)
    : options(std::move(chosen)),
      logOutput(options.logsToConsole, LogFileOf(options)),
      world(LoadContent(options.contentFolder), options.seed) {
    // Connected before the set-up below, so that what it logs reaches the output. The connection
    // holds a plain pointer to `logOutput`.
    world.Log().OnLine.Connect(nullptr, std::bind_front(&LogOutput::Write, &logOutput)).Keep();
    RegisterGameTypes(world.Types());
    CheckContent();

    Graphics& graphics = world.Get<Graphics>();
    graphics.SetScreenSize({options.size.width, options.size.height});
    if (!options.windowless) {
        OpenWindow();
        // The window's size in pixels can differ from the size asked for, as it does in
        // fullscreen, so it replaces the one set above.
        graphics.SetScreenSize(window->PixelSize());
        world.Get<Audio>().OpenDevice();
        world.Get<Web>().SetBrowser(&Web::SystemBrowser);
        world.Get<Localization>().SetLanguageOfLocale(UserLocale());
    }
    // The limits come before `Open`, so that they are in place when saved values are read from the
    // file.
    LimitSettingsToTheirControls(world, world.Get<Preferences>());
    if (!options.dataFolder.empty()) world.Get<Preferences>().Open(DataFile(options, "preferences.json"));
    world.Log().Info("Vorn {}, seed {}", VORN_VERSION, options.seed);
    // `CheckContent` has thrown if there are no scenes, so the first one exists.
    world.GetScene().RequestLoad(kFirstScene);
}

int PlayGame(const AppOptions& options) {
    bool started = false;
    std::string failure;
    try {
        Application application{options};
        started = true;
        return application.Run();
    } catch (const std::exception& error) {
        // The application has been destroyed by now, and its window and log output with it, so the
        // report can open the same log file again.
        failure = error.what();
    }
    ReportFailure(options, started, failure);
    return EXIT_FAILURE;
}

std::filesystem::path LogFileOf(const AppOptions& options) { return DataFile(options, "vorn.log"); }

void Application::Step(double seconds) {
    // This comes before the world advances, so the sound follows the camera as the previous frame
    // left it.
    ListenThroughCamera(world);
    if (options.windowless) return world.Step(seconds);

    // Closing the window only asks for the exit: this step still runs to its end, and `Run` stops
    // before the next.
    if (!window->PumpEvents(world.Get<Input>())) world.RequestExit(EXIT_SUCCESS);
    world.Get<Graphics>().SetScreenSize(window->PixelSize());
    world.Step(seconds);
    ShowFrame();
}

int Application::Run() {
    using WallClock = std::chrono::steady_clock;
    WallClock::time_point last = WallClock::now();
    FramePacer pacer{last};
    while (!world.ExitStatus()) {
        const WallClock::time_point now = WallClock::now();
        // A step is given the time between the starts of two turns of the loop, sleep included:
        // turns that start 16 ms apart give 0.016. The first step gets almost nothing, as `last`
        // was set just before.
        Step(std::chrono::duration<double>{now - std::exchange(last, now)}.count());
        std::this_thread::sleep_until(pacer.NextFrame(WallClock::now(), world.Get<Display>().TargetFrameRate()));
    }
    return *world.ExitStatus();
}

FrameStats Application::DrawFrame() {
    OpenWindow();
    return world.Get<Graphics>().DrawFrame();
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    OpenWindow();
    world.Get<Graphics>().Capture()->SavePng(file);
}

void Application::CheckContent() {
    // Faults of the content, the project and the textures go into one list, so that a single error
    // names them all.
    Faults faults = world.CheckContent();
    if (world.GetProject().SceneNames().empty()) faults.Add("project.yaml: expected a Project with at least one scene");
    world.Get<TextureLibrary>().LoadAll(faults);
    faults.ThrowIfAny();
}

void Application::OpenWindow() {
    // Callers may ask at any time, since a window that is already open is kept.
    if (window) return;
    window.emplace(Window::Options{"Vorn", options.size, options.fullscreen, options.windowless});
}

void Application::ShowFrame() {
    window->Follow(world.Get<Input>());
    window->Follow(world.Get<Display>());
    // The world has already advanced by now, so a minimized game goes on without being drawn.
    if (window->IsMinimized()) return;
    Graphics& graphics = world.Get<Graphics>();
    // `exchange` stores the present level and answers the one before. They differ on the first
    // frame shown, when none is stored yet, and after each change of quality; the shaders are then
    // compiled before the frame is drawn.
    if (std::exchange(warmQuality, graphics.QualityLevel()) != graphics.QualityLevel()) graphics.WarmUp();
    graphics.DrawFrame();
    window->Present();
}

}  // namespace vorn
