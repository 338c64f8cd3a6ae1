/*
 * Turns what the player or the physics does to an object into the achievement or failure of one
 * named event. A base from the reaction families supplies the moment, such as a use, a grab or a
 * collision, and `EventRaiser` supplies the event's name and the calls to the provider. Each
 * `Describe` passes its own field names to `DescribeEvent`. Classes with a "just once" field go
 * through the `IfDue` calls or keep a flag of their own, and the others act every time.
 */
#include <utility>

#include "engine/physics/contacts.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/reactions/events/event_raiser.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"

namespace vorn {

namespace {

// Acts on the event's present state and remembers nothing itself: with the flag set, a use does
// nothing while the event is achieved, but achieves it again after it has been failed.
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
        // The flag is raised before the wait, so a second use during the delay is turned away too.
        // With a delay of 2 seconds and uses at 0 and 1 second, the event is achieved once, at 2
        // seconds. Without `justOnce` the exchange is never reached, and the event is achieved at
        // 2 and at 3 seconds.
        if (justOnce && std::exchange(achieved, true)) co_return;
        co_await timeAdapter->Delay(Seconds{delay});
        // Plain `Achieve` is enough, because the check above has already dealt with `justOnce`.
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

// Achieves its event when the object is selected and leaves it achieved when the selection ends.
class AchieveCheckableEventOnSelect final : public OnSelect, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnSelect>& schema) {
        DescribeEvent(schema, "eventToAchieveOnSelectName", "achieveEventJustOnce");
    }

    // There is nothing to wait for, so this is an ordinary function that returns an empty task,
    // not a coroutine.
    Task<> DoOnSelect(CancellationToken) override {
        AchieveIfDue();
        return {};
    }

    Task<> DoOnUnselect(CancellationToken) override { return {}; }
};

// The data has no "just once" field here, so `Fail` is called at every grab, even if the event has
// failed already.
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
    // An item can leave the hand by being used up as well as by being dropped. Without this
    // handler the event would stay achieved after the item was consumed.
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

// One object can collide many times in a row. With `justOnce` at its default of true, further
// contacts leave an achieved event alone. The collision's details are ignored, so whatever the
// base reports as a collision counts.
class AchieveCheckableEventOnCollision final : public OnCollision, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnCollision>& schema) {
        DescribeEvent(schema, "eventToAchieveOnCollisionName", "achieveEventJustOnce");
    }

    void DoOnCollision(const Collision&) override { AchieveIfDue(); }
};

}  // namespace

// These classes are local to this source file, and a new one can be used in level data only after
// it is listed here.
void RegisterEventRaisers(TypeRegistry& types) {
    types.Add<AchieveCheckableEventOnInteract, AchieveCheckableEventWithDelayOnInteract, FailCheckableEventOnInteract,
              AchieveCheckableEventOnSelect, FailCheckableEventOnGrab, CheckableEventOnGrabDrop,
              FailCheckableEventOnDrop, AchieveEventOnConsume, FailCheckableEventOnConsume,
              AchieveCheckableEventOnCollision>();
}

}  // namespace vorn
