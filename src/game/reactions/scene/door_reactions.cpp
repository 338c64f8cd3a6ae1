/*
 * Lets a door's finished motion switch other things in the scene. `DoorReaction` subscribes to one
 * event of the `IOpenClose` on its own object and calls `React`, which each concrete class fills
 * with one action. The templates on top of it combine an occasion, opening or closing, with an
 * action, so the small classes further down only name a combination. The targets come from content
 * through the schemas.
 */
#include "engine/navigation/nav_obstacle.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

/// Reacts when the door on its object has finished a motion.
template <Event<> IOpenClose::* Finished>
class DoorReaction : public Component {
protected:
    virtual void React() = 0;

private:
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IOpenClose>(*this, reader, fields); }
    // `Finished` selects the event at compile time, so a subclass hears either opening or closing,
    // not both. `React` is virtual, so the call through this pointer reaches the subclass's
    // override. The door must be on the same object, which `OnLoaded` demands beforehand.
    void OnStart() override { (GetObject().template Require<IOpenClose>().*Finished).Add(this, &DoorReaction::React); }
};

using OnDoorOpen = DoorReaction<&IOpenClose::OnOpen>;
using OnDoorClose = DoorReaction<&IOpenClose::OnClose>;

// `Occasion` must offer a virtual `React` without parameters, as `OnDoorOpen` and `OnDoorClose`
// do.
template <class Occasion>
class ObjectActivation : public Occasion {
public:
    static void Describe(Schema<ObjectActivation>& schema) {
        schema.Required("objectToActive", &ObjectActivation::objectToActive);
    }

private:
    void React() override { objectToActive->SetActive(true); }

    Ref<SceneObject> objectToActive;
};

// `Enabled` is part of the type and not a field, so content chooses the direction by choosing the
// class.
template <class Occasion, bool Enabled>
class InteractableSwitch : public Occasion {
public:
    static void Describe(Schema<InteractableSwitch>& schema) {
        schema.Required("interactable", &InteractableSwitch::interactable);
    }

private:
    void React() override { interactable->SetEnabled(Enabled); }

    Ref<IInteractable> interactable;
};

// Empty on purpose: each gives one combination a type of its own to register, and inherits schema
// and behaviour from the template.
class ActiveObjectOnOpen final : public ObjectActivation<OnDoorOpen> {};
class ActiveObjectOnClose final : public ObjectActivation<OnDoorClose> {};
class EnableInteractableOnOpen final : public InteractableSwitch<OnDoorOpen, true> {};
class DisableInteractableOnClose final : public InteractableSwitch<OnDoorClose, false> {};

class InactiveObjectOnOpen final : public OnDoorOpen {
public:
    static void Describe(Schema<InactiveObjectOnOpen>& schema) {
        schema.Required("objectToInactive", &InactiveObjectOnOpen::objectToInactive);
    }

private:
    void React() override { objectToInactive->SetActive(false); }

    Ref<SceneObject> objectToInactive;
};

class DisableObstacleOnOpen final : public OnDoorOpen {
public:
    static void Describe(Schema<DisableObstacleOnOpen>& schema) {
        schema.Required("obstacle", &DisableObstacleOnOpen::obstacle);
    }

private:
    // Switches off the obstacle component alone, not the object that carries it.
    void React() override { obstacle->SetComponentEnabled(false); }

    Ref<NavObstacle> obstacle;
};

class EnableObstacleOnClose final : public OnDoorClose {
public:
    static void Describe(Schema<EnableObstacleOnClose>& schema) {
        schema.Required("obstacle", &EnableObstacleOnClose::obstacle)
            .Field("setCarveState", &EnableObstacleOnClose::setCarveState);
    }

private:
    void React() override {
        obstacle->SetComponentEnabled(true);
        // Applied at every closing, after the obstacle is enabled. With `setCarveState` false, the
        // closed door's obstacle is enabled but does not carve.
        obstacle->SetCarving(setCarveState);
    }

    Ref<NavObstacle> obstacle;
    bool setCarveState = true;
};

}  // namespace

void RegisterDoorReactions(TypeRegistry& types) {
    types.Add<ActiveObjectOnOpen, ActiveObjectOnClose, EnableInteractableOnOpen, DisableInteractableOnClose,
              InactiveObjectOnOpen, DisableObstacleOnOpen, EnableObstacleOnClose>();
}

}  // namespace vorn
