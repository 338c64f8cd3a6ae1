/*
 * Colours one channel of sound at a time, with a sweepable filter, ringing modes, an echo and a
 * reverb. Output is as long as input, so a tail that would outlast it is cut off. The filter alone
 * keeps state between calls, so each channel needs one of its own.
 */
#include "media/filters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorn::media {
namespace {

// 19845 Hz, short of half the sample rate, where the tangent in `Tune` would run off to infinity.
constexpr float kHighestFrequency = kSampleRate * 0.45F;
constexpr float kSixtyDecibelsDown = 0.001F;
/// Added in feedback loops, which would otherwise decay into numbers so small that they are slow to work with.
constexpr float kFloor = 1e-18F;

// Delays in samples; primes, so that their echoes never line up.
constexpr std::array<std::size_t, 8> kReflections{1087, 1213, 1361, 1499, 1637, 1811, 1993, 2179};
constexpr std::array<std::size_t, 4> kDiffusions{211, 331, 467, 601};
constexpr std::size_t kChannelSpread = 37;

// The line is a ring whose slot is read before it is overwritten, so it yields the sound of
// `delay` samples ago. A delay of 1087 and a time of 1 s give a feedback of about 0.84.
void AddReflection(const Signal& dry, std::size_t delay, float time, float damping, Signal& wet) {
    const float feedback = std::pow(DecayPerSample(time), static_cast<float>(delay));
    // Scaled so that a long reverberation is no louder than a short one.
    const float gain = std::sqrt((1 - feedback * feedback) / kReflections.size());
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        wet[i] += line[slot] * gain;
        dulled = line[slot] + (dulled - line[slot]) * damping;
        line[slot] = dry[i] + dulled * feedback + kFloor;
    }
}

// Smears a sound without favouring any frequency: a lone 1 comes out as -0.6, then as 0.64 and
// 0.384 one and two delays later.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float kFeedback = 0.6F;
    Signal line(delay);
    for (std::size_t i = 0, slot = 0; i < signal.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float delayed = line[slot];
        line[slot] = signal[i] + delayed * kFeedback;
        signal[i] = delayed - line[slot] * kFeedback;
    }
}

}  // namespace

float DecayPerSample(float seconds) { return std::pow(kSixtyDecibelsDown, 1 / (seconds * kSampleRate)); }

float PeakOf(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Filter::Tune(float frequency, float resonance) {
    warp = std::tan(kRadiansPerCycle / 2 * std::min(frequency, kHighestFrequency) / kSampleRate);
    damping = 1 / resonance;
    scale = 1 / (1 + warp * (warp + damping));
}

float Filter::Process(float input, Pass pass) {
    // High depends on the band and low that follow from it; `scale` solves that loop in one step.
    const float high = (input + kFloor - (damping + warp) * bandState - lowState) * scale;
    const float band = warp * high + bandState;
    const float low = warp * band + lowState;
    bandState = band + warp * high;
    lowState = low + warp * band;
    // Brings the peak at the tuned frequency to 1, whatever the resonance.
    if (pass == Pass::Band) return band * damping;
    return pass == Pass::Low ? low : high;
}

Signal Resonate(const Signal& input, std::span<const Resonance> resonances, float transposition) {
    Signal output(input.size());
    for (const Resonance& mode : resonances) {
        const double angle =
            kRadiansPerCycle * std::min(mode.frequency * transposition, kHighestFrequency) / kSampleRate;
        const double radius = DecayPerSample(mode.decay);
        const double pull = 2 * radius * std::cos(angle);
        // The sine cancels the recursion's own boost of low notes, so a click of 1 rings at about
        // the mode's gain.
        const double gain = mode.gain * std::sin(angle);
        double last = 0;
        double beforeLast = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const double now = input[i] + kFloor + pull * last - radius * radius * beforeLast;
            beforeLast = last;
            last = now;
            output[i] += static_cast<float>(now * gain);
        }
    }
    return output;
}

void AddEcho(Signal& signal, float delay, float feedback) {
    const std::size_t lag = SamplesIn(delay);
    // Reads samples that already hold echoes, so one pass repeats them: a feedback of 0.5 gives
    // 0.5, 0.25, 0.125.
    for (std::size_t i = lag; i < signal.size(); ++i) signal[i] += signal[i - lag] * feedback;
}

void AddReverb(Signal& signal, float time, float mix, float damping, std::size_t channel) {
    Signal wet(signal.size());
    for (const std::size_t delay : kReflections) {
        AddReflection(signal, delay + channel * kChannelSpread, time, damping, wet);
    }
    // The reflections each read the untouched signal; these run one after another on their sum.
    for (const std::size_t delay : kDiffusions) Diffuse(wet, delay + channel * kChannelSpread);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = std::lerp(signal[i], wet[i], mix);
}

}  // namespace vorn::media
