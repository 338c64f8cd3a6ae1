/*
 * Runs a timeline by moving a clock, showing the tracks at the new time and then firing the events
 * and markers that the clock has passed. `Play` resets the clock, and `Advance` moves it on
 * through `RunTo`. What fires may call `Play` or `Stop` on this very player, so `RunTo` watches
 * `interruptions` and drops the rest of the step when it has changed.
 */
#include "engine/timeline/timeline_player.h"

#include "engine/animation/keyed_content.h"
#include "engine/render/camera.h"

namespace vorn {

void TimelinePlayer::Describe(Schema<TimelinePlayer>& schema) {
    schema.Required("timeline", &TimelinePlayer::timeline)
        .Field("camera", &TimelinePlayer::camera)
        .Field("unscaled", &TimelinePlayer::unscaled)
        .Field("playWhileEnabled", &TimelinePlayer::playWhileEnabled)
        .Inject(&TimelinePlayer::audio)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnLoaded(Reader& reader, const Node& fields) {
    if (!timeline) return;
    tracks = detail::ReadObjectTracks(reader, *timeline);
    markers = detail::ReadMarkers(reader, *timeline);
    // Without shots even a camera set by content is let go, so that `SwitchCamera` leaves it
    // alone.
    if (EntriesOf(reader, timeline->camera).empty()) {
        camera = nullptr;
        return;
    }
    if (!camera) camera = GetObject().FindInChildren<Camera>(Search::IncludeInactive);
    if (!camera) {
        reader.Fault(fields, "a timeline with shots needs a Camera below its player, or the field 'camera'");
        return;
    }
    // Added last, so `Show` places the camera after the other tracks have moved their objects.
    tracks.push_back(detail::ReadCameraTrack(reader, *timeline, *camera));
    SwitchCamera(false);
}

void TimelinePlayer::OnEnabled() {
    // `playing` is already set here if `Play` was called while the player was not live; that call
    // returned before it showed anything.
    if (playWhileEnabled || playing) Play();
}

void TimelinePlayer::OnDisabled() {
    Stop();
    SwitchCamera(false);
}

void TimelinePlayer::Play() {
    if (!timeline) return;
    Stop();
    playing = true;
    time = 0;
    nextMarker = 0;
    if (!IsLive()) return;
    for (const auto& track : tracks) track->Rewind();
    Show(0);
    Wake();
}

void TimelinePlayer::Stop() {
    ++interruptions;
    for (const SoundVoice& voice : voices) voice.Stop();
    voices.clear();
    if (playing) Finish();
}

void TimelinePlayer::Show(float seconds) {
    SwitchCamera(true);
    for (const auto& track : tracks) track->Show(seconds);
}

bool TimelinePlayer::Advance() {
    if (!playing || !IsLive()) return false;
    const double reached = time + GetClock().Step(unscaled ? TimeBase::Unscaled : TimeBase::Scaled);
    // A loop of 10 seconds that reaches 10.2 first runs to 10, so that its last markers fire, then
    // begins again and runs to 0.2.
    if (!RunTo(std::min(reached, Duration()))) return false;
    if (reached < Duration()) return true;
    if (timeline->end != Timeline::End::Loop) {
        Finish();
        return false;
    }
    time = 0;
    nextMarker = 0;
    return RunTo(std::fmod(reached, Duration()));
}

bool TimelinePlayer::RunTo(double seconds) {
    const auto isUndisturbed = [this, before = interruptions] { return interruptions == before; };
    // The clock moves before anything is called, so a `Play` from a callback can set it to 0
    // without being overwritten here.
    const auto from = static_cast<float>(std::exchange(time, seconds));
    const auto to = static_cast<float>(seconds);
    Show(to);
    for (const auto& track : tracks) {
        if (isUndisturbed()) track->CallEvents(from, to);
    }
    while (isUndisturbed() && nextMarker < markers.size() && markers[nextMarker].time <= to) {
        // Counted before firing, so that a restart from within keeps its `nextMarker` of 0.
        const detail::Marker& marker = markers[nextMarker++];
        GetWorld().Guard([&] { std::visit([this](const auto& action) { Fire(action); }, marker.action); }, this);
    }
    return isUndisturbed();
}

void TimelinePlayer::Fire(const detail::SoundMarker& marker) {
    const PlayOptions options{.volume = marker.volume, .pitch = marker.pitch};
    const std::string& name = marker.sound->AssetName();
    // Finished voices are dropped here, or a looping timeline would gather them without end.
    std::erase_if(voices, [](const SoundVoice& voice) { return !voice.IsPlaying(); });
    voices.push_back(marker.at ? audio->PlayFollowing(name, marker.at, options) : audio->Play(name, options));
}

void TimelinePlayer::Fire(const SignalMarker& marker) {
    GetObject().ForEach<ISignalListener>([&](ISignalListener& listener) { listener.OnNotify(*this, marker); });
}

void TimelinePlayer::Fire(const MethodCall& call) { call.Invoke(); }

// Sounds ring out at a natural end, but stay in `voices` so that a later `Stop` can cut them.
void TimelinePlayer::Finish() {
    playing = false;
    if (timeline->end == Timeline::End::Release) SwitchCamera(false);
}

void TimelinePlayer::SwitchCamera(bool on) {
    if (camera) camera->SetComponentEnabled(on);
}

}  // namespace vorn
