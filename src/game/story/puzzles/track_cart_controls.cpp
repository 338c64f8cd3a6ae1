/*
 * Moves a cart by named events and brakes it with trigger volumes. One component waits for an
 * event, plays the cart's sound and speeds the cart up. The other slows down a cart that enters
 * its volume, achieves an event of its own and activates the next stopper. Neither calls the
 * other: both use the checkable events provider, one to listen and one to achieve. Their common
 * base holds the cart's transform, changes speed over time and stops the sound.
 */
#include "engine/animation/track_cart.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/services/interfaces/audio.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

constexpr float kCruisingSpeed = 5;
constexpr float kSpeedChangeSeconds = 1.5f;

class TrackCartControl : public Component {
public:
    static void Describe(Schema<TrackCartControl>& schema) {
        schema.Required("trackCartTransform", &TrackCartControl::trackCartTransform)
            .Inject(&TrackCartControl::checkableEventsProvider, &TrackCartControl::audioProvider,
                    &TrackCartControl::tweens);
    }

protected:
    // The speed changes gradually from what the cart has now, so one at rest climbs to 5 over 1.5
    // seconds. The task ends with the tween, and only a caller that awaits it is held up.
    Task<> ChangeSpeed(TrackCart& cart, float speed) {
        return DOAsync(tweens->Animate(cart, &TrackCart::Speed, &TrackCart::SetSpeed, speed, kSpeedChangeSeconds), {});
    }

    /// Also called while the application closes, when the cart or the sound service may be gone.
    void SilenceCart() {
        if (audioProvider && trackCartTransform) audioProvider->StopAll3DSoundOfTransform(trackCartTransform);
    }

    Ref<Transform> trackCartTransform;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IAudioProvider> audioProvider;

private:
    Ref<Tweens> tweens;
};

/// Sends the cart off at each of two events, which must take turns.
class InitTrackCartOnAchieveCheckableEvent final : public TrackCartControl {
public:
    using Self = InitTrackCartOnAchieveCheckableEvent;

    static void Describe(Schema<Self>& schema) {
        schema.Base<TrackCartControl>()
            .Required("eventToComeName", &Self::eventToComeName)
            .Field("eventToGoAwayName", &Self::eventToGoAwayName)
            .Required("trackCart", &Self::trackCart)
            .Field("trackCartSoundName", &Self::trackCartSoundName);
    }

private:
    void OnStart() override { ListenFor(eventToComeName, &Self::EventToComeOnAchieve); }
    void OnDisabled() override { SilenceCart(); }

    void EventToComeOnAchieve() {
        ListenFor(eventToGoAwayName, &Self::EventToGoAwayOnAchieve);
        EventCheckableOnAchieve();
    }

    void EventToGoAwayOnAchieve() {
        ListenFor(eventToComeName, &Self::EventToComeOnAchieve);
        EventCheckableOnAchieve();
    }

    void EventCheckableOnAchieve() {
        audioProvider->Play3DSoundFollowingTransform(trackCartSoundName, trackCartTransform);
        ChangeSpeed(*trackCart, kCruisingSpeed);
    }

    // Both events share one connection, so waiting for one drops the other. An event achieved out
    // of turn is not heard: the same name twice in a row starts the cart once.
    void ListenFor(const std::string& eventName, void (Self::*handler)()) {
        nextEvent.Disconnect();
        nextEvent = checkableEventsProvider->OnAchieve(eventName).Connect(this, handler);
    }

    std::string eventToComeName;
    std::string eventToGoAwayName;
    Ref<TrackCart> trackCart;
    std::string trackCartSoundName;
    Connection nextEvent;
};

/// Brakes the cart that enters its volume, and then hands over to the next stopper.
class StopTrackCartOnTriggerEnter final : public TrackCartControl, public ITriggerListener {
public:
    static void Describe(Schema<StopTrackCartOnTriggerEnter>& schema) {
        schema.Base<TrackCartControl>()
            .Required("eventToAchieveOnStop", &StopTrackCartOnTriggerEnter::eventToAchieveOnStop)
            .Field("nextStopper", &StopTrackCartOnTriggerEnter::nextStopper);
    }

    void OnOverlapBegan(Collider& other) override {
        if (const auto cart = other.Find<TrackCart>()) Brake(cart);
    }

private:
    // The cart is taken by value because the coroutine goes on after `OnOverlapBegan` has returned
    // and its local is gone.
    Task<> Brake(Ref<TrackCart> cart) {
        co_await ChangeSpeed(*cart, 0);
        // Reached only when the braking task has ended, so listeners are told after the slowdown
        // and not at its start.
        checkableEventsProvider->Achieve(eventToAchieveOnStop);
        SilenceCart();
        // This stopper goes off before the next one comes on, which keeps the two from being
        // active together.
        GetObject().SetActive(false);
        if (nextStopper) nextStopper->GetObject().SetActive(true);
    }

    std::string eventToAchieveOnStop;
    Ref<StopTrackCartOnTriggerEnter> nextStopper;
};

}  // namespace

void RegisterTrackCartControls(TypeRegistry& types) {
    types.Add<InitTrackCartOnAchieveCheckableEvent, StopTrackCartOnTriggerEnter>();
}

}  // namespace vorn
