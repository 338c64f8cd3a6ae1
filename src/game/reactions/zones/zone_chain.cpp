/*
 * Carries the player's passage through a zone down four levels: the head finds the hubs, a hub
 * finds the enter and exit events at and below its object, and a controller finds the consequences
 * on its own object. Links are looked up anew at each passage, not kept. Controllers and
 * consequences are gated by their own conditions in both directions, while the hub gates entering
 * only. The hub's `inside` flag is what lets a later change of conditions act as an entry or an
 * exit.
 */
#include <utility>

#include "game/enemies/ai/interfaces/zones.h"
#include "game/hints/catalogue/puzle_data_asset.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/zones/consecuences.h"
#include "game/services/interfaces/analytics.h"

namespace vorn {

namespace {

// What a hub starts as the player enters and takes back as he leaves. `CanTriggerEnter` gates both
// steps.
class ITriggerEnterEvent : public virtual Tracked {
public:
    virtual bool CanTriggerEnter() const = 0;
    virtual Task<> DoEnter(CancellationToken token) = 0;
    // May come without a `DoEnter` before it: the hub cancels on each exit, even if its own
    // conditions were closed for the whole stay.
    virtual Task<> DoCancel(CancellationToken token) = 0;
};

class ITriggerExitEvent : public virtual Tracked {
public:
    virtual bool CanTriggerExit() const = 0;
    virtual Task<> DoExit(CancellationToken token) = 0;
};

class OnTrigger : public ZoneLink, public virtual IOnTrigger {
public:
    virtual bool Inside() const = 0;
};

/// Runs the step of each link whose gate is open at its turn, without waiting for any.
template <class Link>
Task<> RunOpenLinks(const std::vector<Ref<Link>>& links, bool (Link::*gate)() const,
                    Task<> (Link::*step)(CancellationToken)) {
    for (const Ref<Link>& link : links) {
        // The gate is asked just before the step, so a step that changes a condition can open or
        // close the links after it. With three links and the second gate closed, the first and
        // third run. Each step's task is dropped and its token is a default one, so the caller can
        // neither await nor cancel it.
        if ((*link.*gate)()) (*link.*step)({});
    }
    return {};
}

/// The head of the chain: hands the player's passages to the hubs at and below its object.
class HintTrigger final : public Component, public IHintTrigger, public virtual IZoneTrigger {
public:
    void OnEnterZone() override {
        // A hub gets the call even when its conditions are closed, since it must note that the
        // player is inside.
        for (const Ref<OnTrigger>& hub : GetObject().FindAllInChildren<OnTrigger>()) hub->DoOnTriggerEnter({});
    }

    void OnExitZone() override {
        for (const Ref<OnTrigger>& hub : GetObject().FindAllInChildren<OnTrigger>()) hub->DoOnTriggerExit({});
    }
};

/// The hub: remembers that the player is inside, and enters again or leaves when its conditions change meanwhile.
class OnTriggerEvents final : public OnTrigger {
public:
    bool Inside() const override { return inside; }
    bool CanTriggerEvents() const { return ConditionsHold(); }

    Task<> DoOnTriggerEnter(CancellationToken) override {
        // Set before the conditions are tested. If they are closed now but open while the player
        // is still here, `OnConditionsDirty` finds the flag set and runs the enter events then.
        inside = true;
        return CanTriggerEvents() ? RunEnterEvents(&ITriggerEnterEvent::DoEnter) : Task<>{};
    }

    // Not gated by the hub's own conditions, because `OnConditionsDirty` calls this just when they
    // have closed. A gate here would leave the enter events in force.
    Task<> DoOnTriggerExit(CancellationToken) override {
        inside = false;
        // The enter events are cancelled before the exit events start, so an exit step comes after
        // the cancel step on anything both touch.
        RunEnterEvents(&ITriggerEnterEvent::DoCancel);
        return RunOpenLinks(GetObject().FindAllInChildren<ITriggerExitEvent>(), &ITriggerExitEvent::CanTriggerExit,
                            &ITriggerExitEvent::DoExit);
    }

private:
    void OnStart() override {
        for (const auto& condition : conditions)
            condition->OnConditionsDirtyEvent.Add(this, &OnTriggerEvents::OnConditionsDirty);
    }

    // A change that leaves the conditions met runs the enter events again, so their steps must
    // bear repetition within one stay. A change that closes them counts as leaving: `inside` turns
    // false, and further changes are ignored until the next entry.
    void OnConditionsDirty() {
        if (!Inside()) return;
        if (CanTriggerEvents()) {
            DoOnTriggerEnter({});
        } else {
            Log().Info("Can not trigger events, DO ON Trigger Exit!");
            DoOnTriggerExit({});
        }
    }

    Task<> RunEnterEvents(Task<> (ITriggerEnterEvent::*step)(CancellationToken)) const {
        return RunOpenLinks(GetObject().FindAllInChildren<ITriggerEnterEvent>(), &ITriggerEnterEvent::CanTriggerEnter,
                            step);
    }

    bool inside = false;
};

/// Runs the enter consequences of its own object.
class OnTriggerEnterController final : public ZoneLink, public ITriggerEnterEvent {
public:
    bool CanTriggerEnter() const override { return ConditionsHold(); }
    Task<> DoEnter(CancellationToken) override { return Run(&ITriggerEnterConsecuence::DOConsecuence); }
    Task<> DoCancel(CancellationToken) override { return Run(&ITriggerEnterConsecuence::DOCancel); }

private:
    Task<> Run(Task<> (ITriggerEnterConsecuence::*step)(CancellationToken)) const {
        // Searches this object alone, unlike the hub, so consequences placed on a child need a
        // controller there.
        return RunOpenLinks(GetObject().FindAll<ITriggerEnterConsecuence>(),
                            &ITriggerEnterConsecuence::CanDoConsecuence, step);
    }
};

/// Runs the exit consequences of its own object.
class OnTriggerExitController final : public ZoneLink, public ITriggerExitEvent {
public:
    bool CanTriggerExit() const override { return ConditionsHold(); }

    Task<> DoExit(CancellationToken) override {
        return RunOpenLinks(GetObject().FindAll<ITriggerExitConsecuence>(), &ITriggerExitConsecuence::CanDoConsecuence,
                            &ITriggerExitConsecuence::DOConsecuence);
    }
};

/// Keeps an asset event achieved, with its puzzle, while the player is inside.
class AchieveEventTriggerEnterConsecuence final : public TriggerEnterConsecuence {
public:
    static void Describe(Schema<AchieveEventTriggerEnterConsecuence>& schema) {
        schema.Base<ZoneLink>()
            .Required("puzleAsset", &AchieveEventTriggerEnterConsecuence::puzleAsset)
            .Field("hintPuzleButtonActiveEventName",
                   &AchieveEventTriggerEnterConsecuence::hintPuzleButtonActiveEventName)
            .Inject(&AchieveEventTriggerEnterConsecuence::checkableAssetEventsProvider);
    }

    Task<> DOConsecuence(CancellationToken) override {
        // An empty name turns the consequence off, here and in `DOCancel` alike.
        if (!hintPuzleButtonActiveEventName.empty()) {
            checkableAssetEventsProvider->GetCheckableEvent(hintPuzleButtonActiveEventName)->Achieve(puzleAsset.Get());
        }
        return {};
    }

    Task<> DOCancel(CancellationToken) override {
        if (!hintPuzleButtonActiveEventName.empty()) {
            checkableAssetEventsProvider->GetCheckableEvent(hintPuzleButtonActiveEventName)->Fail();
        }
        return {};
    }

private:
    AssetRef<PuzleDataAsset> puzleAsset;
    std::string hintPuzleButtonActiveEventName;
    Ref<ICheckableAssetEventsProvider> checkableAssetEventsProvider;
};

/// Has no effect: a zone offers its text through a hint button.
class ShowTextOnTriggerEnterConsecuence final : public TriggerEnterConsecuence {
public:
    Task<> DOConsecuence(CancellationToken) override { return {}; }
    Task<> DOCancel(CancellationToken) override { return {}; }
};

class DisableOnTriggerExitConsecuence final : public TriggerExitConsecuence {
public:
    static void Describe(Schema<DisableOnTriggerExitConsecuence>& schema) {
        schema.Base<ZoneLink>().Required("disableObject", &DisableOnTriggerExitConsecuence::disableObject);
    }

    Task<> DOConsecuence(CancellationToken) override {
        // An exit consequence has no cancel step, so nothing in this chain turns the object on
        // again.
        disableObject->SetActive(false);
        return {};
    }

private:
    Ref<SceneObject> disableObject;
};

class SendAnalyticsEventOnTriggerExitConsecuence final : public TriggerExitConsecuence {
public:
    static void Describe(Schema<SendAnalyticsEventOnTriggerExitConsecuence>& schema) {
        schema.Base<ZoneLink>()
            .Field("eventName", &SendAnalyticsEventOnTriggerExitConsecuence::eventName)
            .Field("sendOnce", &SendAnalyticsEventOnTriggerExitConsecuence::sendOnce)
            .Inject(&SendAnalyticsEventOnTriggerExitConsecuence::analytics);
    }

    Task<> DOConsecuence(CancellationToken) override {
        // The order of the tests matters: an empty name returns before `sent` is touched. With
        // `sendOnce`, the first exit finds `sent` false, sets it and sends; the second finds it
        // true and returns. Without `sendOnce`, the flag is still set but each exit sends.
        if (eventName.empty() || (std::exchange(sent, true) && sendOnce)) return {};
        analytics->SimpleEvent(eventName);
        return {};
    }

private:
    std::string eventName;
    bool sendOnce = true;
    Ref<IAnalyticsService> analytics;
    bool sent = false;
};

}  // namespace

// The component types are local to this source, so this function is how other code gets them into
// a registry.
void RegisterZoneChain(TypeRegistry& types) {
    types.Add<HintTrigger, OnTriggerEvents, OnTriggerEnterController, OnTriggerExitController,
              AchieveEventTriggerEnterConsecuence, ShowTextOnTriggerEnterConsecuence, DisableOnTriggerExitConsecuence,
              SendAnalyticsEventOnTriggerExitConsecuence>();
}

}  // namespace vorn
