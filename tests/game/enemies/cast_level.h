#pragma once

#include "engine/audio/audio.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/enemies/keeper_level.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

/// The yard, with short ways of watching the shipped cast in it.
class CastLevel : public KeeperLevel {
protected:
    /// Builds the yard and starts a day.
    void Begin(const std::string& objects, const std::string& names = "Vorn") {
        Build(objects, names);
        StartDay();
    }

    std::string_view PoseOf(std::string_view name) { return world.On<Animator>(name).CurrentState().name; }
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
                if (!std::exchange(wasPlaying, Playing(soundGroup)) && wasPlaying) ++starts;
                return false;
            },
            seconds);
        return starts;
    }
};

}  // namespace vorn
