/*
 * Renders a sound recipe into one recording per variation, and writes a recording as a 16-bit WAV
 * file. For each variation, `Synthesise` mixes the voices into an empty buffer, adds echo and
 * reverb, cuts the result to length and scales it. That order matters: a loop's effects must ring
 * into the extra tail before `Finish` folds it back, and the folding changes the peak that the
 * scaling needs. Random choices descend from the one seed in a fixed order of draws, so reordering
 * voices or draws changes the sound.
 */
#include "media/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vorn::media {
namespace {

constexpr std::size_t kMostVoices = 64;
constexpr float kLongestOverlap = 1;
constexpr float kClosingFade = 0.02F;
/// How far past its end a loop is rendered; what rings on there is folded back onto its beginning.
constexpr float kLoopTail = 12;

/// What all voices of one variation share.
struct Take {
    float length;
    bool loops;
    // A factor on frequency, not a count of semitones.
    float transposition;
};

/// When, how high and for how long a voice sounds, before any repeats.
struct Strike {
    float start = 0;
    float transposition = 1;
    /// The steps for which a melody holds the note, in seconds.
    std::optional<float> held;
};

/// How a voice's notes come round again.
struct Repeat {
    // Stays 0 for a voice without `repeat`, which `MixVoice` takes as a sign that the note should
    // last.
    float every = 0;
    int count = 1;
    float jitter = 0;
    float fade = 1;
    // In semitones, drawn anew for each round.
    float spread = 0;
};

// 12 gives 2, an octave up, and -12 gives 0.5.
float Semitones(float count) { return std::exp2(count / 12); }

Repeat ReadRepeat(Fields& voice, float room) {
    constexpr Range kCounts{1, 2000};
    const std::optional<Value> recipe = voice.Find("repeat");
    if (!recipe) return {};
    Fields fields(*recipe);
    Repeat repeat;
    repeat.every = fields.Require("every").Number({0.01F, kDurations.max});
    // As many rounds as can start within `room`: 2 seconds at 0.5 give ceil(3.999) = 4. Without
    // the small deduction, a quotient rounded to just above 4 would give a fifth round at the very
    // end.
    const float fitting = std::clamp(std::ceil(room / repeat.every - 0.001F), kCounts.min, kCounts.max);
    repeat.count = fields.Integer("count", static_cast<int>(fitting), kCounts);
    repeat.jitter = fields.Number("jitter", 0, kUnit);
    repeat.fade = fields.Number("fade", 1, kUnit);
    repeat.spread = fields.Number("spread", 0, {0, 24});
    // The nested map has its own record of what was asked, so the voice's check does not cover it.
    fields.RejectUnknown();
    return repeat;
}

/// Reads `notes`, one word to a step: a note, a chord (`C3+G3`), `-` to hold or `.` to rest. `|` is for the eye.
std::vector<Strike> ReadMelody(Fields& fields, float basePitch) {
    const std::optional<Value> notes = fields.Find("notes");
    // One plain strike without a held time leaves the length to the voice.
    if (!notes) return {Strike{}};
    const float step = fields.Require("step").Number(kDurations);

    std::vector<Strike> strikes;
    // Index of the first note of the latest chord. After a rest it equals the size of the list, so
    // a `-` that follows holds nothing.
    std::size_t firstSounding = 0;
    float time = 0;
    std::istringstream words(notes->Text());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word != "-") firstSounding = strikes.size();
        std::istringstream chord(word == "-" || word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) {
            const std::optional<float> frequency = FrequencyOfNote(name);
            if (!frequency) notes->Fail("expected a note such as A3, C#4 or Eb2, found '" + name + "'");
            strikes.push_back({time, *frequency / basePitch, 0.0F});
        }
        time += step;
        // Stretches the whole sounding chord to the current time. With steps of 0.5, `A3 - . C4`
        // holds A3 for 1 second and starts C4 at 1.5.
        for (std::size_t i = firstSounding; i < strikes.size(); ++i) strikes[i].held = time - strikes[i].start;
    }
    return strikes;
}

void Place(const Signal& note, float start, float gain, float pan, Recording& mix) {
    // Maps pan -1, 0 and 1 to 0, 45 and 90 degrees. The squares of cosine and sine add up to 1, so
    // the power stays the same across the field; mono ignores the pan.
    const float angle = (pan + 1) * kRadiansPerCycle / 8;
    const std::size_t offset = SamplesIn(start);
    for (std::size_t channel = 0; channel < mix.size(); ++channel) {
        const float side = channel == 0 ? std::cos(angle) : std::sin(angle);
        const float share = mix.size() == 1 ? gain : gain * side;
        Signal& signal = mix[channel];
        // What reaches past the buffer is dropped.
        for (std::size_t i = 0; i < note.size() && offset + i < signal.size(); ++i)
            signal[offset + i] += note[i] * share;
    }
}

void MixVoice(const Value& recipe, const Take& take, Seed seed, Recording& mix) {
    Fields fields(recipe);
    // The voice asks for its own fields here, so this must come before `RejectUnknown`, and before
    // the melody, which needs its base pitch.
    const Voice voice(fields);
    const float start = fields.Number("start", 0, {0, take.length - kDurations.min});
    const float ownLength = fields.Number("length", 0, kDurations);
    // `Voice` reads this field too, with another fallback. Here it lengthens held notes, and by
    // nothing when the recipe leaves it out.
    const float release = fields.Number("release", 0, kSeconds);
    const float pan = fields.Number("pan", 0, {-1, 1});
    float gain = fields.Number("gain", 1, {0, 10});
    const Repeat repeat = ReadRepeat(fields, take.length - start);
    const std::vector<Strike> strikes = ReadMelody(fields, voice.BasePitch());
    fields.RejectUnknown();

    // A length in the recipe beats the voice's natural one; 0 stands for none given.
    const std::optional<float> fixedLength = ownLength > 0 ? ownLength : voice.NaturalLength();
    Chance chance(seed);
    for (int round = 0; round < repeat.count; ++round, gain *= repeat.fade) {
        // The draws are made even when jitter and spread are 0, so turning those on does not
        // change the seeds of the notes.
        const float roundStart = start + repeat.every * (static_cast<float>(round) + repeat.jitter * chance.Unit());
        const float detune = take.transposition * Semitones(repeat.spread * chance.Signed());
        const float force = gain * (1 - repeat.jitter * chance.Unit() / 2);
        for (const Strike& strike : strikes) {
            if (roundStart + strike.start >= take.length) continue;
            // The brightness leaves out the melody's own transposition, so filters and vowels stay
            // put from note to note but follow the variation and the spread.
            Note note{.transposition = detune * strike.transposition, .brightness = detune, .seed = chance.NextSeed()};
            if (fixedLength) {
                note.length = *fixedLength;
            } else if (strike.held) {
                // The release fades the end of the note, so it is added after the held time
                // instead of eating into it.
                note.length = *strike.held + release;
            } else if (repeat.every > 0) {
                note.length = repeat.every;
            } else {
                note.length = take.length - start;
                // A note that spans the loop is rendered longer by the overlap, at most a quarter
                // of the loop: 0.5 seconds for a loop of 2. `Finish` lays this fading end over the
                // rising start.
                note.overlap = take.loops && start == 0 ? std::min(kLongestOverlap, take.length / 4) : 0;
            }
            Place(voice.Play(note), roundStart + strike.start, force, pan, mix);
        }
    }
}

// The echo comes first, so its repeats get reverb as well.
void ApplyEffects(Fields& sound, Recording& mix) {
    if (const std::optional<Value> recipe = sound.Find("echo")) {
        Fields echo(*recipe);
        const float delay = echo.Require("delay").Number({0.001F, 5});
        const float feedback = echo.Number("feedback", 0.3F, {0, 0.95F});
        echo.RejectUnknown();
        for (Signal& signal : mix) AddEcho(signal, delay, feedback);
    }
    if (const std::optional<Value> recipe = sound.Find("reverb")) {
        Fields reverb(*recipe);
        const float time = reverb.Require("time").Number({0.05F, kLoopTail});
        const float wet = reverb.Number("mix", 0.3F, kUnit);
        const float damping = reverb.Number("damping", 0.4F, {0, 0.95F});
        reverb.RejectUnknown();
        for (std::size_t channel = 0; channel < mix.size(); ++channel)
            AddReverb(mix[channel], time, wet, damping, channel);
    }
}

/// Takes out what is too low to hear, and cuts the signal to its length without a click.
void Finish(Signal& signal, const Take& take) {
    constexpr float kLowestAudible = 20;
    Filter rumble;
    rumble.Tune(kLowestAudible, 0.7F);
    // Runs over the tail too, before the folding, so that the filter sees one unbroken signal.
    for (float& sample : signal) sample = rumble.Process(sample, Filter::Pass::High);

    const std::size_t length = SamplesIn(take.length);
    // The modulo lets a tail wrap several times: over a loop of 5 seconds, 12 seconds of tail go
    // round two full times and a bit. Without a loop the buffer already ends at `length` and
    // nothing is folded.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
    const std::size_t fade = take.loops ? 0 : std::min(length / 2, SamplesIn(kClosingFade));
    for (std::size_t i = 0; i < fade; ++i) signal[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void ScaleToPeak(Recording& mix, float wanted, const Value& recipe) {
    constexpr float kSilence = 1e-6F;
    float peak = 0;
    // One peak for all channels keeps the balance between left and right.
    for (const Signal& signal : mix) peak = std::max(peak, PeakOf(signal));
    if (peak < kSilence) recipe.Fail("the recipe makes no sound");
    for (Signal& signal : mix) {
        for (float& sample : signal) sample *= wanted / peak;
    }
}

}  // namespace

std::vector<Recording> Synthesise(const Value& recipe, Seed seed) {
    Fields fields(recipe);
    const float length = fields.Require("length").Number({0.01F, kDurations.max});
    const bool loops = fields.Flag("loop", false);
    const std::size_t channels = fields.Flag("stereo", false) ? 2 : 1;
    const int variations = fields.Integer("variations", 1, {1, 16});
    const float spread = fields.Number("spread", 1, {0, 12});
    const float transpose = fields.Number("transpose", 0, {-48, 48});
    const float peak = fields.Number("peak", 0.8F, {0.01F, 1});
    const std::vector<Value> voices = fields.Require("voices").List(1, kMostVoices);

    Chance chance(seed);
    std::vector<Recording> recordings;
    for (int variation = 0; variation < variations; ++variation) {
        // Spreads the variations evenly from -1 to 1: three give -1, 0 and 1. A single one takes
        // 0, which also avoids dividing by 0.
        const float place =
            variations > 1 ? 2 * static_cast<float>(variation) / static_cast<float>(variations - 1) - 1 : 0;
        const Take take{length, loops, Semitones(transpose + spread * place)};
        Recording mix(channels, Signal(SamplesIn(loops ? length + kLoopTail : length)));
        for (const Value& voice : voices) MixVoice(voice, take, chance.NextSeed(), mix);
        ApplyEffects(fields, mix);
        // Has to wait until the effects have asked for `echo` and `reverb`.
        fields.RejectUnknown();
        for (Signal& signal : mix) Finish(signal, take);
        ScaleToPeak(mix, peak, recipe);
        recordings.push_back(std::move(mix));
    }
    return recordings;
}

// Expects at least one channel, and channels of equal length, since the first one's size governs
// the loop.
void WriteWav(const Recording& recording, const std::filesystem::path& file) {
    Signal interleaved;
    for (std::size_t i = 0; i < recording.front().size(); ++i) {
        for (const Signal& channel : recording) interleaved.push_back(channel[i]);
    }
    SF_INFO format{};
    format.samplerate = static_cast<int>(kSampleRate);
    format.channels = static_cast<int>(recording.size());
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* const out = sf_open(file.c_str(), SFM_WRITE, &format);
    if (out == nullptr) throw std::runtime_error("cannot write " + file.string());
    const auto count = static_cast<sf_count_t>(interleaved.size());
    const bool complete = sf_write_float(out, interleaved.data(), count) == count;
    // The file is closed even after a short write, so the handle is released before the error is
    // thrown.
    if (sf_close(out) != 0 || !complete) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vorn::media
