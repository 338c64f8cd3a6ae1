#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace vorn::media {

inline constexpr float kSampleRate = 44100;
inline constexpr float kRadiansPerCycle = 2 * std::numbers::pi_v<float>;

/// One channel of sound.
using Signal = std::vector<float>;

inline std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

/// The factor for each sample that makes a sound die away (by 60 dB) in `seconds`.
float DecayPerSample(float seconds);
float PeakOf(std::span<const float> signal);

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };

    void Tune(float frequency, float resonance);
    float Process(float input, Pass pass);

private:
    float warp = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

/// One mode of a solid body: struck, it rings at its frequency and dies away.
struct Resonance {
    float frequency;
    float decay;
    float gain;
};

Signal Resonate(const Signal& input, std::span<const Resonance> resonances, float transposition);
void AddEcho(Signal& signal, float delay, float feedback);
/// `channel` detunes the room a little, which is what makes two channels sound wide.
void AddReverb(Signal& signal, float time, float mix, float damping, std::size_t channel);

}  // namespace vorn::media
