/*
 * Extends the player fixture with shortcuts that find an object by name and use, take or inspect
 * it. Use only starts an interaction and returns its task, so tests can look at it midway, whereas
 * Take runs the world until the item is held.
 */
#pragma once

#include <list>

#include "engine/audio/audio.h"
#include "game/core/interfaces/run.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/player_fixture.h"

namespace vorn {

/// The player, and short ways of using what stands around him.
class PropsTest : public PlayerTest {
protected:
    Task<bool> Use(std::string_view object, const CancellationToken& token = {}) {
        return world.On<IInteractable>(object).Interact(token);
    }

    void Take(std::string_view item) {
        // Lets freshly spawned objects go through a frame before the grabber touches them.
        world.Frames();
        world.Finish(player->ItemsGrabber()->GrabItem(world.On<IGrabbable>(item), {}));
        world.Run(1);
    }

    Transform& PoseOf(std::string_view object) { return world.Object(object).GetTransform(); }
    bool IsActive(std::string_view object) { return world.Object(object).IsActive(); }
    bool Playing(std::string_view soundGroup) { return world.Get<Audio>().IsPlaying(soundGroup); }
    IGameInputController& Scheme() const { return *manager->GameInputController(); }

    /// Counts the raises of an event from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        // The returned reference stays live, so a test reads the current count at any time. It
        // needs a std::list, whose elements do not move when more counters are added; in a vector,
        // earlier references and callbacks would dangle.
        int& count = counts.emplace_back();
        counting.push_back(event.Connect(nullptr, [&count] { ++count; }));
        return count;
    }

    ICheckableEventsProvider& events = world.Resolve<ICheckableEventsProvider>();

private:
    std::list<int> counts;
    // Declared after counts, so the connections are destroyed before the integers that their
    // callbacks increment.
    std::vector<Connection> counting;
};

}  // namespace vorn
