/*
 * Plays a clip by the clock: in each `Timelines` phase it decodes up to the picture that is due,
 * and converts it only when the interface is drawn. The two connections last as long as the
 * playing does, and `Stop` undoes everything, whether called from outside, at the end or after a
 * fault.
 */
#include "engine/platform/video_player.h"

#include "engine/render/graphics.h"

namespace vorn {

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Field("clip", &VideoPlayer::clip).Method("Play", &VideoPlayer::Play).Method("Stop", &VideoPlayer::Stop);
}

Task<> VideoPlayer::Prepare() {
    if (!Open()) co_return;
    // `Open` has called `Stop`, which cancels an earlier wait, so the restart must come after it.
    // A later `Stop` cancels this wait.
    co_await NextFrame(preparation.Restart());
    OnPrepared.Raise();
}

void VideoPlayer::Play() {
    // A clip that is already playing goes on undisturbed, and a decoder left ready by `Prepare` is
    // used as it is.
    if (IsPlaying() || (!decoder && !Open())) return;
    picture = std::make_shared<Texture>(decoder->Width(), decoder->Height());
    picture->SetUsesMipmaps(false);
    startTime = GetClock().Now(TimeBase::Unscaled);
    decodedFrames = 0;

    Graphics& graphics = GetWorld().Get<Graphics>();
    graphics.SetMovie(picture);
    drawing = graphics.OnDrawUi.Connect(this, &VideoPlayer::RefreshPicture);
    advancing = GetWorld().At(Phase::Timelines).Connect(this, &VideoPlayer::Advance);
}

void VideoPlayer::Stop() {
    // The movie is taken away only while playing, so that preparing a clip leaves the screen
    // alone.
    if (IsPlaying()) GetWorld().Get<Graphics>().SetMovie(nullptr);
    preparation.Cancel();
    advancing.Disconnect();
    drawing.Disconnect();
    decoder.reset();
    picture.reset();
    pictureStale = false;
}

bool VideoPlayer::Open() {
    Stop();
    file.clear();
    try {
        const std::optional<std::filesystem::path> found = GetWorld().GetContent().FindMedia(clip);
        if (!found) throw std::runtime_error(fmt::format("there is no clip '{}'", clip));
        file = *found;
        decoder = std::make_unique<VideoDecoder>(file);
    } catch (const std::runtime_error& error) {
        Fail(error.what());
        return false;
    }
    return true;
}

void VideoPlayer::Advance() {
    try {
        if (CatchUp()) return;
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    // Stopping comes first, so that a handler may start the player again.
    Stop();
    GetWorld().Guard([&] { OnEnded.Raise(); }, this);
}

bool VideoPlayer::CatchUp() {
    const double due = (GetClock().Now(TimeBase::Unscaled) - startTime) * decoder->FramesPerSecond();
    // At 30 pictures a second, 0.5 seconds make 15 due, so pictures 0 to 15 have been decoded by
    // then. After a slow frame several are decoded at once, and only the last is copied.
    for (; decodedFrames <= due; ++decodedFrames) {
        if (!decoder->NextFrame()) return false;
        pictureStale = true;
    }
    return true;
}

void VideoPlayer::RefreshPicture() {
    if (std::exchange(pictureStale, false)) decoder->CopyFrame(picture->EditPixels());
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    const std::string told =
        file.empty() ? reason
                     : fmt::format("{} ({}); {}", reason, file.string(), GetWorld().GetContent().RemedyFor(file));
    GetWorld().Guard([&] { OnError.Raise(told); }, this);
}

}  // namespace vorn
