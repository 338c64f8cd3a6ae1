/*
 * Switches parts of an object when it is selected, dropped or hits something. Most of the classes
 * are thin: they join a reaction base to a shared part, such as `ObjectSwap` or `CollisionArming`,
 * and forward the event to it. The others act directly on a HUD marker or on the layers of listed
 * objects.
 */
#include "engine/physics/contacts.h"
#include "game/player/interfaces/preview.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/scene/scene_switch_parts.h"

namespace vorn {

namespace {

class EnableHUDOnSelect final : public OnSelect {
public:
    Task<> DoOnSelect(CancellationToken) override {
        // The marker is searched for at each selection, and an object without one is simply passed
        // over.
        if (const auto marker = GetObject().FindInChildren<IInteractableHUD>()) marker->SetEnabled(true);
        return {};
    }

    Task<> DoOnUnselect(CancellationToken) override { return {}; }
};

class SwitchBetweenObjectsOnDrop final : public OnDrop, public ObjectSwap {
public:
    using ObjectSwap::Describe;

    // `ObjectSwap` brings both the fields and the work; this class only supplies the moment.
    void DoOnDrop() override { Swap(); }
};

class EnableCollisionDetectionOnDrop final : public CollisionArming<OnDrop> {
public:
    void DoOnDrop() override { Arm(); }
};

class ChangeLayerOnCollision final : public OnCollision {
public:
    static void Describe(Schema<ChangeLayerOnCollision>& schema) {
        schema.Required("layerName", &ChangeLayerOnCollision::layer)
            .Required("objectsToChangeLayer", &ChangeLayerOnCollision::objectsToChangeLayer);
    }

    void DoOnCollision(const Collision&) override {
        // Runs at every collision reported. Repeating it is harmless to the result, since the same
        // layer is set again.
        for (const Ref<SceneObject>& object : objectsToChangeLayer) object->SetLayer(layer);
    }

private:
    Layer layer;
    std::vector<Ref<SceneObject>> objectsToChangeLayer;
};

}  // namespace

void RegisterHandlingSwitches(TypeRegistry& types) {
    types.Add<EnableHUDOnSelect, SwitchBetweenObjectsOnDrop, EnableCollisionDetectionOnDrop, ChangeLayerOnCollision>();
}

}  // namespace vorn
