/*
 * Lets level content change the scene when an object is used, dropped, hit or selected, or when
 * the player walks into a volume. Each component publishes its fields through a static Describe,
 * may check them or look up neighbours when it loads or is created, and then waits for its base
 * class to call its hook, such as React or DoOnDrop. The hook acts at once on the referenced
 * objects, colliders, interactables or navigation parts; the collision arming pair first waits out
 * a delay. State lives in the scene objects themselves, so whether a repeated use toggles, repeats
 * or does nothing follows from what the hook finds there. RegisterSceneSwitches makes the
 * components known to the type registry.
 */
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/zones/zone_connector.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/preview.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"
#include "game/reactions/triggers/trigger_reaction.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// Switches a hidden object on, and with `toggles` a shown one off. One below an inactive parent counts as hidden.
void Reveal(SceneObject& object, bool toggles) { object.SetActive(!(toggles && object.IsActive())); }

/// Two objects of which the second takes the place of the first, once.
struct ObjectSwap {
    // Belongs to a plain struct, so a reaction can take over both fields either through
    // Base<ObjectSwap>() or with a using declaration.
    static void Describe(Schema<ObjectSwap>& schema) {
        schema.Required("objectActiveOnBegin", &ObjectSwap::objectActiveOnBegin)
            .Required("objectUnactiveOnBegin", &ObjectSwap::objectUnactiveOnBegin);
    }

    /// Answers false, and does nothing, unless the two are as they were at the beginning.
    bool Swap() const {
        // Both states are read before either is changed. After one swap the first object is
        // hidden, so a second call stops here and answers false. A first object below an inactive
        // parent counts as hidden too, and then no swap happens.
        if (!objectActiveOnBegin->IsActive() || objectUnactiveOnBegin->IsActive()) return false;
        objectActiveOnBegin->SetActive(false);
        objectUnactiveOnBegin->SetActive(true);
        return true;
    }

    Ref<SceneObject> objectActiveOnBegin;
    Ref<SceneObject> objectUnactiveOnBegin;
};

/// Lets the collisions of its object reach their reactions, after a delay.
template <class Reaction>
class CollisionArming : public Reaction {
public:
    // The two reactions built on this template declare no Describe of their own, so this one
    // serves both. The delay comes from content, the time adapter from injection.
    static void Describe(Schema<CollisionArming>& schema) {
        schema.Field("detectCollisionsDelay", &CollisionArming::detectCollisionsDelay)
            .Inject(&CollisionArming::timeAdapter);
    }

protected:
    // Shared by the interact and the drop variant. It takes no cancellation token, so the wait
    // runs its full length whatever token the calling reaction was given.
    Task<> Arm() {
        co_await timeAdapter->Delay(Seconds{detectCollisionsDelay});
        // The sibling is looked up after the wait instead of being held across it. Find is a
        // member of a base that depends on the template parameter, so both `this->` and the
        // `template` keyword are needed for this to parse.
        this->template Find<ICollisionable>()->SetFireEventsEnabled(true);
    }

private:
    // Arm dereferences the sibling without a test. A missing one is therefore reported as a
    // content fault at load, not discovered when the delay has run out.
    void OnLoaded(Reader& reader, const Node& fields) override {
        RequireSibling<ICollisionable>(*this, reader, fields);
    }

    // In seconds: 0.5 waits half a second. The default of 0 still goes through the time adapter.
    float detectCollisionsDelay = 0;
    Ref<ITimeAdapter> timeAdapter;
};

// With the default settings a hidden object is shown by the first use, hidden by the second and
// shown again by the third. With disactiveIfActived off, each use just sets it active.
class ActiveObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<ActiveObjectOnInteract>& schema) {
        schema.Field("objectToActive", &ActiveObjectOnInteract::objectToActive)
            .Field("disactiveIfActived", &ActiveObjectOnInteract::disactiveIfActived);
    }

private:
    void React() override {
        // The object is an optional field, so a reaction without one does nothing.
        if (objectToActive) Reveal(*objectToActive, disactiveIfActived);
    }

    Ref<SceneObject> objectToActive;
    // Toggling is the default here, while the trigger variant below only reveals unless content
    // asks for more. Content that leaves the field out depends on this value.
    bool disactiveIfActived = true;
};

class ActiveObjectOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<ActiveObjectOnPlayerTriggerEnter>& schema) {
        schema.Required("objectToActive", &ActiveObjectOnPlayerTriggerEnter::objectToActive)
            .Field("unactiveIfActive", &ActiveObjectOnPlayerTriggerEnter::unactiveIfActive);
    }

private:
    // Runs at each entry of the player, and leaving the volume changes nothing. With toggling on,
    // the object is shown by one visit and hidden by the next.
    void OnEntered() override { Reveal(*objectToActive, unactiveIfActive); }

    Ref<SceneObject> objectToActive;
    bool unactiveIfActive = false;
};

// Works in one direction: using it again leaves the object hidden.
class UnactiveObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<UnactiveObjectOnInteract>& schema) {
        schema.Required("objectToUnactive", &UnactiveObjectOnInteract::objectToUnactive);
    }

private:
    void React() override { objectToUnactive->SetActive(false); }

    Ref<SceneObject> objectToUnactive;
};

// Swaps the two objects at the first use and stays idle until Restore has put them back, after
// which the next use swaps again.
class SwitchBetweenObjectsOnInteract final : public InstantOnInteract, public IRestorer, public ObjectSwap {
public:
    static void Describe(Schema<SwitchBetweenObjectsOnInteract>& schema) {
        schema.Base<ObjectSwap>()
            .Field("soundOnInteract", &SwitchBetweenObjectsOnInteract::soundOnInteract)
            .Inject(&SwitchBetweenObjectsOnInteract::audioProvider);
    }

    // Sets both states without looking at the current ones, so it is harmless before any swap and
    // makes the condition in Swap hold again, as long as no parent is inactive.
    void Restore() override {
        objectActiveOnBegin->SetActive(true);
        objectUnactiveOnBegin->SetActive(false);
    }

private:
    void React() override {
        // The sound depends on the answer of Swap: a use that changes nothing stays silent.
        if (Swap()) audioProvider->Play3DSoundAtTransform(soundOnInteract, GetTransform());
    }

    std::string soundOnInteract;
    Ref<IAudioProvider> audioProvider;
};

class SwitchBetweenObjectsOnDrop final : public OnDrop, public ObjectSwap {
public:
    using ObjectSwap::Describe;

    // The answer is dropped because nothing hangs on it here. A second drop finds the objects
    // already swapped and changes nothing.
    void DoOnDrop() override { Swap(); }
};

// The direction is fixed by the type and not by a field, so content picks it by choosing one of
// the two classes below. Both share the `collider` field.
template <bool Enabled>
class ColliderSwitch : public InstantOnInteract {
public:
    static void Describe(Schema<ColliderSwitch>& schema) { schema.Required("collider", &ColliderSwitch::collider); }

private:
    void React() override { collider->SetComponentEnabled(Enabled); }

    Ref<Collider> collider;
};

class EnableColliderOnInteract final : public ColliderSwitch<true> {};
class DisableColliderOnInteract final : public ColliderSwitch<false> {};

class EnableCollisionDetectionOnInteract final : public CollisionArming<OnInteract> {
public:
    // Hands back the task of Arm, so whoever awaits the interaction also waits until the delay is
    // over and the collision events are on.
    Task<> DoOnInteract(CancellationToken) override { return Arm(); }
};

class EnableCollisionDetectionOnDrop final : public CollisionArming<OnDrop> {
public:
    // The hook returns nothing, so the drop does not wait for the task, and the collision events
    // come on later by themselves.
    void DoOnDrop() override { Arm(); }
};

class EnableInteractableOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<EnableInteractableOnInteract>& schema) {
        schema.Required("interactable", &EnableInteractableOnInteract::interactable);
    }

private:
    void React() override { interactable->SetEnabled(true); }

    Ref<IInteractable> interactable;
};

class EnableMultipleInteractableOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<EnableMultipleInteractableOnInteract>& schema) {
        schema.Required("interactables", &EnableMultipleInteractableOnInteract::interactables);
    }

private:
    void React() override {
        // An empty list does nothing. There is no toggle: an interactable that is already enabled
        // just gets the same call again.
        for (const Ref<IInteractable>& interactable : interactables) interactable->SetEnabled(true);
    }

    std::vector<Ref<IInteractable>> interactables;
};

/// Marks scenery that will move once it is used. What is scenery is settled as the level loads, so the mark holds from
/// then on and the use itself has nothing left to do.
class SetNotStaticOnInteract final : public InstantOnInteract, public virtual IMover {
    void React() override {}
};

class DetachChildOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<DetachChildOnInteract>& schema) {
        schema.Field("child", &DetachChildOnInteract::child);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        // Only the lack of both is a fault: a named child is enough, and so is having at least one
        // child at load.
        if (!child && GetObject().Children().empty()) reader.Fault(fields, "needs a child to detach");
    }

    void React() override {
        // The first child is chosen at the moment of use and then remembered. With children A and
        // B and no named child, the first use stores and detaches A; a second use acts on A again
        // and leaves B attached.
        if (!child && !GetObject().Children().empty()) child = GetObject().Children().front()->GetTransform();
        child->SetParent(nullptr);
    }

    Ref<Transform> child;
};

class CarveObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<CarveObjectOnInteract>& schema) {
        schema.Field("obstacle", &CarveObjectOnInteract::obstacle).Field("doCarve", &CarveObjectOnInteract::doCarve);
    }

private:
    void React() override {
        // OrOwn stores the obstacle it finds on this object in the field, so later uses skip the
        // search. If there is none, the use does nothing and the next one searches again.
        if (OrOwn(*this, obstacle)) obstacle->SetCarving(doCarve);
    }

    Ref<NavObstacle> obstacle;
    // With the field left out, a use stops the obstacle from carving; content must set it to true
    // to start carving.
    bool doCarve = false;
};

class DisableNavmeshObstacleOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<DisableNavmeshObstacleOnInteract>& schema) {
        schema.Field("obstacle", &DisableNavmeshObstacleOnInteract::obstacle);
    }

private:
    void React() override {
        // Switches the whole component off, where CarveObjectOnInteract changes only its carving.
        // An empty field falls back to the obstacle on this object in the same way.
        if (OrOwn(*this, obstacle)) obstacle->SetComponentEnabled(false);
    }

    Ref<NavObstacle> obstacle;
};

class ActivateNavMeshLinkOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<ActivateNavMeshLinkOnInteract>& schema) {
        schema.Field("navmeshLink", &ActivateNavMeshLinkOnInteract::navmeshLink)
            .Field("desactivateIfActivated", &ActivateNavMeshLinkOnInteract::desactivateIfActivated);
    }

private:
    void React() override {
        if (!navmeshLink) return;
        // The area of the link is the only record of whether it is open. With the default setting
        // a walkable link becomes not walkable and the next use reverses that; a link in any other
        // area is made walkable first. With the setting off, `closes` is false and each use opens
        // the link.
        const bool closes = desactivateIfActivated && navmeshLink->Area() == NavLink::kWalkableArea;
        navmeshLink->SetArea(closes ? NavLink::kNotWalkableArea : NavLink::kWalkableArea);
    }

    Ref<NavLink> navmeshLink;
    bool desactivateIfActivated = true;
};

class EnableConnectorOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<EnableConnectorOnInteract>& schema) {
        schema.Required("connector", &EnableConnectorOnInteract::connector)
            .Field("disactiveIfActived", &EnableConnectorOnInteract::disactiveIfActived);
    }

private:
    void React() override { connector->SetConnectorEnabled(true); }

    Ref<ZoneConnector> connector;
    /// Has no effect: a way once opened stays open.
    bool disactiveIfActived = true;
};

class UnselectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<UnselectOnInteract>& schema) {
        schema.Field("selectable", &UnselectOnInteract::selectable);
    }

private:
    void OnCreated() override {
        // The fallback is resolved once, at creation, not at the first use as OrOwn does. Finding
        // none is no fault, which is why React tests the field again.
        if (!selectable) selectable = Find<ISelectable>();
    }

    void React() override {
        if (selectable) selectable->Unselect();
    }

    Ref<ISelectable> selectable;
};

class EnableHUDOnSelect final : public OnSelect {
public:
    Task<> DoOnSelect(CancellationToken) override {
        // The marker is searched for at each selection, and an object without one is passed over.
        if (const auto marker = GetObject().FindInChildren<IInteractableHUD>()) marker->SetEnabled(true);
        return {};
    }

    // Does nothing, so a marker that a selection has enabled stays enabled afterwards.
    Task<> DoOnUnselect(CancellationToken) override { return {}; }
};

class ChangeLayerOnCollision final : public OnCollision {
public:
    static void Describe(Schema<ChangeLayerOnCollision>& schema) {
        // Content gives the layer under the key "layerName", while the member is a Layer and not a
        // string.
        schema.Required("layerName", &ChangeLayerOnCollision::layer)
            .Required("objectsToChangeLayer", &ChangeLayerOnCollision::objectsToChangeLayer);
    }

    void DoOnCollision(const Collision&) override {
        // What was hit plays no part: each reported collision puts all listed objects on the
        // layer, and repeating that gives the same result.
        for (const Ref<SceneObject>& object : objectsToChangeLayer) object->SetLayer(layer);
    }

private:
    Layer layer;
    std::vector<Ref<SceneObject>> objectsToChangeLayer;
};

class DestroyOnFinalMission final : public Component {
public:
    static void Describe(Schema<DestroyOnFinalMission>& schema) {
        // Publishes the method under its name, so that it is reached through the schema and not
        // through a reaction hook.
        schema.Method("SelfDestroyOnFinalMission", &DestroyOnFinalMission::SelfDestroyOnFinalMission);
    }

    void SelfDestroyOnFinalMission() { GetObject().Destroy(); }
};

/// Marks what belongs to the last mission.
class EnableOnFinalMission final : public Component {};

}  // namespace

// The classes sit in an unnamed namespace, so other files can reach them only through this
// registration. A new component has to be added to the list; of the templates, just the concrete
// classes derived from them belong here.
void RegisterSceneSwitches(TypeRegistry& types) {
    types.Add<ActiveObjectOnInteract, ActiveObjectOnPlayerTriggerEnter, UnactiveObjectOnInteract,
              SwitchBetweenObjectsOnInteract, SwitchBetweenObjectsOnDrop, EnableColliderOnInteract,
              DisableColliderOnInteract, EnableCollisionDetectionOnInteract, EnableCollisionDetectionOnDrop,
              EnableInteractableOnInteract, EnableMultipleInteractableOnInteract, SetNotStaticOnInteract,
              DetachChildOnInteract, CarveObjectOnInteract, DisableNavmeshObstacleOnInteract,
              ActivateNavMeshLinkOnInteract, EnableConnectorOnInteract, UnselectOnInteract, EnableHUDOnSelect,
              ChangeLayerOnCollision, DestroyOnFinalMission, EnableOnFinalMission>();
}

}  // namespace vorn
