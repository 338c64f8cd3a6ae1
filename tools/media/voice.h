#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "media/chance.h"
#include "media/filters.h"
#include "media/recipe.h"

namespace vorn::media {

inline constexpr Range kSeconds{0, 180};
inline constexpr Range kDurations{0.001F, 180};

/// The frequency of a note such as `A4`, `C#3` or `Eb5`.
std::optional<float> FrequencyOfNote(std::string_view name);

/// A quantity that moves through evenly spaced values over the length of a note.
class Contour {
public:
    explicit Contour(std::vector<float> values) : values(std::move(values)) {}
    float At(float progress) const;

private:
    std::vector<float> values;
};

/// A regular or random movement of pitch or level.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One sounding of a voice.
struct Note {
    float length = 0;
    /// The factor on the voice's pitch and resonators.
    float transposition = 1;
    /// The factor on its filters and vowels, which a melody leaves alone.
    float brightness = 1;
    /// Time added at the end for a cross-fade with the note's own beginning, in a loop.
    float overlap = 0;
    Seed seed = 0;
};

/// An instrument: a source, shaped by an envelope, through resonators, vowels and filters.
class Voice {
public:
    explicit Voice(Fields& fields);

    /// The note, at a peak of 1 whatever the filters took away, so that a recipe's gains can be compared.
    Signal Play(const Note& note) const;

    float BasePitch() const { return pitch.At(0); }
    /// How long the voice lasts by itself, when it dies away.
    std::optional<float> NaturalLength() const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Clicks, Crackle };

    struct Partial {
        float ratio;
        float gain;
        float decay;
    };

    struct Sweep {
        Filter::Pass pass;
        Contour frequency;
    };

    class Oscillator;

    void AddPartial(const Partial& partial, const Note& note, Signal& signal) const;
    void ApplyEnvelope(const Note& note, Signal& signal) const;
    void ApplyVowels(const Note& note, Signal& signal) const;
    void ApplySweep(const Sweep& sweep, const Note& note, Signal& signal) const;
    void FadeEnds(const Note& note, Signal& signal) const;

    Wave wave = Wave::Sine;
    Contour pitch;
    Contour level;
    std::vector<Partial> partials;
    std::vector<Resonance> resonators;
    std::vector<Contour> formants;
    std::vector<Sweep> sweeps;
    Wobble vibrato;
    Wobble wander;
    Wobble tremolo;
    Wobble flutter;
    float attack;
    float decay;
    float release;
    float resonance;
    float breath;
    float drive;
};

}  // namespace vorn::media
