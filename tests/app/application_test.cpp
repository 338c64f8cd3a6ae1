/*
 * Starts the whole program on content written to a temporary folder and judges it by what it
 * leaves behind: log, preferences and screenshot. An Application is built from AppOptions, stepped
 * or run, and ended before its files are read back, which is why some tests give it a scope of its
 * own. Faulty content has to stop the start with a message that names file and line. Later tests
 * load the shipped content instead, and the last one feeds argument lists to the command line
 * parser.
 */
#include "app/application.h"

#include "engine/platform/preferences.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Program : public testing::Test {
protected:
    AppOptions WithScene(std::string_view objects) const {
        folder.Write("content/project.yaml",
                     fmt::format("Project: {{scenes: [first]}}\nScene:\n  first:\n{}", objects));
        return {.contentFolder = folder.Path() / "content",
                .dataFolder = folder.Path() / "data",
                .size = {400, 300},
                .windowless = true,
                .logsToConsole = false};
    }

    TemporaryFolder folder;
};

// The second Application starts from the same data folder after the first has ended, so the 3
// lives can only have come from disk.
TEST_F(Program, LoadsTheFirstSceneTakesScreenshotsAndKeepsItsLogAndPreferences) {
    const AppOptions options = WithScene(R"(  - components: [Camera: {backgroundColor: "#ff0000"}])");
    {
        Application application{options};
        application.Step(TestWorld::kFrame);
        // The braces belong to an argument, so they must reach the log as they are and not be
        // taken for another placeholder.
        application.GetWorld().Log().Warning("the {} is rising", "{tide}");
        application.GetWorld().Get<Preferences>().SetInt("Lives", 3);
        application.SaveScreenshot(folder.Path() / "shots/first.png");
    }
    const std::shared_ptr<Texture> shot = Texture::Load(folder.Path() / "shots/first.png");
    EXPECT_EQ(shot->Size(), (Vec2{400, 300}));
    // The last pixel of a picture 400 wide and 300 high.
    EXPECT_EQ(shot->GetPixel(399, 299), (Color{1, 0, 0, 1}));
    EXPECT_THAT(folder.Read("data/vorn.log"), HasSubstr("warning: the {tide} is rising"));

    Application again{options};
    EXPECT_EQ(again.GetWorld().Get<Preferences>().GetInt("Lives"), 3);
    // An exit requested before Run still decides the code that Run returns.
    again.GetWorld().RequestExit(EXIT_FAILURE);
    EXPECT_EQ(again.Run(), EXIT_FAILURE);
}

TEST_F(Program, RefusesFaultyContentWithEveryFault) {
    const std::filesystem::path picture = folder.Write("content/media/textures/torn.png", "no picture");
    const std::filesystem::path sound = folder.Write("content/media/sounds/torn.wav", "RIFF");
    folder.Write("content/sounds.yaml", "SoundGroup: {Torn: {sound: torn}}");
    AppOptions options = WithScene("  - components: [Teapot]\n  - components: [SpriteRenderer: {sprite: torn}]");
    EXPECT_THAT([&] { Application{options}; },
                ThrowsMessage<ContentError>(testing::AllOf(
                    HasSubstr("project.yaml:4"),
                    HasSubstr(fmt::format("project.yaml:5: cannot read the image {}: ", picture.string())),
                    HasSubstr(fmt::format("sounds.yaml:1: Cannot read the sound {}: ", sound.string())),
                    HasSubstr("; put a good copy in its place"))));

    options.contentFolder = folder.Path() / "nowhere";
    EXPECT_THAT([&] { Application{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("no content folder")));
}

TEST_F(Program, AFailedStartIsLoggedAndEachRunKeepsTheLogOfTheRunBefore) {
    const AppOptions good = WithScene("  - components: [Camera]");
    // The temporary Application ends with this statement, so the first run is over before the next
    // begins.
    Application{good}.GetWorld().Log().Info("the first run");
    const AppOptions broken = WithScene("  - components: [Teapot]");
    // PlayGame turns the failed start into an exit code, where constructing an Application would
    // throw.
    EXPECT_EQ(PlayGame(broken), EXIT_FAILURE);
    EXPECT_THAT(folder.Read("data/vorn.log"), HasSubstr("error: project.yaml:4: "));
    EXPECT_THAT(folder.Read("data/vorn.previous.log"), HasSubstr("the first run"));

    const AppOptions goodAgain = WithScene("  - components: [Camera]");
    Application{goodAgain}.GetWorld().Log().Info("the third run");
    EXPECT_THAT(folder.Read("data/vorn.previous.log"), HasSubstr("error: project.yaml:4: "));
    EXPECT_THAT(folder.Read("data/vorn.log"),
                testing::AllOf(HasSubstr("the third run"), testing::Not(HasSubstr("error"))));
}

// The numbers are the ranges of the shipped menus' sliders and the values of their option groups.
TEST_F(Program, StoredSettingsOutsideWhatTheMenusAllowAreReadAsTheNearestAllowedValue) {
    // Eight of these ten values lie outside their range; Initialized and Tutorial do not.
    folder.Write("data/preferences.json", R"({"Initialized":1,"Music":5.0,"Sound":-1.0,"Sensitivity":100.0,)"
                                          R"("Transparency":0.99,"JoystickSize":0.1,"Quality":9,"Difficulty":-4,)"
                                          R"("Language":7,"Tutorial":0})");
    {
        Application application{{.dataFolder = folder.Path() / "data", .windowless = true, .logsToConsole = false}};
        application.Step(TestWorld::kFrame);
        EXPECT_EQ(application.GetWorld().Get<Preferences>().GetFloat("Music"), 1);
    }
    // What was saved is what was read.
    TestWorld world;
    // A second world reads the file itself, so a value corrected only in memory would still show
    // up here as it was.
    Preferences& saved = world.Get<Preferences>();
    saved.Open(folder.Path() / "data/preferences.json");
    const std::pair<const char*, float> floats[] = {
        {"Music", 1}, {"Sound", 0}, {"Sensitivity", 25}, {"Transparency", 0.85f}, {"JoystickSize", 0.5f}};
    for (const auto& [key, value] : floats) EXPECT_EQ(saved.GetFloat(key), value) << key;
    // The fallback of -1 tells a key missing from the file from one stored as 0.
    for (const char* key : {"Quality", "Difficulty", "Language"}) EXPECT_EQ(saved.GetInt(key, -1), 0) << key;
    EXPECT_EQ(saved.GetInt("Tutorial", -1), 0);
    const std::string log = folder.Read("data/vorn.log");
    int warnings = 0;
    // Expects one warning for each changed value: five floats and three integers. Searching on
    // from at + 1 keeps a hit from being counted twice.
    for (std::size_t at = log.find("which it may not"); at != std::string::npos;
         at = log.find("which it may not", at + 1)) {
        ++warnings;
    }
    EXPECT_EQ(warnings, 8);
}

// Both folders stay at their defaults, so this passes only where the program can find its shipped
// content.
TEST_F(Program, FindsAndAcceptsTheShippedContent) {
    Application application{{.windowless = true, .logsToConsole = false}};
    application.Step(TestWorld::kFrame);
    EXPECT_EQ(application.GetWorld().GetScene().BuildIndex(), 0);
}

// Puts a program name first, since argv[0] is not an option. The result holds either the options
// to start with or the exit code to end with.
std::variant<AppOptions, int> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "vorn");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOptionAndRefusesMistakes) {
    const auto options = std::get<AppOptions>(
        Parse({"--content", "a", "--data", "b", "--seed", "7", "--size", "800x600", "--fullscreen"}));
    EXPECT_EQ(options.contentFolder, "a");
    EXPECT_EQ(options.dataFolder, "b");
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(std::pair(options.size.width, options.size.height), std::pair(800, 600));
    EXPECT_TRUE(options.fullscreen);

    EXPECT_EQ(std::get<int>(Parse({"--version"})), EXIT_SUCCESS);
    // Each mistake is parsed alone, so one cannot hide another. std::get throws if the parser
    // returned options, which fails the test as well.
    for (const char* mistake :
         {"--size=800", "--size=0x0", "--size=800x600x", "--size=99999x600", "--seed=x", "--fly"}) {
        EXPECT_NE(std::get<int>(Parse({mistake})), EXIT_SUCCESS) << mistake;
    }
}

}  // namespace
}  // namespace vorn
