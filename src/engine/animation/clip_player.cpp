/*
 * Turns frame time into a phase, where 1 is one pass of the clip, and has a rig pose the objects
 * and make the clip's calls. The rig is made on loading, and without one Play starts nothing. Play
 * asks for visits, and they end once Advance finds nothing playing.
 */
#include "engine/animation/clip_player.h"

namespace vorn {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Required("clip", &ClipPlayer::clip)
        .Field("speed", &ClipPlayer::speed)
        .Field("unscaled", &ClipPlayer::unscaled)
        .Field("playWhileEnabled", &ClipPlayer::playWhileEnabled)
        .Method("Play", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnLoaded(Reader& reader, const Node& fields) {
    if (speed <= 0) reader.Fault(fields, "expected a speed above 0");
    if (clip) rig.emplace(GetObject(), Rig::Tolerance{}).Prepare(*clip, reader.GetFaults());
}

void ClipPlayer::OnEnabled() {
    if (playWhileEnabled) Play();
    if (playing) Wake();
}

void ClipPlayer::Play() {
    phase = 0;
    playing = rig.has_value();
    Wake();
}

bool ClipPlayer::Advance() {
    if (!playing || !IsLive()) return false;
    const double from = phase;
    // At speed 2, a clip of 4 seconds gains 0.5 of phase a second.
    const double to = from + GetClock().Step(unscaled ? TimeBase::Unscaled : TimeBase::Scaled) * speed / clip->Length();
    // Phase and `playing` are stored before the events are called, because an event may call Play
    // or Stop and its change must last.
    phase = to;
    // Exactly 1 is not yet the end: CallEvents leaves out `to`, so an event at 1 needs one more
    // step.
    playing = clip->Loops() || to <= 1;
    rig->Mix(*clip, to, 1);
    rig->Apply();
    rig->CallEvents(*clip, from, to);
    return playing;
}

}  // namespace vorn
