/*
 * Opens sound files with libsndfile and either decodes them to 16-bit samples or works out their
 * length. Both readers go through `Open`, so they refuse the same files with the same messages.
 */
#include "engine/audio/sound_file.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sndfile.hh>
#include <stdexcept>

namespace vorn {
namespace {

constexpr sf_count_t kLongestSeconds = 1200;

/// Whether a RIFF file ends before the length that its header gives. The library would quietly read what is left.
bool IsCutShort(const std::filesystem::path& file) {
    std::array<unsigned char, 8> header{};
    std::ifstream stream{file, std::ios::binary};
    // A file of fewer than eight bytes is not judged here; `Open` has already let the library
    // check it.
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    if (header[0] != 'R' || header[1] != 'I' || header[2] != 'F' || header[3] != 'F') return false;
    // The length is stored with its lowest byte first: 24 08 00 00 in hexadecimal is 2084.
    const std::uint32_t declared = header[4] | header[5] << 8U | header[6] << 16U | std::uint32_t{header[7]} << 24U;
    // Writers that stream leave the length open in one of these two ways.
    if (declared == 0 || declared == 0xFFFFFFFF) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The declared length leaves out the eight bytes read above, so a file that declares 2084
    // needs at least 2092.
    return !error && size < std::uintmax_t{declared} + header.size();
}

SndfileHandle Open(const std::filesystem::path& file) {
    SndfileHandle sound{file.string()};
    const auto refuse = [&file](std::string_view reason) {
        throw std::runtime_error(fmt::format("Cannot read the sound {}: {}", file.string(), reason));
    };
    if (sound.error() != SF_ERR_NO_ERROR) refuse(sound.strError());
    if (IsCutShort(file)) refuse("it is cut short");
    if (sound.channels() > 2) refuse("it has more than two channels");
    // At 44100 frames a second, the limit is 52,920,000 frames.
    if (sound.frames() <= 0 || sound.frames() > kLongestSeconds * sound.samplerate()) refuse("it is empty or too long");
    return sound;
}

}  // namespace

SoundSamples ReadSoundFile(const std::filesystem::path& file) {
    SndfileHandle sound = Open(file);
    // Must be set before reading. Float files hold values around -1 to 1, which would become
    // nearly silent as unscaled integers.
    sound.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    SoundSamples decoded{sound.channels(), sound.samplerate(), {}};
    decoded.samples.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
    // `readf` counts frames, not single samples, while the vector holds one element for each
    // channel of each frame.
    sound.readf(decoded.samples.data(), sound.frames());
    return decoded;
}

double SecondsOfSoundFile(const std::filesystem::path& file) {
    const SndfileHandle sound = Open(file);
    return static_cast<double>(sound.frames()) / sound.samplerate();
}

}  // namespace vorn
