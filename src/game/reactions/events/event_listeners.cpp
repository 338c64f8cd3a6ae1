/*
 * Turns named events into changes in the scene: switching objects, colliders and interactables,
 * using or consuming a component, or showing the in-app review. The single-event classes leave the
 * subscription at start to `AchieveListener` or `AchieveOrFailListener` and supply just the
 * handlers. A target comes either from a described field or, where `OnLoaded` asks for a sibling,
 * from a component that the handler looks up at the moment of the event. The last two components
 * subscribe to several events themselves and can achieve or fail further events, so one event may
 * set off a chain.
 */
#include "engine/physics/collider.h"
#include "game/interaction/doors/interactable_double_door_basic.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/items/fillable_item.h"
#include "game/reactions/events/event_listener.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"
#include "game/services/interfaces/analytics.h"

namespace vorn {

namespace {

// Leaves its object on once the event is achieved: it does not listen for failures, so a later
// failure changes nothing here.
class ActiveObjectOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ActiveObjectOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("objectToActive", &ActiveObjectOnAchieveCheckableEvent::objectToActive);
    }

private:
    void EventCheckableOnAchieve() override { objectToActive->SetActive(true); }

    Ref<SceneObject> objectToActive;
};

// Works one way as well. To have the object follow the event in both directions,
// `SwitchGameObjectOnAchieveOrFailCheckableEvent` is the one to use.
class DeactivateObjectOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<DeactivateObjectOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("objectToDeactivate",
                                                &DeactivateObjectOnAchieveCheckableEvent::objectToDeactivate);
    }

private:
    void EventCheckableOnAchieve() override { objectToDeactivate->SetActive(false); }

    Ref<SceneObject> objectToDeactivate;
};

// Swaps two objects on achievement. The result is fixed, not a toggle, so a repeated achievement
// asks for the same two states again.
class SwitchBetweenObjectsOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<SwitchBetweenObjectsOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>()
            .Required("objectToActive", &SwitchBetweenObjectsOnAchieveCheckableEvent::objectToActive)
            .Required("objectToUnactive", &SwitchBetweenObjectsOnAchieveCheckableEvent::objectToUnactive);
    }

private:
    void EventCheckableOnAchieve() override {
        // The new object comes on before the old one goes off, so there is no moment between the
        // two calls in which this handler has left both off.
        objectToActive->SetActive(true);
        objectToUnactive->SetActive(false);
    }

    Ref<SceneObject> objectToActive;
    Ref<SceneObject> objectToUnactive;
};

// Makes its object follow the event, on when achieved and off when failed, or flips it at either
// outcome.
class SwitchGameObjectOnAchieveOrFailCheckableEvent final : public AchieveOrFailListener {
public:
    static void Describe(Schema<SwitchGameObjectOnAchieveOrFailCheckableEvent>& schema) {
        // The fields come from `AchieveListener`, because `AchieveOrFailListener` adds none of its
        // own.
        schema.Base<AchieveListener>()
            .Required("objectToSwitchActiveState",
                      &SwitchGameObjectOnAchieveOrFailCheckableEvent::objectToSwitchActiveState)
            .Field("alwaysSwitchActiveState", &SwitchGameObjectOnAchieveOrFailCheckableEvent::alwaysSwitchActiveState);
    }

private:
    void EventCheckableOnAchieve() override {
        LogAchieved();
        Switch(true);
    }

    void EventCheckableOnFail() override {
        Log().Info("Event checkable {} failed!", eventToCheckName);
        Switch(false);
    }

    // With the flag off, the outcome is the new state, so two achievements in a row leave the
    // object on. With the flag on, the outcome is ignored and the current state is inverted: an
    // object that starts on goes off at the first achievement and on again at the second, or at a
    // failure.
    void Switch(bool achieved) const {
        objectToSwitchActiveState->SetActive(alwaysSwitchActiveState ? !objectToSwitchActiveState->IsSelfActive()
                                                                     : achieved);
    }

    Ref<SceneObject> objectToSwitchActiveState;
    bool alwaysSwitchActiveState = false;
};

// Switches off just the collider component and leaves the object that carries it active.
class DisableColliderOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<DisableColliderOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("colliderToDisable",
                                                &DisableColliderOnAchieveCheckableEvent::colliderToDisable);
    }

private:
    void EventCheckableOnAchieve() override { colliderToDisable->SetComponentEnabled(false); }

    Ref<Collider> colliderToDisable;
};

class DisableInteractableOnAchieveCheckableEvent final : public AchieveListener {
    // Asks for the interactable while the level loads. The handler relies on this, since it
    // dereferences the result of `Find` without a check.
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IInteractable>(*this, reader, fields); }
    void EventCheckableOnAchieve() override { Find<IInteractable>()->SetEnabled(false); }
};

// Here an achievement enables the interactable, whereas in
// `DisableInteractableOnAchieveCheckableEvent` it disables it. The target is a field, so it may
// sit on another object.
class EnableOrDisableInteractableOnAchieveOrFailCheckableEvent final : public AchieveOrFailListener {
public:
    static void Describe(Schema<EnableOrDisableInteractableOnAchieveOrFailCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required(
            "interactable", &EnableOrDisableInteractableOnAchieveOrFailCheckableEvent::interactable);
    }

private:
    void EventCheckableOnAchieve() override { interactable->SetEnabled(true); }
    void EventCheckableOnFail() override { interactable->SetEnabled(false); }

    Ref<IInteractable> interactable;
};

// Sets off the interaction of its own object as if it had been used, but with an empty argument,
// so what runs there must cope with a use that carries no details.
class InteractOnAchieveCheckableEvent final : public AchieveListener {
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IInteractable>(*this, reader, fields); }

    void EventCheckableOnAchieve() override {
        LogAchieved();
        Find<IInteractable>()->Interact({});
    }
};

// Ends the selection of its own object when the event is achieved.
class UnSelectOnAchieveCheckableEvent final : public AchieveListener {
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<ISelectable>(*this, reader, fields); }

    void EventCheckableOnAchieve() override {
        LogAchieved();
        Find<ISelectable>()->Unselect();
    }
};

// Uses up the item on its own object. The handler runs at every achievement and keeps no record of
// an earlier one.
class ConsumeOnAchieveCheckableEvent final : public AchieveListener {
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IConsumable>(*this, reader, fields); }

    void EventCheckableOnAchieve() override {
        LogAchieved();
        Find<IConsumable>()->Consume(true);
    }
};

// Sets the automatic opening and closing of a double door to a fixed value, which is off unless
// the level data says otherwise.
class SetCloseAutomaticOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<SetCloseAutomaticOnAchieveCheckableEvent>& schema) {
        // This class does not call `Base`, because its data names the event `checkableEventName`
        // and not `eventToCheckName`. The name still lands in the inherited member, and the
        // provider has to be injected here for the inherited `OnStart` to work.
        schema.Required("checkableEventName", &SetCloseAutomaticOnAchieveCheckableEvent::eventToCheckName)
            .Required("doubleDoorBasic", &SetCloseAutomaticOnAchieveCheckableEvent::doubleDoorBasic)
            .Field("setTo", &SetCloseAutomaticOnAchieveCheckableEvent::setTo)
            .Inject(&SetCloseAutomaticOnAchieveCheckableEvent::checkableEventsProvider);
    }

private:
    void EventCheckableOnAchieve() override { doubleDoorBasic->SetOpenAndCloseAutomatic(setTo); }

    Ref<InteractableDoubleDoorBasic> doubleDoorBasic;
    bool setTo = false;
};

// Asks for the in-app review at each achievement. It has no limit of its own on how often that
// happens.
class ShowInAppReviewOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ShowInAppReviewOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Inject(&ShowInAppReviewOnAchieveCheckableEvent::inAppReviewManager);
    }

private:
    void EventCheckableOnAchieve() override { inAppReviewManager->Show(); }

    Ref<IInAppReviewManager> inAppReviewManager;
};

/// Uses its object when as many achievements have come as it lists events. It counts calls, not distinct events: a
/// repeated achievement counts again, and every failure counts down, below zero too.
class InteractOnAchieveMultipleCheckableEvents final : public Component {
public:
    static void Describe(Schema<InteractOnAchieveMultipleCheckableEvents>& schema) {
        schema.Required("eventsToCheckName", &InteractOnAchieveMultipleCheckableEvents::eventsToCheckName)
            .Field("interactForEachAchievedEvent",
                   &InteractOnAchieveMultipleCheckableEvents::interactForEachAchievedEvent)
            .Field("achieveEventNameOnAchievedAllEvents",
                   &InteractOnAchieveMultipleCheckableEvents::achieveEventNameOnAchievedAllEvents)
            .Inject(&InteractOnAchieveMultipleCheckableEvents::checkableEventsProvider);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IInteractable>(*this, reader, fields); }

    // Both outcomes of each listed event lead to the same two handlers, which take no argument.
    // They cannot tell which event called, so a single counter is all the state there is.
    void OnStart() override {
        for (const std::string& name : eventsToCheckName) {
            checkableEventsProvider->OnAchieve(name).Add(
                this, &InteractOnAchieveMultipleCheckableEvents::EventCheckableOnAchieve);
            checkableEventsProvider->OnFail(name).Add(this,
                                                      &InteractOnAchieveMultipleCheckableEvents::EventCheckableOnFail);
        }
    }

    void EventCheckableOnAchieve() {
        // Only the step that lands exactly on the list's size completes it. With three events, the
        // third achievement completes and a fourth takes the count to 4 and does not. A failure
        // from 3 to 2 followed by an achievement completes it again. `std::ssize` keeps the
        // comparison signed, as the count can be negative.
        const bool complete = ++count == std::ssize(eventsToCheckName);
        if (complete && !achieveEventNameOnAchievedAllEvents.empty()) {
            // The combined event is achieved before the object is used. The count is already
            // raised by then, so a handler that is called back from here sees the new value.
            checkableEventsProvider->Achieve(achieveEventNameOnAchievedAllEvents);
        }
        // One achievement causes at most one use, even when it completes the list and the
        // per-event flag is set as well.
        if (complete || interactForEachAchievedEvent) Find<IInteractable>()->Interact({});
    }

    void EventCheckableOnFail() { --count; }

    std::vector<std::string> eventsToCheckName;
    bool interactForEachAchievedEvent = false;
    // May stay empty, in which case completing the list only uses the object.
    std::string achieveEventNameOnAchievedAllEvents;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    int count = 0;
};

/// Keeps at most one of its events achieved: achieving one fails all the others.
class FillOrUnFillOnAchieveOrFailMultipleCheckableEvents final : public Component {
public:
    static void Describe(Schema<FillOrUnFillOnAchieveOrFailMultipleCheckableEvents>& schema) {
        schema.Required("fillableItems", &FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::fillableItems)
            .Inject(&FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::checkableEventsProvider);
    }

private:
    // Wires each item both ways: its event's outcomes fill or empty it, and its own fill signal
    // leads back to `OnAchieveFillItem`, which fails the other events.
    void OnStart() override {
        for (FillableItem& item : fillableItems) {
            const auto event = checkableEventsProvider->GetCheckableEvent(item.fillUnfillEventName);
            // The handlers hold a reference to the element inside `fillableItems`. The vector must
            // therefore not grow, shrink or be reordered after this point, or they would refer to
            // the wrong item or to freed memory.
            event->OnAchieve.Connect(this, [this, &item] { item.OnFill(Log()); }).Keep();
            event->OnFail.Connect(this, [this, &item] { item.OnUnFill(Log()); }).Keep();
            item.OnFillItem.Add(this, &FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::OnAchieveFillItem);
        }
    }

    // With items for events A, B and C, filling B skips B and fails A and C, whose failure
    // handlers then empty those items. Items that share the filled event's name are skipped too,
    // as the comparison is by name and not by item.
    void OnAchieveFillItem(const std::string& eventName) {
        for (const FillableItem& item : fillableItems) {
            if (item.fillUnfillEventName == eventName) continue;
            Log().Info("Fail event {}", item.fillUnfillEventName);
            checkableEventsProvider->Fail(item.fillUnfillEventName);
        }
    }

    std::vector<FillableItem> fillableItems;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace

// The classes above are local to this source file, so this list is how the rest of the program
// gets to them. A new listener has to be added here.
void RegisterEventListeners(TypeRegistry& types) {
    types.Add<ActiveObjectOnAchieveCheckableEvent, DeactivateObjectOnAchieveCheckableEvent,
              SwitchBetweenObjectsOnAchieveCheckableEvent, SwitchGameObjectOnAchieveOrFailCheckableEvent,
              DisableColliderOnAchieveCheckableEvent, DisableInteractableOnAchieveCheckableEvent,
              EnableOrDisableInteractableOnAchieveOrFailCheckableEvent, InteractOnAchieveCheckableEvent,
              UnSelectOnAchieveCheckableEvent, ConsumeOnAchieveCheckableEvent, SetCloseAutomaticOnAchieveCheckableEvent,
              ShowInAppReviewOnAchieveCheckableEvent, InteractOnAchieveMultipleCheckableEvents,
              FillOrUnFillOnAchieveOrFailMultipleCheckableEvents>();
}

}  // namespace vorn
