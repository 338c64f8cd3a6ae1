#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/recognition.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/events/event_raiser.h"
#include "game/reactions/events/grabbable_fail_checkable_event_on_interact_with.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/triggers/trigger_reaction.h"

namespace vorn {

namespace {

class AchieveCheckableEventOnInteract final : public InstantOnInteract, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnInteract>& schema) {
        DescribeEvent(schema, "eventToAchieveOnInteractName", "achieveEventJustOnce");
    }

private:
    void React() override { AchieveIfDue(); }
};

/// Its "just once" holds for the whole run, even when the event is failed later.
class AchieveCheckableEventWithDelayOnInteract final : public OnInteract, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventWithDelayOnInteract>& schema) {
        DescribeEvent(schema, "eventToAchieveOnInteractName", "achieveEventJustOnce")
            .Field("delay", &AchieveCheckableEventWithDelayOnInteract::delay)
            .Inject(&AchieveCheckableEventWithDelayOnInteract::timeAdapter);
    }

    Task<> DoOnInteract(CancellationToken) override {
        if (justOnce && std::exchange(achieved, true)) co_return;
        co_await timeAdapter->Delay(Seconds{delay});
        Achieve();
    }

private:
    float delay = 0;
    Ref<ITimeAdapter> timeAdapter;
    bool achieved = false;
};

class FailCheckableEventOnInteract final : public InstantOnInteract, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnInteract>& schema) {
        DescribeEvent(schema, "eventToFailOnInteractName", "failEventJustOnce");
    }

private:
    void React() override { FailIfDue(); }
};

class AchieveCheckableEventOnSelect final : public OnSelect, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnSelect>& schema) {
        DescribeEvent(schema, "eventToAchieveOnSelectName", "achieveEventJustOnce");
    }

    Task<> DoOnSelect(CancellationToken) override {
        AchieveIfDue();
        return {};
    }

    Task<> DoOnUnselect(CancellationToken) override { return {}; }
};

class FailCheckableEventOnGrab final : public OnGrab, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnGrab>& schema) { DescribeEvent(schema, "failEventName"); }

    void DoOnGrab() override { Fail(); }
};

/// Its event is achieved exactly while the item is in the hand.
class CheckableEventOnGrabDrop final : public OnGrab,
                                       public virtual IOnDrop,
                                       public virtual IOnConsume,
                                       public EventRaiser {
public:
    static void Describe(Schema<CheckableEventOnGrabDrop>& schema) {
        DescribeEvent(schema, "eventToAchieveIfObjectOnHand");
    }

    void DoOnGrab() override { Achieve(); }
    void DoOnDrop() override { Fail(); }
    void DoOnConsume() override { Fail(); }
};

class FailCheckableEventOnDrop final : public OnDrop, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnDrop>& schema) { DescribeEvent(schema, "eventToFailOnDropName"); }

    void DoOnDrop() override { Fail(); }
};

class AchieveEventOnConsume final : public OnConsume, public EventRaiser {
public:
    static void Describe(Schema<AchieveEventOnConsume>& schema) { DescribeEvent(schema, "achieveEventName"); }

    void DoOnConsume() override { Achieve(); }
};

class FailCheckableEventOnConsume final : public OnConsume, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnConsume>& schema) { DescribeEvent(schema, "failEventName"); }

    void DoOnConsume() override { Fail(); }
};

class AchieveCheckableEventOnCollision final : public OnCollision, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnCollision>& schema) {
        DescribeEvent(schema, "eventToAchieveOnCollisionName", "achieveEventJustOnce");
    }

    void DoOnCollision(const Collision&) override { AchieveIfDue(); }
};

class AchieveCheckableEventOnPlayerTriggerEnter final : public PlayerTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnPlayerTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToAchieveOnCheatName", "achieveEventJustOnce");
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

class AchieveCheckableEventsOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<AchieveCheckableEventsOnPlayerTriggerEnter>& schema) {
        schema.Required("eventsToAchieveNames", &AchieveCheckableEventsOnPlayerTriggerEnter::eventsToAchieveNames)
            .Inject(&AchieveCheckableEventsOnPlayerTriggerEnter::checkableEventsProvider);
    }

private:
    void OnEntered() override {
        for (const std::string& name : eventsToAchieveNames) checkableEventsProvider->Achieve(name, /*justOnce=*/true);
    }

    std::vector<std::string> eventsToAchieveNames;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class AchieveCheckableEventOnEnemyTriggerEnter final : public EnemyTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnEnemyTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToAchieveName", "achieveOnce");
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

class AchieveCheckableEventOnTagTriggerEnter final : public TagTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnTagTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToAchieveName", "achieveOnce")
            .Required("tagToCheck", &AchieveCheckableEventOnTagTriggerEnter::tag);
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

/// Fails its event only while that is achieved.
class FailCheckableEventOnEnemyTriggerEnter final : public EnemyTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnEnemyTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToFailName");
    }

private:
    void OnEntered() override { FailIfDue(); }
};

/// Achieves its event as any part of the player enters, and fails it as one leaves.
class CheckableEventEnabledOnTriggerStay final : public Component, public virtual ITriggerListener, public EventRaiser {
public:
    static void Describe(Schema<CheckableEventEnabledOnTriggerStay>& schema) {
        DescribeEvent(schema, "eventToAchieveOnTriggerStay");
    }

private:
    void OnOverlapBegan(Collider& other) override {
        if (PlayerOf(other)) Achieve();
    }

    void OnOverlapEnded(Collider& other) override {
        if (PlayerOf(other)) Fail();
    }
};

}  // namespace

void RegisterEventRaisers(TypeRegistry& types) {
    types.Add<AchieveCheckableEventOnInteract, AchieveCheckableEventWithDelayOnInteract, FailCheckableEventOnInteract,
              AchieveCheckableEventOnSelect, FailCheckableEventOnGrab, CheckableEventOnGrabDrop,
              FailCheckableEventOnDrop, AchieveEventOnConsume, FailCheckableEventOnConsume,
              AchieveCheckableEventOnCollision, AchieveCheckableEventOnPlayerTriggerEnter,
              AchieveCheckableEventsOnPlayerTriggerEnter, AchieveCheckableEventOnEnemyTriggerEnter,
              AchieveCheckableEventOnTagTriggerEnter, FailCheckableEventOnEnemyTriggerEnter,
              CheckableEventEnabledOnTriggerStay, GrabbableFailCheckableEventOnInteractWith>();
}

}  // namespace vorn
