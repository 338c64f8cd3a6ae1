/*
 * Carries timeline signals into the level. A receiver maps signal assets to named methods on scene
 * objects, turns the marker's value into text and calls those methods with it; its two concrete
 * forms differ only in which value they take from the marker. Targets and method names are checked
 * at loading, so a wrong name shows up before the timeline plays. CutsceneEventsReceiver offers
 * ready-made methods that can be called this way.
 */
#include "engine/scene/component.h"
#include "engine/timeline/signals.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

/// A method that is handed a signal's value: `{target: Door, method: Open}`. The target defaults to the receiver's
/// own object.
struct ParameterizedEvent {
    static void Describe(Schema<ParameterizedEvent>& schema) {
        schema.Field("target", &ParameterizedEvent::target).Required("method", &ParameterizedEvent::method);
    }

    Ref<SceneObject> target;
    std::string method;
};

struct SignalAssetEventPair {
    static void Describe(Schema<SignalAssetEventPair>& schema) {
        schema.Required("signalAsset", &SignalAssetEventPair::signalAsset)
            .Required("events", &SignalAssetEventPair::events);
    }

    AssetRef<Signal> signalAsset;
    std::vector<ParameterizedEvent> events;
};

/// Passes the value of a timeline's signal on to methods. It ignores markers with another kind of value.
class ValueSignalReceiver : public Component, public ISignalListener {
public:
    static void Describe(Schema<ValueSignalReceiver>& schema) {
        schema.Required("signalAssetEventPairs", &ValueSignalReceiver::signalAssetEventPairs);
    }

    bool ListensTo(const Signal& signal) const final {
        // Compares the asset itself, not its name or contents.
        return std::ranges::any_of(signalAssetEventPairs,
                                   [&](const auto& pair) { return pair.signalAsset == &signal; });
    }

    void OnNotify(TimelinePlayer& /*origin*/, const SignalMarker& marker) final {
        const std::optional<std::string> argument = ArgumentOf(marker);
        if (!argument) return;
        // The loop does not stop at the first match: if two pairs name the same signal, the events
        // of both run, in list order.
        for (const SignalAssetEventPair& pair : signalAssetEventPairs) {
            if (pair.signalAsset != marker.signal) continue;
            for (const ParameterizedEvent& event : pair.events) {
                // OnLoaded gave every event a target, so an empty one here means that the object
                // has gone since; the remaining events still run.
                if (event.target) CallMethod(*event.target, event.method, Node::Scalar(*argument));
            }
        }
    }

private:
    /// The marker's value as content would write it.
    virtual std::optional<std::string> ArgumentOf(const SignalMarker& marker) const = 0;

    void OnLoaded(Reader& reader, const Node& fields) final {
        for (SignalAssetEventPair& pair : signalAssetEventPairs) {
            for (ParameterizedEvent& event : pair.events) {
                // The default is filled in before the check below, so that events without a target
                // are checked against the receiver's own object.
                if (!event.target) event.target = GetObject();
                const auto offersMethod = [&](const auto& component) { return HasMethod(*component, event.method); };
                // One component with the method is enough. Otherwise the fault names both sides,
                // such as 'Door' has no method 'Open'.
                if (std::ranges::none_of(event.target->Components(), offersMethod)) {
                    reader.Fault(fields, fmt::format("'{}' has no method '{}'", event.target->Name(), event.method));
                }
            }
        }
    }

    std::vector<SignalAssetEventPair> signalAssetEventPairs;
};

class SignalReceiverWithString final : public ValueSignalReceiver {
    // A marker without text gives no value, and OnNotify then does nothing.
    std::optional<std::string> ArgumentOf(const SignalMarker& marker) const override { return marker.text; }
};

class SignalReceiverWithGameObject final : public ValueSignalReceiver {
    std::optional<std::string> ArgumentOf(const SignalMarker& marker) const override {
        // Two cases count as no value: the marker carries no object at all, or it carries a
        // reference that is empty.
        if (!marker.object || !*marker.object) return std::nullopt;
        // The object travels as its path, because arguments are handed over as text; a method such
        // as ActiveObject takes it as a reference again.
        return (*marker.object)->Path();
    }
};

/// What a timeline can do to the level through its signals and calls.
class CutsceneEventsReceiver final : public Component {
public:
    static void Describe(Schema<CutsceneEventsReceiver>& schema) {
        using Self = CutsceneEventsReceiver;
        schema.Inject(&Self::checkableEventsProvider)
            .Method("ActiveObject", &Self::ActiveObject)
            .Method("AchieveOrFailCheckableEvent", &Self::AchieveOrFailCheckableEvent)
            .Method("FailCheckableEvent", &Self::FailCheckableEvent);
    }

    void ActiveObject(const Ref<SceneObject>& target) { target->SetActive(true); }

    // Toggles: the first signal achieves an event that is not yet achieved, and a second one fails
    // it again.
    void AchieveOrFailCheckableEvent(const std::string& checkableEventName) {
        if (checkableEventsProvider->IsAchieved(checkableEventName)) {
            checkableEventsProvider->Fail(checkableEventName);
        } else {
            checkableEventsProvider->Achieve(checkableEventName);
        }
    }

    // Fails the event whatever its state, so repeated signals do not toggle it.
    void FailCheckableEvent(const std::string& checkableEventName) {
        checkableEventsProvider->Fail(checkableEventName);
    }

private:
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace

// ValueSignalReceiver is left out because it is abstract; only its two concrete forms can be
// created.
void RegisterSignalReceivers(TypeRegistry& types) {
    types.Add<SignalReceiverWithString, SignalReceiverWithGameObject, CutsceneEventsReceiver>();
}

}  // namespace vorn
