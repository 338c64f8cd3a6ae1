/*
 * Provides scene texts for the shipped characters and a fixture that puts them into the yard and
 * observes them. Begin builds the scene before it starts the day, and the queries then read poses,
 * states, sounds and events from the running world. The waiting helpers advance the game
 * themselves, so their order in a test matters.
 */
#pragma once

#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/enemies/keeper_level.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

// Range and Tub name each other as next, which closes Marta's round.
constexpr const char* kMarta = R"(
- {name: Range, template: spots/chore, with: {next: Tub}, position: [-5, 0, 4]}
- {name: Tub, template: spots/chore, with: {next: Range}, position: [5, 0, 4]}
- {name: Marta, template: cast/marta, with: {start: Range}}
)";

constexpr const char* kStoker = R"(
- {name: Coal, template: spots/coal, position: [-4, 0, -3]}
- {name: Furnace, template: spots/furnace, position: [4, 0, -3]}
- {name: Stoker, template: cast/stoker, with: {coal: Coal, furnace: Furnace}}
)";

/// Every kind of the shipped cast at once, each at its rest or on its round.
inline const std::string kWholeCast = std::string{kMarta} + kStoker + R"(
- {name: Seat, template: spots/bed, position: [9, 0, 5]}
- {name: Slump, template: spots/slump, position: [-7, 0, 1.5]}
- {template: kit/cage, position: [-8, 0, -1]}
- {name: Vorn, template: cast/vorn, with: {start: Middle/Waypoint, state: Rest, rests: [Seat], follower: Gannet}}
- {name: Diver, template: cast/drowned_keeper, with: {rest: Slump}}
- {name: Caged, template: cast/gull_caged, position: [-8, 0, -1]}
- {name: Gull, template: cast/gull_curable, with: {start: East/Waypoint}}
- {name: Gannet, template: cast/gannet, with: {start: East/Wardrobe}}
)";
// These have to match the names in kWholeCast, since BeginWholeCast joins them with commas and
// hands them to Build next to the scene.
inline const std::vector<std::string> kWholeCastNames{"Vorn", "Diver", "Marta", "Stoker", "Gull", "Caged", "Gannet"};

/// The yard, with short ways of watching the shipped cast in it.
class CastLevel : public KeeperLevel {
protected:
    /// Builds the yard and starts a day.
    void Begin(const std::string& objects, const std::string& names = "Vorn") {
        Build(objects, names);
        StartDay();
    }
    void BeginWholeCast() { Begin(kWholeCast, fmt::format("{}", fmt::join(kWholeCastNames, ", "))); }

    std::string_view PoseOf(std::string_view name) { return world.On<Animator>(name).CurrentState().name; }
    // Runs the game until the pose is taken and gives false if the time passes first; the result
    // must not be dropped, as it is the only sign of a timeout.
    [[nodiscard]] bool Takes(std::string_view name, std::string_view pose, double seconds = 40) {
        return world.RunUntil([&] { return PoseOf(name) == pose; }, seconds);
    }
    [[nodiscard]] bool Enters(std::string_view name, State state, double seconds = 40) {
        return world.RunUntil([&] { return StateOf(name) == state; }, seconds);
    }
    bool IsAlive(std::string_view name = "Vorn") { return world.On<IKillable>(name).IsAlive(); }
    bool Playing(std::string_view soundGroup) { return world.Get<Audio>().IsPlaying(soundGroup); }
    ICheckableEventsProvider& Events() { return world.Resolve<ICheckableEventsProvider>(); }

    /// How often the sound starts within that time, counted by its silences.
    int CountSounds(std::string_view soundGroup, double seconds) {
        int starts = 0;
        bool wasPlaying = false;
        std::ignore = world.RunUntil(
            [&] {
                // The exchange yields the previous state and stores the new one, so only a change
                // from silent to playing counts: off, on, on, off, on makes 2. A sound already
                // playing at the first look counts as one start. The lambda returns false to use
                // up the whole time.
                if (!std::exchange(wasPlaying, Playing(soundGroup)) && wasPlaying) ++starts;
                return false;
            },
            seconds);
        return starts;
    }
};

}  // namespace vorn
