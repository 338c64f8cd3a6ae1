#include "engine/audio/sound_file.h"

#include <fmt/format.h>

#include <sndfile.hh>
#include <stdexcept>

namespace vorn {
namespace {

constexpr sf_count_t kLongestSeconds = 1200;

SndfileHandle Open(const std::filesystem::path& file) {
    SndfileHandle sound{file.string()};
    const auto refuse = [&file](std::string_view reason) {
        throw std::runtime_error(fmt::format("Cannot read the sound {}: {}", file.string(), reason));
    };
    if (sound.error() != SF_ERR_NO_ERROR) refuse(sound.strError());
    if (sound.channels() > 2) refuse("it has more than two channels");
    if (sound.frames() <= 0 || sound.frames() > kLongestSeconds * sound.samplerate()) refuse("it is empty or too long");
    return sound;
}

}  // namespace

SoundSamples ReadSoundFile(const std::filesystem::path& file) {
    SndfileHandle sound = Open(file);
    sound.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    SoundSamples decoded{sound.channels(), sound.samplerate(), {}};
    decoded.samples.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
    sound.readf(decoded.samples.data(), sound.frames());
    return decoded;
}

double SecondsOfSoundFile(const std::filesystem::path& file) {
    const SndfileHandle sound = Open(file);
    return static_cast<double>(sound.frames()) / sound.samplerate();
}

}  // namespace vorn
