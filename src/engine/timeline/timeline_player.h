#pragma once

#include "engine/animation/moving_component.h"
#include "engine/audio/audio.h"
#include "engine/timeline/detail/markers.h"
#include "engine/timeline/detail/track.h"

namespace vorn {

/// Plays a timeline on the objects nearest to its own. It stops when it is disabled or its object deactivated.
class TimelinePlayer final : public MovingComponent {
public:
    TimelinePlayer() : MovingComponent(Phase::Timelines) {}

    static void Describe(Schema<TimelinePlayer>& schema);

    /// In seconds.
    double Duration() const { return timeline ? timeline->length : 0; }
    double Time() const { return time; }
    bool IsPlaying() const { return playing; }
    /// An unscaled timeline runs on while the game is paused.
    void SetUnscaled(bool value) { unscaled = value; }

    /// Starts from the beginning; a player that is not live, as soon as it is.
    void Play();
    /// Leaves everything where it stands, ends the timeline's sounds, and fires no further marker.
    void Stop();
    /// Arranges the camera and the objects as they are at that time, and fires nothing.
    void Show(float seconds);

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    bool Advance() override;

    /// Answers false when whatever it called has stopped or restarted the timeline.
    bool RunTo(double seconds);
    void Fire(const detail::SoundMarker& marker);
    void Fire(const SignalMarker& marker);
    void Fire(const MethodCall& call);
    void Finish();
    void SwitchCamera(bool on);

    AssetRef<Timeline> timeline;
    /// Empty when the timeline has no shots.
    Ref<Camera> camera;
    bool unscaled = false;
    bool playWhileEnabled = false;
    Ref<Audio> audio;

    detail::Tracks tracks;
    std::vector<detail::Marker> markers;
    std::vector<SoundVoice> voices;
    std::size_t nextMarker = 0;
    double time = 0;
    bool playing = false;
    /// Counts the stops.
    int interruptions = 0;
};

}  // namespace vorn
