/*
 * Reads the description of a voice and plays notes with it. The constructor turns the recipe's
 * fields into contours, wobbles, partials, resonators and filter sweeps; `Play` then builds a note
 * by summing oscillators and passing the signal through breath, envelope, resonators, vowels,
 * drive and sweeps. It is const and keeps nothing between notes, so the note's seed decides what
 * is random in it. Slowly changing values are refreshed once per control step, while the
 * oscillators and filters run on every sample.
 */
#include "media/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorn::media {
namespace {

constexpr Range kFrequencies{0.1F, 20000};
constexpr Range kGains{0, 10};
constexpr std::size_t kMostPoints = 64;
/// Contours and wobbles are worked out once for this many samples.
constexpr std::size_t kControlStep = 16;
constexpr float kSemitonesPerOctave = 12;
constexpr float kConcertPitch = 440;

using Formants = std::array<float, 3>;
constexpr Formants kFormantGains{1, 0.6F, 0.25F};
constexpr float kFormantSharpness = 7;

float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

float ReadFrequency(const Value& value) {
    // A plain number such as 440 is not a note name, because it lacks the leading letter, and
    // falls through to the range check.
    const std::optional<float> note = FrequencyOfNote(value.Text());
    return note ? *note : value.Number(kFrequencies);
}

float ReadLevel(const Value& value) { return value.Number(kGains); }

// The result has at least one value, on which `Contour::At` relies. A missing field or a single
// value gives a constant, a list gives points spread evenly over the note.
Contour ReadContour(const std::optional<Value>& value, float fallback, float (*read)(const Value&)) {
    if (!value) return Contour({fallback});
    if (!value->IsList()) return Contour({read(*value)});
    std::vector<float> values;
    for (const Value& item : value->List(1, kMostPoints)) values.push_back(read(item));
    return Contour(std::move(values));
}

Wobble ReadWobble(Fields& fields, std::string_view name, Range depths) {
    const std::optional<Value> value = fields.Find(name);
    if (!value) return {};
    const std::vector<Value> parts = value->List(2, 2);
    // The rate in cycles per second comes first, then the depth: semitones for `vibrato` and
    // `wander`, a share of the loudness for `tremolo` and `flutter`.
    return {parts[0].Number({0.01F, 1000}), parts[1].Number(depths)};
}

std::vector<Value> ReadRows(Fields& fields, std::string_view name) {
    const std::optional<Value> rows = fields.Find(name);
    return rows ? rows->List(1, kMostPoints) : std::vector<Value>{};
}

std::vector<Contour> ReadFormants(Fields& fields) {
    const float throat = fields.Number("throat", 1, {0.25F, 4});
    // One track per formant, so the rows of vowels are turned into columns: `a` then `i` gives
    // 730, 270 in the first track.
    std::array<std::vector<float>, 3> tracks;
    for (const Value& vowel : ReadRows(fields, "vowels")) {
        const auto centres = vowel.Choice<Formants>({{"a", {730, 1090, 2440}},
                                                     {"e", {530, 1840, 2480}},
                                                     {"i", {270, 2290, 3010}},
                                                     {"o", {500, 840, 2410}},
                                                     {"u", {300, 870, 2240}},
                                                     {"m", {220, 1100, 2100}}});
        // A longer throat lowers the formants: 2 brings 730 down to 365.
        for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i].push_back(centres[i] / throat);
    }
    // Without vowels `Play` leaves this stage out.
    if (tracks.front().empty()) return {};
    return {Contour(tracks[0]), Contour(tracks[1]), Contour(tracks[2])};
}

float Swing(Wobble wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kRadiansPerCycle * wobble.rate * time);
}

// Random but smooth: a value belongs to each whole position, and the time between two of them
// glides across. At a rate of 2 there is a new target each half second. Nothing is stored, so the
// same time and seed give the same drift, and the partials of a note bend together.
float Drift(Wobble wobble, float time, Seed seed) {
    const float position = wobble.rate * time;
    const auto index = static_cast<std::uint32_t>(position);
    const float within = position - static_cast<float>(index);
    // Flat at both ends, so the drift has no kinks where one glide meets the next.
    const float eased = within * within * (3 - 2 * within);
    return wobble.depth * (std::lerp(UnitOf(Derive(seed, index)), UnitOf(Derive(seed, index + 1)), eased) * 2 - 1);
}

/// A falling edge once a cycle, rounded off over two samples so that it does not alias.
float SawAt(float phase, float step) {
    const float ramp = phase * 2 - 1;
    // The ramp jumps from 1 to -1 where the cycle wraps. The correction brings the values on both
    // sides to 0 at the jump and fades out one step away from it.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

void Normalise(Signal& signal) {
    const float peak = PeakOf(signal);
    // Silence stays silence instead of becoming 0 / 0.
    if (peak == 0) return;
    for (float& sample : signal) sample /= peak;
}

}  // namespace

/// The raw wave of a voice.
class Voice::Oscillator {
public:
    Oscillator(Wave wave, Seed seed) : wave(wave), chance(seed) {}

    /// `step` is the part of a cycle that one sample covers.
    float Next(float step) {
        // The phase before the advance is used, so the wave starts at 0.
        const auto now = static_cast<float>(phase);
        phase += step;
        // One subtraction is enough because `AddPartial` plays no step of 0.45 or more.
        if (phase >= 1) phase -= 1;
        switch (wave) {
            case Wave::Sine:
                return std::sin(now * kRadiansPerCycle);
            case Wave::Triangle:
                return 1 - 4 * std::abs(now - 0.5F);
            case Wave::Saw:
                return SawAt(now, step);
            case Wave::Square:
                // Two saws half a cycle apart: the ramps cancel and leave -1 in the first half and
                // 1 in the second, with both edges rounded. At 0.25 it is -0.5 - 0.5 = -1.
                return SawAt(now, step) - SawAt(now < 0.5F ? now + 0.5F : now - 0.5F, step);
            case Wave::Noise:
                // The three noises ignore `step`, so the pitch does not colour them.
                return chance.Signed();
            case Wave::Pink:
                return NextPink();
            case Wave::Brown:
                // The factor below 1 keeps pulling the sum back towards 0; without it the sum
                // would wander off.
                return slow = slow * 0.995F + chance.Signed() * 0.08F;
            case Wave::Clicks:
                // True for the one sample that begins a cycle.
                return now < step ? 1 : 0;
            case Wave::Crackle:
                // Here the frequency is an average rate: at 20 Hz about 20 crackles fall in a
                // second, at random moments.
                return chance.Unit() < step ? chance.Signed() : 0;
        }
        return 0;
    }

private:
    /// White noise smoothed at three rates; their sum falls by about 3 dB an octave.
    float NextPink() {
        const float white = chance.Signed();
        slow = slow * 0.997F + white * 0.03F;
        middle = middle * 0.96F + white * 0.09F;
        fast = fast * 0.6F + white * 0.3F;
        return slow + middle + fast;
    }

    Wave wave;
    Chance chance;
    // Double, because rounding errors of the many small steps would add up to a drift in pitch.
    double phase = 0;
    // Serves both pink and brown noise, which is fine as an oscillator keeps to one wave.
    float slow = 0;
    float middle = 0;
    float fast = 0;
};

std::optional<float> FrequencyOfNote(std::string_view name) {
    // The position of a letter is its distance from C in semitones, and the dots are the black
    // keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    if (name.back() < '0' || name.back() > '8') return std::nullopt;
    int semitones = static_cast<int>(kScale.find(name.front())) - static_cast<int>(kScale.find('A'));
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return std::nullopt;
        semitones += name[1] == '#' ? 1 : -1;
    }
    // Octaves count from 4, the one with A at 440 Hz. C4 is 0 - 9 = -9 semitones away, so 440 *
    // 2^(-0.75) or about 261.6 Hz.
    const auto octaves = static_cast<float>(name.back() - '4');
    return kConcertPitch * std::exp2(octaves + static_cast<float>(semitones) / kSemitonesPerOctave);
}

float Contour::At(float progress) const {
    // A single value has no neighbour, and `size() - 2` below would wrap round.
    if (values.size() == 1) return values.front();
    // An overlap takes the progress past 1, where the last value holds. For 100, 200, 400 a
    // progress of 0.75 gives position 1.5 and so 300.
    const float position = std::min(progress, 1.0F) * static_cast<float>(values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), values.size() - 2);
    return std::lerp(values[index], values[index + 1], position - static_cast<float>(index));
}

Voice::Voice(Fields& fields)
    : pitch(ReadContour(fields.Find("pitch"), kConcertPitch, ReadFrequency)),
      level(ReadContour(fields.Find("level"), 1, ReadLevel)),
      formants(ReadFormants(fields)),
      vibrato(ReadWobble(fields, "vibrato", {0, 48})),
      wander(ReadWobble(fields, "wander", {0, 48})),
      tremolo(ReadWobble(fields, "tremolo", kUnit)),
      flutter(ReadWobble(fields, "flutter", kUnit)),
      attack(fields.Number("attack", 0.002F, kSeconds)),
      decay(fields.Number("decay", 0, kDurations)),
      release(fields.Number("release", 0.02F, kSeconds)),
      resonance(fields.Number("resonance", 0.7F, {0.1F, 100})),
      breath(fields.Number("breath", 0, kUnit)),
      drive(fields.Number("drive", 0, {0, 100})) {
    wave = fields.Require("wave").Choice<Wave>({{"sine", Wave::Sine},
                                                {"triangle", Wave::Triangle},
                                                {"saw", Wave::Saw},
                                                {"square", Wave::Square},
                                                {"noise", Wave::Noise},
                                                {"pink", Wave::Pink},
                                                {"brown", Wave::Brown},
                                                {"clicks", Wave::Clicks},
                                                {"crackle", Wave::Crackle}});
    for (const Value& row : ReadRows(fields, "partials")) {
        const std::vector<Value> parts = row.List(2, 3);
        // 0 means that the partial does not fade by itself.
        const float ownDecay = parts.size() == 3 ? parts[2].Number(kDurations) : 0;
        partials.push_back({parts[0].Number({0.01F, 100}), ReadLevel(parts[1]), ownDecay});
    }
    // Without partials the voice is its plain wave at the pitch itself.
    if (partials.empty()) partials.push_back({1, 1, 0});
    for (const Value& row : ReadRows(fields, "resonators")) {
        const std::vector<Value> parts = row.List(3, 3);
        // A row reads frequency, level, decay, while the struct takes the decay before the level.
        resonators.push_back({ReadFrequency(parts[0]), parts[2].Number(kDurations), ReadLevel(parts[1])});
    }
    constexpr std::pair<std::string_view, Filter::Pass> kPasses[] = {
        {"highpass", Filter::Pass::High}, {"bandpass", Filter::Pass::Band}, {"lowpass", Filter::Pass::Low}};
    // The table sets the order in which the filters run, whatever the order in the recipe.
    for (const auto& [name, pass] : kPasses) {
        if (const std::optional<Value> cutoff = fields.Find(name)) {
            sweeps.push_back({pass, ReadContour(cutoff, 0, ReadFrequency)});
        }
    }
}

std::optional<float> Voice::NaturalLength() const {
    // Without a decay the voice could sound for ever, so the caller has to choose a length.
    if (decay == 0) return std::nullopt;
    float ringing = 0;
    // The slowest resonator is still ringing when the decay is over, so its time is added on top.
    for (const Resonance& mode : resonators) ringing = std::max(ringing, mode.decay);
    return attack + decay + ringing;
}

Signal Voice::Play(const Note& note) const {
    Signal signal(SamplesIn(note.length + note.overlap));
    for (const Partial& partial : partials) AddPartial(partial, note, signal);
    if (breath > 0) {
        // The inverted seed keeps the breath from repeating the noise of the oscillators, which
        // start from the seed itself.
        Chance chance(~note.seed);
        for (float& sample : signal) sample = std::lerp(sample, chance.Signed() * 2, breath);
    }
    ApplyEnvelope(note, signal);
    // After the envelope, so that the resonators ring on once the strike that excites them has
    // died away.
    if (!resonators.empty()) signal = Resonate(signal, resonators, note.transposition);
    if (!formants.empty()) ApplyVowels(note, signal);
    if (drive > 0) {
        // How hard `tanh` bends depends on the level, so the peak is brought to 1 first and
        // `drive` acts alike on loud and quiet voices.
        Normalise(signal);
        for (float& sample : signal) sample = std::tanh(sample * (1 + drive));
    }
    // The sweeps follow the drive and so also shape the overtones that it adds.
    for (const Sweep& sweep : sweeps) ApplySweep(sweep, note, signal);
    // Levels out what the stages before did to the peak. The fade must come last, or ringing
    // filters could leave a click at the end.
    Normalise(signal);
    FadeEnds(note, signal);
    return signal;
}

void Voice::AddPartial(const Partial& partial, const Note& note, Signal& signal) const {
    // Half a cycle per sample is the highest frequency that can be represented; partials near it
    // are muted, as they would alias.
    constexpr float kLongestStep = 0.45F;
    Oscillator oscillator(wave, note.seed);
    const float fade = partial.decay > 0 ? DecayPerSample(partial.decay) : 1;
    // A partial with its own decay is dropped after twice that time, which saves working on what
    // has mostly faded.
    const std::size_t end = partial.decay > 0 ? std::min(signal.size(), SamplesIn(partial.decay * 2)) : signal.size();
    float gain = partial.gain;
    float step = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (i % kControlStep == 0) {
            const float time = SecondsAt(i);
            const float bend = Swing(vibrato, time) + Drift(wander, time, Derive(note.seed, 1));
            // The bend is in semitones, so 12 doubles the frequency.
            const float frequency = pitch.At(time / note.length) * std::exp2(bend / kSemitonesPerOctave);
            step = frequency * partial.ratio * note.transposition / kSampleRate;
        }
        if (step < kLongestStep) signal[i] += oscillator.Next(step) * gain;
        // Fades on even while the partial is too high to be heard, so it comes back at the right
        // level.
        gain *= fade;
    }
}

void Voice::ApplyEnvelope(const Note& note, Signal& signal) const {
    constexpr float kInaudible = 1e-6F;
    const float fade = decay > 0 ? DecayPerSample(decay) : 1;
    // What the decay has left; it starts to shrink once the attack is over.
    float remaining = 1;
    float shape = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = SecondsAt(i);
        if (i % kControlStep == 0) {
            shape = level.At(time / note.length) * (1 + Swing(tremolo, time)) *
                    (1 + Drift(flutter, time, Derive(note.seed, 2)));
        }
        // With an attack of 0 this branch is never taken, so nothing is divided by 0.
        if (time < attack) {
            signal[i] *= shape * time / attack;
        } else {
            signal[i] *= shape * remaining;
            // Below the threshold it becomes exactly 0, rather than shrinking through ever tinier
            // numbers.
            remaining = remaining > kInaudible ? remaining * fade : 0;
        }
    }
}

void Voice::ApplyVowels(const Note& note, Signal& signal) const {
    // The filters run side by side on the same input and are summed here. Writing into `signal`
    // would feed the second formant with the output of the first.
    Signal spoken(signal.size());
    for (std::size_t formant = 0; formant < formants.size(); ++formant) {
        Filter filter;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            if (i % kControlStep == 0) {
                filter.Tune(formants[formant].At(SecondsAt(i) / note.length) * note.brightness, kFormantSharpness);
            }
            spoken[i] += filter.Process(signal[i], Filter::Pass::Band) * kFormantGains[formant];
        }
    }
    signal = std::move(spoken);
}

void Voice::ApplySweep(const Sweep& sweep, const Note& note, Signal& signal) const {
    // One filter for the whole note keeps its state across retunings; the first tuning happens at
    // sample 0, before any processing.
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlStep == 0)
            filter.Tune(sweep.frequency.At(SecondsAt(i) / note.length) * note.brightness, resonance);
        signal[i] = filter.Process(signal[i], sweep.pass);
    }
}

void Voice::FadeEnds(const Note& note, Signal& signal) const {
    const bool crossFades = note.overlap > 0;
    // Capped at the signal's size, so a release longer than the note fades the whole of it.
    const std::size_t count = std::min(signal.size(), SamplesIn(crossFades ? note.overlap : release));
    for (std::size_t i = 0; i < count; ++i) {
        const float rise = static_cast<float>(i) / static_cast<float>(count);
        // The two halves of a cross-fade are unrelated, so it is their powers that must add up to 1.
        const float gain = crossFades ? std::sin(rise * kRadiansPerCycle / 4) : rise;
        // Counts back from the end, so the very last sample is multiplied by 0.
        signal[signal.size() - 1 - i] *= gain;
        // An ordinary note already has its attack, so the start is faded for a cross-fade alone.
        if (crossFades) signal[i] *= gain;
    }
}

}  // namespace vorn::media
