#pragma once

#include "engine/input/input.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/support/game_world.h"

namespace vorn {

/// The shipped services, screens and player on a floor, a day under way. He stands at the origin and faces +Z.
class ReactionTest : public testing::Test {
public:
    ReactionTest();
    /// With other content than the reactions' own.
    explicit ReactionTest(const std::string& definitions);

    /// Adds objects and lets them start.
    void Place(const std::string& objects);

    /// Uses an object as a listener or a cheat would.
    Task<bool> Use(std::string_view object) { return world.On<IInteractable>(object).Interact({}); }
    void Grab(std::string_view item);
    void MovePlayer(Vec3 feet);

    /// These go through the crosshair and the keys.
    void AimAt(std::string_view object, Vec3 offset = {});
    void Press(Key key, double seconds = 0.6);
    void UseByHand(std::string_view object, Vec3 offset = {});

    /// Counts the achievements of an event from now on.
    const int& Achievements(const std::string& event);
    int Played(std::string_view soundGroup);
    bool IsActive(std::string_view object) { return world.Object(object).IsActive(); }
    Vec3 PositionOf(std::string_view object) { return world.Object(object).GetTransform().Position(); }
    std::string LayerOf(std::string_view object) {
        return world.GetProject().LayerName(world.Object(object).GetLayer());
    }
    /// The text on the HUD's message line; empty while that is hidden.
    std::string Message();
    IGameInputController& Controls() { return *world.Resolve<IGameInputControllerManager>().GameInputController(); }
    IItemsGrabber& Hand() { return *player->ItemsGrabber(); }

    GameWorld world;
    Ref<IPlayer> player;
    Ref<ICheckableEventsProvider> events;

private:
    std::map<std::string, int> achievements;
};

}  // namespace vorn
