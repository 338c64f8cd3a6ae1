/*
 * Runs the start-up clip as a chain of player events: `Play` asks for preparation, readiness
 * starts the clip, and its end or an error closes the splash.
 */
#include "game/core/run/video_splash_screen.h"

#include "engine/platform/video_player.h"

namespace vorn {

void VideoSplashScreen::Describe(Schema<VideoSplashScreen>& schema) { schema.Required("vp", &VideoSplashScreen::vp); }

void VideoSplashScreen::Play() {
    // Connected before `Prepare`, so that an error raised inside it is heard.
    handlers = {vp->OnEnded.Connect(this, &VideoSplashScreen::OnEnded),
                vp->OnError.Connect(this, &VideoSplashScreen::OnError),
                vp->OnPrepared.Connect(this, &VideoSplashScreen::OnPrepared)};
    vp->Prepare();
}

void VideoSplashScreen::OnPrepared() {
    Log().Info("Play the video");
    vp->Play();
}

void VideoSplashScreen::OnEnded() {
    Log().Info("End Reached");
    EndSplash();
}

void VideoSplashScreen::OnError(const std::string& message) {
    Log().Warning("[VideoPlayer] Play Movie Error: {}", message);
    EndSplash();
}

void VideoSplashScreen::EndSplash() {
    OnSplashFinished.Raise();
    GetObject().SetActive(false);
    // Drops the connections, so that a later report from the player cannot end the splash again.
    handlers = {};
}

}  // namespace vorn
