#pragma once

#include "engine/scene/component.h"

namespace vorn {

class VideoPlayer;

/// Plays the start-up clip once, and then switches its object off.
class VideoSplashScreen final : public Component {
public:
    static void Describe(Schema<VideoSplashScreen>& schema);

    void Play();

    /// At the end of the clip, or when it cannot be played; that may be inside `Play`.
    Event<> OnSplashFinished;

private:
    void OnPrepared();
    void OnEnded();
    void OnError(const std::string& message);
    void EndSplash();

    Ref<VideoPlayer> vp;
    std::array<Connection, 3> handlers;
};

}  // namespace vorn
