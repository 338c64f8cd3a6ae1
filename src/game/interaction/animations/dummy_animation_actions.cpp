/*
 * Lets an animation clip make delayed changes to the level and take them back. The clip's start
 * and end events arrive at `DummyAnimationEvents`, which first tells its own listeners and then
 * calls the actions on the same scene object. The force and move actions check their flag, wait
 * out the delay of the base class, change their target and then play a sound there. Both remember
 * where the target was at creation, and their end action returns it to that place.
 */
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/interaction_families.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// Something that a scripted animation does to the level, and undoes again.
class IDummyAnimationAction : public virtual Tracked {
public:
    virtual Task<> DOStartAction() = 0;
    virtual Task<> DOEndAction() = 0;
    virtual void PlayStartSound(const Ref<Transform>& source) = 0;
    virtual void PlayEndSound(const Ref<Transform>& source) = 0;
};

/// Passes a clip's two events on to the actions beside it.
class DummyAnimationEvents final : public Component {
public:
    static void Describe(Schema<DummyAnimationEvents>& schema) {
        schema.Method("StartActionEvent", &DummyAnimationEvents::StartActionEvent)
            .Method("EndActionEvent", &DummyAnimationEvents::EndActionEvent);
    }

    void StartActionEvent() {
        OnStartAction.Raise();
        // The returned tasks are not awaited, so the actions run side by side: a delay of 2 s in
        // one does not hold back another with no delay.
        GetObject().ForEach<IDummyAnimationAction>([](IDummyAnimationAction& action) { action.DOStartAction(); });
    }

    void EndActionEvent() {
        OnEndAction.Raise();
        GetObject().ForEach<IDummyAnimationAction>([](IDummyAnimationAction& action) { action.DOEndAction(); });
    }

    Event<> OnStartAction;
    Event<> OnEndAction;
};

/// By itself it only waits out its delays.
class DummyAnimationAction : public Component, public IDummyAnimationAction {
public:
    static void Describe(Schema<DummyAnimationAction>& schema) {
        schema.Field("startActionDelay", &DummyAnimationAction::startActionDelay)
            .Field("endActionDelay", &DummyAnimationAction::endActionDelay)
            .Field("startAction", &DummyAnimationAction::startAction)
            .Field("endAction", &DummyAnimationAction::endAction)
            .Field("startActionSoundName", &DummyAnimationAction::startActionSoundName)
            .Field("endActionSoundName", &DummyAnimationAction::endActionSoundName)
            .Inject(&DummyAnimationAction::audioProvider, &DummyAnimationAction::timeAdapter);
    }

    // The flags are not read here. Derived actions test `startAction` or `endAction` themselves
    // and then await this method just for its delay.
    Task<> DOStartAction() override { return timeAdapter->Delay(Seconds{startActionDelay}); }
    Task<> DOEndAction() override { return timeAdapter->Delay(Seconds{endActionDelay}); }

    void PlayStartSound(const Ref<Transform>& source) override {
        // A null source means no sound, not an error.
        if (source) audioProvider->Play3DSoundAtTransform(startActionSoundName, source);
    }

    void PlayEndSound(const Ref<Transform>& source) override {
        if (source) audioProvider->Play3DSoundAtTransform(endActionSoundName, source);
    }

protected:
    // Both are off by default, so a derived action leaves out its start or end step until the
    // level data switches it on.
    bool startAction = false;
    bool endAction = false;

private:
    float startActionDelay = 0;
    float endActionDelay = 0;
    std::string startActionSoundName;
    std::string endActionSoundName;
    Ref<IAudioProvider> audioProvider;
    Ref<ITimeAdapter> timeAdapter;
};

/// Knocks a body away, and puts it back.
class DummyAnimationApplyForceAction final : public DummyAnimationAction {
public:
    static void Describe(Schema<DummyAnimationApplyForceAction>& schema) {
        schema.Base<DummyAnimationAction>()
            .Required("bodyToApplyForce", &DummyAnimationApplyForceAction::bodyToApplyForce)
            .Field("applyForce", &DummyAnimationApplyForceAction::applyForce);
    }

    Task<> DOStartAction() override {
        // Tested before the delay, so an action that is switched off finishes at once.
        if (!startAction) co_return;
        co_await DummyAnimationAction::DOStartAction();
        // A kinematic body does not respond to forces, so it has to become dynamic before the
        // impulse is given.
        bodyToApplyForce->SetKinematic(false);
        bodyToApplyForce->AddForce(applyForce, ForceMode::Impulse);
        PlayStartSound(bodyToApplyForce->GetTransform());
    }

    Task<> DOEndAction() override {
        if (!endAction) co_return;
        co_await DummyAnimationAction::DOEndAction();
        // Physics must let go of the body before the pose is set; a body still dynamic could be
        // carried off again by the speed it has left.
        bodyToApplyForce->SetKinematic(true);
        bodyToApplyForce->GetTransform().SetPose(startPos, FromEuler(startEuler));
        PlayEndSound(bodyToApplyForce->GetTransform());
    }

private:
    void OnCreated() override {
        // Taken once at creation and not at each start, so however far the body is knocked, and
        // however often, it returns to the same pose.
        startPos = bodyToApplyForce->GetTransform().Position();
        startEuler = bodyToApplyForce->GetTransform().Euler();
    }

    Ref<RigidBody> bodyToApplyForce;
    Vec3 applyForce;
    Vec3 startPos;
    Vec3 startEuler;
};

/// Slides an object by an offset in the world, and puts it back.
class DummyAnimationMoveAction final : public DummyAnimationAction {
public:
    static void Describe(Schema<DummyAnimationMoveAction>& schema) {
        schema.Base<DummyAnimationAction>()
            .Required("bodyToApplyMovement", &DummyAnimationMoveAction::bodyToApplyMovement)
            .Field("applyMovement", &DummyAnimationMoveAction::applyMovement)
            .Field("movementDuration", &DummyAnimationMoveAction::movementDuration)
            .Inject(&DummyAnimationMoveAction::tweens);
    }

    Task<> DOStartAction() override {
        if (!startAction) co_return;
        co_await DummyAnimationAction::DOStartAction();
        // The target counts from the present position, not from `startPos`: an object at height 1
        // with an offset of 2 goes to 3, and a second start without an end between them would take
        // it on to 5. The slide is not awaited, so the sound begins together with it.
        tweens->MoveTo(*bodyToApplyMovement, bodyToApplyMovement->Position() + applyMovement, movementDuration);
        PlayStartSound(bodyToApplyMovement);
    }

    Task<> DOEndAction() override {
        // Comes before the flag test, so the end event stops a slide even when `endAction` is off,
        // and the object then stays where it was stopped. With `endAction` on, a slide left
        // running would pull the object away again after it was put back.
        tweens->KillAll(*bodyToApplyMovement);
        if (!endAction) co_return;
        co_await DummyAnimationAction::DOEndAction();
        // The way back is a jump without a tween. Only the position is restored, since the slide
        // changes nothing else.
        bodyToApplyMovement->SetPosition(startPos);
        PlayEndSound(bodyToApplyMovement);
    }

private:
    void OnCreated() override { startPos = bodyToApplyMovement->Position(); }

    Ref<Transform> bodyToApplyMovement;
    Vec3 applyMovement;
    float movementDuration = 0;
    Ref<Tweens> tweens;
    Vec3 startPos;
};

}  // namespace

void RegisterDummyAnimationActions(TypeRegistry& types) {
    types.Add<DummyAnimationEvents, DummyAnimationAction, DummyAnimationApplyForceAction, DummyAnimationMoveAction>();
}

}  // namespace vorn
