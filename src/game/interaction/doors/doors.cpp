/*
 * Registers the door types and suspends collision between one collider and the player while the
 * door on the same object is in use. The door's start signal switches the collision off and its
 * end signal switches it back on.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/interaction/doors/interactable_double_door_basic.h"
#include "game/interaction/interaction_families.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

/// Lets the door beside it swing through the player instead of shoving him.
class DisableCollisionWithPlayerDuringAction final : public Component {
public:
    static void Describe(Schema<DisableCollisionWithPlayerDuringAction>& schema) {
        schema.Inject(&DisableCollisionWithPlayerDuringAction::player);
    }

private:
    void OnCreated() override {
        collider = Find<Collider>();
        // Without an interactable or a collider the component stays idle. The check comes first
        // because Require below expects a door to be there.
        if (!Find<Interactable>() || !collider) return;
        auto& door = GetObject().Require<IOpenClose>();
        door.OnStartInteraction.Connect(this, [this] { IgnorePlayer(true); }).Keep();
        door.OnEndInteraction.Connect(this, [this] { IgnorePlayer(false); }).Keep();
    }

    void IgnorePlayer(bool ignored) {
        if (!collider || !player) return;
        // Just this pair is affected; the door still collides with everything else.
        GetWorld().Get<Physics>().SetIgnored(*collider, *player->PlayerMovement()->CharacterController(), ignored);
    }

    Ref<IPlayer> player;
    Ref<Collider> collider;
};

}  // namespace

void RegisterDoors(TypeRegistry& types) {
    types.Add<InteractableOpenClose, InteractableDoubleDoorBasic, DisableCollisionWithPlayerDuringAction>();
}

}  // namespace vorn
