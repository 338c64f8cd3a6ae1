#pragma once

#include "engine/audio/audio.h"

namespace vorn {

/// The answer to a request to play a sound.
class IAudioResult {
public:
    virtual ~IAudioResult() = default;

    virtual bool IsPlayed() const = 0;
    virtual bool IsScheduled() const = 0;
    virtual SoundVoice Source() const = 0;
};

/// A result exists only for a sound that was started.
class AudioItemResult : public IAudioResult {
public:
    explicit AudioItemResult(SoundVoice source) : source(std::move(source)) {}

    bool IsPlayed() const override { return true; }
    bool IsScheduled() const override { return true; }
    SoundVoice Source() const override { return source; }

private:
    SoundVoice source;
};

/// One play of a group of the sound bank.
class SoundBankItemResult final : public AudioItemResult {
public:
    using AudioItemResult::AudioItemResult;

    std::string_view SoundName() const { return Source().GroupName(); }
};

}  // namespace vorn
