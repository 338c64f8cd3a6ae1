/*
 * Plays sound files through OpenAL on a fixed set of sources, which are handed out as channels.
 * `Start` takes a channel from the idle queue, loads the file if needed and sets it going;
 * `Adjust` changes how it sounds, and `Stop` or `Release` puts it back in the queue. Decoded files
 * stay in buffers until the device is destroyed. One low-pass filter and one reverb slot serve all
 * channels. The loopback variant differs in how the device is opened, and its output is fetched
 * with `Record`.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <map>

#include "engine/audio/sound_file.h"

namespace vorn {
namespace {

constexpr int kChannels = 96;
constexpr float kReverbSeconds = 1.7f;
constexpr float kReverbGain = 0.5f;
/// What is left of the high frequencies of a fully muffled sound.
constexpr float kMuffledTreble = 0.01f;
/// A point would be heard with one ear only, so a sound has a radius: this share of its distance, or at least this.
constexpr float kRadiusShare = 0.8f;
constexpr float kLeastRadius = 1;

}  // namespace

/// Owns everything made in the library.
struct SoundDevice::Card {
    // Takes over the device: if no context can be made, it closes the device here, since no `Card`
    // exists to do it. A null device gives a null card.
    static std::unique_ptr<Card> Over(ALCdevice* device, const ALCint* attributes) {
        if (device == nullptr) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context == nullptr) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<Card>(device, context);
    }

    Card(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        // The calls below act on the current context, so this comes first.
        alcMakeContextCurrent(context);
        // `Audio` works out how loud a far sound is, since it must know that without a device too.
        alDistanceModel(AL_NONE);
        alGenSources(kChannels, sources.data());
        idle.assign(sources.begin(), sources.end());
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alGenEffects(1, &reverb);
        alEffecti(reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alEffectf(reverb, AL_REVERB_DECAY_TIME, kReverbSeconds);
        alEffectf(reverb, AL_REVERB_GAIN, kReverbGain);
        alGenAuxiliaryEffectSlots(1, &reverbSlot);
        alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb));
    }
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    ~Card() {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // holds. The context is released and destroyed before its device is closed.
        alDeleteSources(kChannels, sources.data());
        for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
        alDeleteEffects(1, &reverb);
        alDeleteFilters(1, &filter);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<ALuint, kChannels> sources{};
    /// The longest idle first, so that a released channel has time to finish.
    std::vector<ALuint> idle;
    std::map<std::filesystem::path, ALuint> buffers;
    /// Its values are copied whenever it is put on a source, so one serves them all.
    ALuint filter = 0;
    ALuint reverb = 0;
    ALuint reverbSlot = 0;
};

SoundDevice::SoundDevice(std::unique_ptr<Card> card) : card(std::move(card)) {}

// Defined here because `Card` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    std::unique_ptr<Card> card = Card::Over(alcOpenDevice(nullptr), nullptr);
    // The constructor is private, which `make_unique` could not call.
    return std::unique_ptr<SoundDevice>(card ? new SoundDevice(std::move(card)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Pairs of attribute and value, ended by a zero. Stereo floats match the `Vec2` elements that
    // `Record` fills.
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            kLoopbackRate,
                                            0};
    std::unique_ptr<Card> card = Card::Over(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
    return std::unique_ptr<SoundDevice>(card ? new SoundDevice(std::move(card)) : nullptr);
}

void SoundDevice::Load(const std::filesystem::path& file) {
    if (card->buffers.contains(file)) return;
    // Read before the map is touched, so a file that throws leaves no entry behind and a later
    // call tries again.
    const SoundSamples sound = ReadSoundFile(file);
    ALuint& buffer = card->buffers[file];
    alGenBuffers(1, &buffer);
    // `ReadSoundFile` refuses more than two channels, so anything but mono is stereo here. The
    // size is in bytes.
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.rate);
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const std::filesystem::path& file, bool loops, double offset,
                                                       const Settings& settings) {
    if (card->idle.empty()) return std::nullopt;
    // Loading may throw, so it happens before a channel leaves the idle queue; otherwise that
    // channel would be lost.
    Load(file);
    const ALuint source = card->idle.front();
    card->idle.erase(card->idle.begin());

    // A released channel may still be playing its last file, and OpenAL does not change the buffer
    // of a playing source. Rewinding returns it to its initial state.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(card->buffers.at(file)));
    alSourcei(source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    // Positions count from the listener, so `Adjust` can pass the direction on without knowing
    // where the listener stands.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, settings.direction ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    Adjust(source, settings);
    alSourcePlay(source);
    return source;
}

void SoundDevice::Adjust(Channel channel, const Settings& settings) {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    // The library's listener looks along -Z.
    const Vec3 direction = settings.direction.value_or(Vec3{0});
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
    // At a distance of 10 the radius is 8; at 0.5 the share would be 0.4, so the least radius of 1
    // holds.
    alSourcef(channel, AL_SOURCE_RADIUS,
              settings.direction ? std::max(kLeastRadius, kRadiusShare * Length(direction)) : 0);

    const auto filter = static_cast<ALint>(card->filter);
    // An exponential scale: a muffle of 0 leaves all of the treble, 0.5 leaves 0.1 and 1 leaves
    // 0.01.
    alFilterf(card->filter, AL_LOWPASS_GAINHF, std::pow(kMuffledTreble, Clamp01(settings.muffle)));
    alFilterf(card->filter, AL_LOWPASS_GAIN, 1);
    alSourcei(channel, AL_DIRECT_FILTER, filter);
    // The direct path has already copied the filter with a gain of 1, so this change reaches the
    // reverb send alone. Both keep the same treble. Setting the gain without attaching the filter
    // again would have no effect.
    alFilterf(card->filter, AL_LOWPASS_GAIN, Clamp01(settings.reverb));
    alSource3i(channel, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(card->reverbSlot), 0, filter);
}

void SoundDevice::Stop(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

// Give each started channel back once, by `Stop` or by this. A channel queued twice could be
// handed to two sounds at the same time.
void SoundDevice::Release(Channel channel) { card->idle.push_back(channel); }

std::vector<Vec2> SoundDevice::Record(float seconds) {
    // One element is one stereo frame, so half a second gives 22050 elements; a fraction of a
    // frame is dropped.
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(card->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace vorn
