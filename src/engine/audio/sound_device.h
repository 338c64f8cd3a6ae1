#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace vorn {

/// The sound card, as a set of channels that each play one file. It decides nothing: `Audio` tells it what to play.
/// One device can be open at a time.
class SoundDevice {
public:
    using Channel = unsigned;

    static constexpr int kLoopbackRate = 44100;

    /// How a channel sounds at the moment.
    struct Settings {
        float gain = 1;
        float pitch = 1;
        /// From 0 (clear) to 1 (heard through a wall).
        float muffle = 0;
        /// How much of it goes to the reverberation.
        float reverb = 0;
        /// Where it comes from, in the listener's own space; none for a sound without a place.
        std::optional<Vec3> direction;

        bool operator==(const Settings&) const = default;
    };

    /// The machine's output; null when it has none.
    static std::unique_ptr<SoundDevice> Open();
    /// A device that plays into memory, and only as far as `Record` asks.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// Reads a file ahead of its first use. Throws when it cannot.
    void Load(const std::filesystem::path& file);
    /// Starts a file `offset` seconds in; nothing when every channel is taken.
    std::optional<Channel> Start(const std::filesystem::path& file, bool loops, double offset,
                                 const Settings& settings);
    void Adjust(Channel channel, const Settings& settings);
    void Stop(Channel channel);
    /// Gives a channel back but lets it finish: the card runs a little behind the game's clock.
    void Release(Channel channel);

    /// What a loopback device plays next, as (left, right) samples.
    std::vector<Vec2> Record(float seconds);

private:
    struct Card;
    explicit SoundDevice(std::unique_ptr<Card> card);

    std::unique_ptr<Card> card;
};

}  // namespace vorn
