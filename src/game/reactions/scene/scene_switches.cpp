#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "game/enemies/ai/zones/zone_connector.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/scene/scene_switch_parts.h"
#include "game/reactions/siblings.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

class ActiveObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<ActiveObjectOnInteract>& schema) {
        schema.Field("objectToActive", &ActiveObjectOnInteract::objectToActive)
            .Field("disactiveIfActived", &ActiveObjectOnInteract::disactiveIfActived);
    }

private:
    void React() override {
        if (objectToActive) Reveal(*objectToActive, disactiveIfActived);
    }

    Ref<SceneObject> objectToActive;
    bool disactiveIfActived = true;
};

class UnactiveObjectOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<UnactiveObjectOnInteract>& schema) {
        schema.Required("objectToUnactive", &UnactiveObjectOnInteract::objectToUnactive);
    }

private:
    void React() override { objectToUnactive->SetActive(false); }

    Ref<SceneObject> objectToUnactive;
};

class SwitchBetweenObjectsOnInteract final : public InstantOnInteract, public IRestorer, public ObjectSwap {
public:
    static void Describe(Schema<SwitchBetweenObjectsOnInteract>& schema) {
        schema.Base<ObjectSwap>()
            .Field("soundOnInteract", &SwitchBetweenObjectsOnInteract::soundOnInteract)
            .Inject(&SwitchBetweenObjectsOnInteract::audioProvider);
    }

    void Restore() override {
        objectActiveOnBegin->SetActive(true);
        objectUnactiveOnBegin->SetActive(false);
    }

private:
    void React() override {
        if (Swap()) audioProvider->Play3DSoundAtTransform(soundOnInteract, GetTransform());
    }

    std::string soundOnInteract;
    Ref<IAudioProvider> audioProvider;
};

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
    Task<> DoOnInteract(CancellationToken) override { return Arm(); }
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
        if (!child && GetObject().Children().empty()) reader.Fault(fields, "needs a child to detach");
    }

    void React() override {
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
        if (OrOwn(*this, obstacle)) obstacle->SetCarving(doCarve);
    }

    Ref<NavObstacle> obstacle;
    bool doCarve = false;
};

class DisableNavmeshObstacleOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<DisableNavmeshObstacleOnInteract>& schema) {
        schema.Field("obstacle", &DisableNavmeshObstacleOnInteract::obstacle);
    }

private:
    void React() override {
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
        if (!selectable) selectable = Find<ISelectable>();
    }

    void React() override {
        if (selectable) selectable->Unselect();
    }

    Ref<ISelectable> selectable;
};

}  // namespace

void RegisterSceneSwitches(TypeRegistry& types) {
    types.Add<ActiveObjectOnInteract, UnactiveObjectOnInteract, SwitchBetweenObjectsOnInteract,
              EnableColliderOnInteract, DisableColliderOnInteract, EnableCollisionDetectionOnInteract,
              EnableInteractableOnInteract, EnableMultipleInteractableOnInteract, SetNotStaticOnInteract,
              DetachChildOnInteract, CarveObjectOnInteract, DisableNavmeshObstacleOnInteract,
              ActivateNavMeshLinkOnInteract, EnableConnectorOnInteract, UnselectOnInteract>();
}

}  // namespace vorn
