/*
 * Plays Ogg clips from a temporary media folder through a VideoPlayer in a test world, and checks
 * the events and the picture that come of it. The fixture gathers the player's events as strings
 * in one list, so a test can check their order and that none comes twice. A test writes its clip
 * first, then makes the player, calls Prepare and runs the world; playback starts from the
 * prepared event.
 */
#include "engine/platform/video_player.h"

#include <fstream>

#include "engine/engine_types.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string SplashClip() {
    std::ifstream file{VORN_MEDIA_DIR "/video/splash.ogv", std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

class Video : public testing::Test {
protected:
    /// A player that notes its events, and plays once it is prepared.
    VideoPlayer& Make(std::string_view clip) {
        RegisterEngineTypes(world.Types());
        auto& player =
            world.Spawn(fmt::format("[{{components: [VideoPlayer: {{clip: {}}}]}}]", clip)).Require<VideoPlayer>();
        player.OnPrepared.Connect(nullptr, [this] { events.emplace_back("prepared"); }).Keep();
        player.OnPrepared.Add(&player, &VideoPlayer::Play);
        player.OnEnded.Connect(nullptr, [this] { events.emplace_back("ended"); }).Keep();
        player.OnError.Connect(nullptr, [this](const std::string& reason) { events.push_back(reason); }).Keep();
        return player;
    }

    std::shared_ptr<Content> MediaOnly() const {
        auto content = std::make_shared<Content>();
        content->AddMediaFolder(folder.Path());
        return content;
    }

    // The order of the members matters: MediaOnly reads the folder's path while the world is being
    // built, and the listeners write to the event list for as long as the world lives.
    TemporaryFolder folder;
    std::vector<std::string> events;
    std::optional<Window> window;
    TestWorld world{MediaOnly()};
};

TEST_F(Video, AClipIsPreparedShownAndEndsOnceAlsoInAPause) {
    window.emplace(Window::Options{.size = {320, 240}, .offscreen = true});
    Graphics& graphics = world.Get<Graphics>();
    graphics.SetScreenSize(window->PixelSize());
    const auto isLit = [](Pixel pixel) { return pixel.r > 100; };
    folder.Write("whole.ogv", SplashClip());
    // Game time stands still from here on, so the clip gets to its end only if the player does not
    // go by scaled time.
    world.GetClock().SetTimeScale(0);

    VideoPlayer& player = Make("whole.ogv");
    player.Prepare();
    EXPECT_TRUE(events.empty());
    world.Run(2.5);
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_TRUE(std::ranges::any_of(graphics.Capture()->Pixels(), isLit));

    world.Run(5);
    EXPECT_THAT(events, ElementsAre("prepared", "ended"));
    EXPECT_FALSE(std::ranges::any_of(graphics.Capture()->Pixels(), isLit));
}

TEST_F(Video, AMissingOrBrokenClipIsAnErrorAtOnce) {
    folder.Write("text.ogv", "no video at all");
    Make("absent.ogv").Prepare();
    Make("text.ogv").Prepare();
    // The count is taken before the world runs, so both errors came from within Prepare. The
    // second check shows that nothing follows them.
    EXPECT_EQ(events.size(), 2);
    world.Run(1);
    EXPECT_THAT(events, ElementsAre(HasSubstr("there is no clip"),
                                    fmt::format("text.ogv is not an Ogg Theora clip ({}); {}",
                                                (folder.Path() / "text.ogv").string(), Content::kReplaceIt)));
}

TEST_F(Video, AClipThatIsCutShortEndsInAnError) {
    const std::string whole = SplashClip();
    // The first half still holds enough to prepare the clip, so the error comes later, in place of
    // the ended event.
    folder.Write("half.ogv", whole.substr(0, whole.size() / 2));
    VideoPlayer& player = Make("half.ogv");
    player.Prepare();
    world.Run(8);
    EXPECT_THAT(events, ElementsAre("prepared", testing::AllOf(HasSubstr("half.ogv is cut short"),
                                                               HasSubstr((folder.Path() / "half.ogv").string()))));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace vorn
