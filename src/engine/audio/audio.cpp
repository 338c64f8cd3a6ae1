/*
 * Keeps a list of voices that move with the unscaled clock, and lets a device sound them if there
 * is one. Every play goes through Begin, which finds the group's state, makes room, picks a
 * variation and appends a voice. Callers get a handle that looks its voice up by id at each use.
 * In the presentation phase Update reads the listener, drops ended voices, moves the music on and
 * only then hands settings to the device. Voices leave the list only through StopWhere, which
 * gives their channels back first.
 */
#include "engine/audio/audio.h"

namespace vorn {
namespace {

constexpr std::size_t kUsualVoices = 128;
constexpr float kSemitonesPerOctave = 12;
constexpr float kLowestPitch = 0.01f;
/// How dull a sound has become at the end of its range.
constexpr float kFarMuffle = 0.5f;

}  // namespace

template <class Predicate>
void Audio::StopWhere(Predicate matches) {
    std::erase_if(voices, [&](Voice& voice) {
        if (!matches(voice)) return false;
        // The device may be null here, but then no voice holds a channel and the pointer goes
        // unused.
        voice.playback.Silence(device.get());
        return true;
    });
}

bool SoundVoice::IsPlaying() const { return Audio::VoiceOf(*this) != nullptr; }

float SoundVoice::Loudness() const {
    const Audio::Voice* voice = Audio::VoiceOf(*this);
    // A delayed or paused voice counts as silent, although IsPlaying is true for it.
    return voice && !voice->playback.IsHeld() ? audio->SettingsOf(*voice, audio->CurrentMix()).gain : 0;
}

std::optional<Vec3> SoundVoice::Position() const {
    const Audio::Voice* voice = Audio::VoiceOf(*this);
    return voice ? voice->place.point : std::nullopt;
}

void SoundVoice::FadeTo(float volume, float seconds) const {
    if (Audio::Voice* voice = Audio::VoiceOf(*this)) voice->volume.FadeTo(volume, seconds, audio->world.GetClock());
}

void SoundVoice::SetPaused(bool paused) const {
    if (Audio::Voice* voice = Audio::VoiceOf(*this)) voice->playback.SetPaused(paused);
}

void SoundVoice::Stop() const {
    // Once the voice has ended no id matches, so a late or repeated stop does nothing.
    if (audio) audio->StopWhere([this](const Audio::Voice& voice) { return voice.id == id; });
}

Audio::Audio(World& world) : world(world) {
    voices.reserve(kUsualVoices);
    world.At(Phase::Presentation).Add(this, &Audio::Update);
}

void Audio::OpenDevice() {
    // Drops the old device before the new one is opened, so that the two don't exist side by side.
    UseDevice(nullptr);
    UseDevice(SoundDevice::Open());
    if (!device) world.Log().Warning("There is no sound device, so the game will be silent");
}

void Audio::UseDevice(std::unique_ptr<SoundDevice> newDevice) {
    // Channels belong to the old device and must go back before it is replaced. The voices stay,
    // and the next update starts them on the new device at the position they have reached.
    for (Voice& voice : voices) voice.playback.Silence(device.get());
    music.Silence();
    device = std::move(newDevice);
    if (!device) return;
    for (const auto& group : world.Assets().All<SoundGroup>()) {
        for (const SoundClip& clip : group->variations) device->Load(clip.file);
    }
    for (const auto& playlist : world.Assets().All<Playlist>()) {
        for (const SoundClip& clip : playlist->clips) device->Load(clip.file);
    }
}

SoundVoice Audio::Play(std::string_view group, PlayOptions options) { return Begin(group, {}, options); }

SoundVoice Audio::PlayAt(std::string_view group, Vec3 point, PlayOptions options) {
    return Begin(group, {.point = point}, options);
}

SoundVoice Audio::PlayAt(std::string_view group, const Ref<Transform>& transform, PlayOptions options) {
    // The point is fixed now; the transform is kept only to match later stops and to end loops.
    return transform ? Begin(group, {transform->Position(), transform, /*follows=*/false}, options) : SoundVoice{};
}

SoundVoice Audio::PlayFollowing(std::string_view group, const Ref<Transform>& transform, PlayOptions options) {
    return transform ? Begin(group, {transform->Position(), transform, /*follows=*/true}, options) : SoundVoice{};
}

void Audio::Stop(std::string_view group) {
    StopWhere([group](const Voice& voice) { return voice.group->AssetName() == group; });
}

void Audio::Stop(std::string_view group, const Ref<Transform>& transform) {
    // Voices without a transform hold an empty ref, which an empty argument must not match. A
    // destroyed transform still has its identity, so its voices can be stopped.
    if (!transform.Identity()) return;
    StopWhere(
        [&](const Voice& voice) { return voice.place.transform == transform && voice.group->AssetName() == group; });
}

void Audio::StopAllOn(const Ref<Transform>& transform) {
    if (!transform.Identity()) return;
    StopWhere([&](const Voice& voice) { return voice.place.transform == transform; });
}

void Audio::StopEverything() {
    StopWhere([](const Voice&) { return true; });
    music.Stop();
}

void Audio::SetBusPaused(std::string_view bus, bool paused) {
    for (Voice& voice : voices) {
        if (voice.group->bus == bus) voice.playback.SetPaused(paused);
    }
}

void Audio::SetEverythingPaused(bool paused) {
    for (Voice& voice : voices) voice.playback.SetPaused(paused);
    music.SetPaused(paused);
}

void Audio::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        mutedBuses.emplace(bus);
    } else {
        mutedBuses.erase(std::string{bus});
    }
}

void Audio::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    // Must come before the target and the progress change, since it is computed from them. A
    // transition begun halfway from volume 1 to 0 thus sets out from 0.5 and doesn't jump.
    mixFrom = CurrentMix();
    mixTo = snapshot;
    mixProgress = detail::Fader{0};
    mixProgress.FadeTo(1, seconds, world.GetClock());
}

Mix Audio::CurrentMix() const {
    const float progress = mixProgress.Value(world.GetClock());
    Mix mix;
    // A member of Mix that is missing from this list would stay at its default, whatever the
    // snapshots say.
    for (const auto value : {&Mix::volume, &Mix::muffle, &Mix::reverb, &Mix::musicVolume, &Mix::musicMuffle}) {
        mix.*value = Lerp(mixFrom.*value, mixTo.*value, progress);
    }
    return mix;
}

bool Audio::IsPlaying(std::string_view group) const {
    return std::ranges::any_of(voices, [group](const Voice& voice) { return voice.group->AssetName() == group; });
}

std::vector<SoundVoice> Audio::Voices() {
    std::vector<SoundVoice> handles;
    handles.reserve(voices.size());
    for (const Voice& voice : voices) handles.push_back(HandleOf(voice));
    return handles;
}

int Audio::PlayCount(std::string_view group) const {
    const auto found = groups.find(group);
    return found == groups.end() ? 0 : found->second.plays;
}

SoundVoice Audio::Begin(std::string_view name, Place place, PlayOptions options) {
    GroupState& state = StateOf(name);
    if (!state.group) return {};
    const SoundGroup& group = *state.group;
    // Comes before the new voice is added, or that voice would be counted against the limit
    // itself.
    MakeRoomFor(group);

    // The spread is in semitones to either side: 12 gives factors from 0.5 to 2.
    const float detune = std::exp2(random.Range(-group.spread, group.spread) / kSemitonesPerOctave);
    // At a pitch of 0 or below the position would never reach the end of the clip, and the voice
    // would never finish.
    const float pitch = std::max(kLowestPitch, group.pitch * options.pitch * detune);
    const detail::Playback playback{NextVariation(state), group.loop, pitch, options.delay, world.GetClock()};
    voices.push_back({++lastId, state.group, std::move(place), detail::Fader{options.volume}, playback});
    ++state.plays;

    // Made before the event is raised, because a handler may play or stop sounds and so move or
    // erase the voice.
    SoundVoice handle = HandleOf(voices.back());
    OnPlayed.Raise(handle);
    return handle;
}

Audio::GroupState& Audio::StateOf(std::string_view name) {
    if (const auto known = groups.find(name); known != groups.end()) return known->second;
    // An unknown or empty group gets an entry as well, with a null group. Later plays find that
    // entry, so the lookup and the warning happen once. References into the map stay valid while
    // other names are added.
    GroupState& state = groups[std::string{name}];
    const AssetRef<SoundGroup> group = world.Assets().Find<SoundGroup>(name);
    if (group && !group->variations.empty()) {
        state.group = group.Get();
    } else {
        world.Log().Warning("There is no sound group '{}'", name);
    }
    return state;
}

/// Never the same one twice running.
const SoundClip& Audio::NextVariation(GroupState& state) {
    const std::vector<SoundClip>& clips = state.group->variations;
    // Steps ahead by 1 to size - 1 places, which can't lead back to the same index. With 3 clips
    // and the last index 2, the sum is 3 or 4, which wraps to 0 or 1. A lone clip stays at index
    // 0.
    if (clips.size() > 1)
        state.lastVariation = (state.lastVariation + 1 + random.Index(clips.size() - 1)) % clips.size();
    return clips[state.lastVariation];
}

void Audio::MakeRoomFor(const SoundGroup& group) {
    // Loops are exempt. Otherwise a group at its limit loses its oldest voice, which is the first
    // found because voices are appended: with a limit of 3 and 3 voices, one is stopped and the
    // new one makes 3 again.
    if (group.loop || std::ranges::count(voices, &group, &Voice::group) < group.voices) return;
    HandleOf(*std::ranges::find(voices, &group, &Voice::group)).Stop();
}

SoundVoice Audio::HandleOf(const Voice& voice) {
    SoundVoice handle;
    handle.audio = this;
    handle.group = voice.group;
    handle.id = voice.id;
    return handle;
}

// Null for an empty handle and for a voice that has ended; ids count up, so an old handle doesn't
// find a newer voice. The pointer holds only until the list next changes, so don't keep it.
Audio::Voice* Audio::VoiceOf(const SoundVoice& handle) {
    if (!handle.audio) return nullptr;
    std::vector<Voice>& voices = handle.audio->voices;
    const auto found = std::ranges::find(voices, handle.id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

void Audio::Update() {
    if (listener) {
        listenerPosition = listener->Position();
        listenerRotation = listener->Rotation();
    }
    // Runs before any settings are worked out, so that a finished clip isn't sounded again.
    StopWhere([this](Voice& voice) { return !Advance(voice); });
    const Mix mix = CurrentMix();
    // Stands before the check for a device, since songs must move on without one too.
    music.Update(mix);
    if (!device) return;
    for (Voice& voice : voices) voice.playback.Sound(*device, SettingsOf(voice, mix));
}

/// Answers false when the voice has ended.
bool Audio::Advance(Voice& voice) {
    Place& place = voice.place;
    // An identity that no longer resolves means that the transform was destroyed; a voice that
    // never had one isn't orphaned. A one-shot plays out at its last point, but a loop would never
    // end by itself.
    const bool orphaned = place.transform.Identity() && !place.transform;
    if (orphaned && voice.group->loop) return false;
    if (place.follows && place.transform) place.point = place.transform->Position();
    return voice.playback.Advance(world.GetClock());
}

SoundDevice::Settings Audio::SettingsOf(const Voice& voice, const Mix& mix) const {
    const SoundGroup& group = *voice.group;
    // Without gain the playback gives its channel back but keeps moving, so after unmuting it is
    // heard where it would have been by then.
    if (mutedBuses.contains(group.bus)) return {.gain = 0};

    // A dry group ignores the snapshots and uses the defaults of Mix.
    const Mix effects = group.dry ? Mix{} : mix;
    SoundDevice::Settings settings{
        .gain = group.volume * voice.volume.Value(world.GetClock()) * masterVolume * effects.volume,
        .muffle = effects.muffle,
        .reverb = effects.reverb};
    if (voice.place.point) {
        const Vec3 offset = *voice.place.point - listenerPosition;
        const float distance = Length(offset);
        settings.gain *= group.GainAt(distance);
        // Moves the mix's muffle part of the way to 1. At the far end of the range, 0.2 becomes
        // 0.2 + 0.8 * 0.5 = 0.6.
        settings.muffle = Lerp(settings.muffle, 1.0f, kFarMuffle * InverseLerp(group.range.x, group.range.y, distance));
        // The conjugate of a unit rotation is its inverse, so this turns the offset from world
        // space into the listener's own.
        settings.direction = glm::conjugate(listenerRotation) * offset;
    }
    return settings;
}

}  // namespace vorn
