/*
 * Drives animators, clips and particle emitters in response to interactions, grabs, drops, hits,
 * traps and checkable events. Small templates hold the shared target and settings, and take the
 * reaction family as their base, so each leaf class only has to say when to act. Hit consequences
 * return a task, which decides whether the sequence of consequences is held up. Some emitters are
 * required by the schema and used unchecked, while optional ones are tested before each use.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particle_emitter.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/traps/on_trappable_enter_trap.h"
#include "game/reactions/events/event_listener.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"

namespace vorn {

namespace {

/// The value of one of an animator's switches.
struct ParameterAnimation {
    static void Describe(Schema<ParameterAnimation>& schema) {
        schema.Field("parameterName", &ParameterAnimation::parameterName)
            .Field("parameterValue", &ParameterAnimation::parameterValue);
    }

    void ApplyTo(Animator& animator) const {
        // An empty name means that nothing is to be set. An object that fills in only its grab
        // data therefore leaves the animator alone on enabling and on dropping.
        if (!parameterName.empty()) animator.SetBool(parameterName, parameterValue);
    }

    std::string parameterName;
    bool parameterValue = false;
};

/// Sets one switch of an animator.
template <class Reaction>
class AnimatorSwitch : public Reaction {
public:
    // The reaction family comes in as a template parameter, so the same three settings serve
    // interactions and drops alike.
    static void Describe(Schema<AnimatorSwitch>& schema) {
        schema.Required("animator", &AnimatorSwitch::animator)
            .Required("parameterName", &AnimatorSwitch::parameterName)
            .Field("parameterValue", &AnimatorSwitch::parameterValue);
    }

protected:
    void SetParameter(bool value) const { animator->SetBool(parameterName, value); }

    bool parameterValue = true;

private:
    Ref<Animator> animator;
    std::string parameterName;
};

/// Sets the switch again whenever it is enabled, since an animator may forget it while it is hidden.
class AnimatorParameterOnInteract final : public AnimatorSwitch<InstantOnInteract> {
    // Writes the remembered value, not the configured one, so that hiding and showing the object
    // does not look like a use.
    void OnEnabled() override { SetParameter(parameterValueController); }
    // Until the first use the remembered value is the opposite of the configured one. With
    // parameterValue true, enabling the object again after the start sets false; after a use it
    // sets true.
    void OnStart() override { parameterValueController = !parameterValue; }

    void React() override {
        SetParameter(parameterValue);
        // Remembered for the next OnEnabled. Without this, an object that was used, hidden and
        // shown again would return to its unused pose.
        parameterValueController = parameterValue;
    }

    bool parameterValueController = false;
};

class AnimatorParameterOnDrop final : public AnimatorSwitch<OnDrop> {
public:
    void DoOnDrop() override { SetParameter(parameterValue); }
};

// Takes the grab family as its base and adds the drop interface, so one component answers both and
// shares one animator.
class AnimatorParameterOnGrabDrop final : public OnGrab, public virtual IOnDrop {
public:
    static void Describe(Schema<AnimatorParameterOnGrabDrop>& schema) {
        schema.Required("animator", &AnimatorParameterOnGrabDrop::animator)
            .Field("onEnableData", &AnimatorParameterOnGrabDrop::onEnableData)
            .Field("onGrabData", &AnimatorParameterOnGrabDrop::onGrabData)
            .Field("onDropData", &AnimatorParameterOnGrabDrop::onDropData);
    }

    void DoOnGrab() override { onGrabData.ApplyTo(*animator); }
    void DoOnDrop() override { onDropData.ApplyTo(*animator); }

private:
    // Runs at each enabling, so it also overwrites what an earlier grab or drop set if the data
    // name the same switch.
    void OnEnabled() override { onEnableData.ApplyTo(*animator); }

    Ref<Animator> animator;
    ParameterAnimation onEnableData;
    ParameterAnimation onGrabData;
    ParameterAnimation onDropData;
};

/// Has no effect: the hand plays the item's own clips.
class PlayAnimationOnGrab final : public OnGrab {
public:
    void DoOnGrab() override {}
};

/// The next consequence of the hit waits for the clip's end.
class AnimationOnHitInteractable final : public Component, public virtual IHitInteractableConsequence {
public:
    static void Describe(Schema<AnimationOnHitInteractable>& schema) {
        schema.Required("animation", &AnimationOnHitInteractable::animation)
            .Inject(&AnimationOnHitInteractable::timeAdapter);
    }

    Task<> OnHitInteractable(CancellationToken token) override {
        animation->Play();
        // The wait is as long as the clip: a clip of 1.5 seconds gives a delay of 1.5 seconds. The
        // token goes to the delay alone; nothing here stops the clip if the wait is cancelled.
        return timeAdapter->Delay(Seconds{animation->Clip().Length()}, token);
    }

private:
    Ref<ClipPlayer> animation;
    Ref<ITimeAdapter> timeAdapter;
};

/// Starts an emitter afresh, even in the middle of a run.
template <class Reaction>
class ParticleBurst : public Reaction {
public:
    static void Describe(Schema<ParticleBurst>& schema) { schema.Required("ps", &ParticleBurst::ps); }

protected:
    void Burst() const {
        // Stopping first is what makes a second burst start over instead of asking a running
        // emitter to play.
        ps->Stop();
        ps->Play();
    }

private:
    Ref<ParticleEmitter> ps;
};

class ParticlesOnHitInteractable final : public ParticleBurst<Component>, public virtual IHitInteractableConsequence {
public:
    Task<> OnHitInteractable(CancellationToken) override {
        Burst();
        // Returns without waiting for the particles, unlike the clip consequence above, so they
        // can overlap with what follows.
        return {};
    }
};

class PlayParticleSystemOnTrappableEnter final : public ParticleBurst<OnTrappableEnterTrap> {
    void TrapTrappable(const Ref<ITrappable>&) override { Burst(); }
};

class PlayParticleSystemOnInteract final : public InstantOnInteract {
    void React() override {
        // Looked up at each use, so an emitter added later is found too. Without one, the
        // interaction does nothing here.
        if (const auto emitter = GetObject().FindInChildren<ParticleEmitter>()) emitter->Play();
    }
};

class EmitParticleSystemOnAchieveOrFailCheckableEvent final : public AchieveOrFailListener {
public:
    static void Describe(Schema<EmitParticleSystemOnAchieveOrFailCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Field("ps", &EmitParticleSystemOnAchieveOrFailCheckableEvent::ps);
    }

private:
    void EventCheckableOnAchieve() override { SetEmitting(true); }
    void EventCheckableOnFail() override { SetEmitting(false); }

    // Shared by both outcomes: achieving turns emission on and failing turns it off. The emitter
    // is optional, so a missing one is passed over.
    void SetEmitting(bool value) const {
        if (ps) ps->SetEmitting(value);
    }

    Ref<ParticleEmitter> ps;
};

/// Plays until the end of the run.
class PlayParticleSystemOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<PlayParticleSystemOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>()
            .Field("ps", &PlayParticleSystemOnAchieveCheckableEvent::ps)
            .Inject(&PlayParticleSystemOnAchieveCheckableEvent::gameRestarter);
    }

private:
    void OnStart() override {
        // This override replaces any inherited OnStart, so the subscription to the event has to be
        // made here explicitly.
        ListenToAchievement();
        gameRestarter->OnEndGame.Add(this, &PlayParticleSystemOnAchieveCheckableEvent::StopParticleSystem);
    }

    void EventCheckableOnAchieve() override {
        if (ps) ps->Play();
    }

    // Also runs if the event was never achieved, in which case it asks an emitter that was not
    // started here to stop.
    void StopParticleSystem() {
        if (ps) ps->Stop();
    }

    Ref<ParticleEmitter> ps;
    Ref<IGameRestarter> gameRestarter;
};

}  // namespace

void RegisterAnimationReactions(TypeRegistry& types) {
    types.Add<AnimatorParameterOnInteract, AnimatorParameterOnDrop, AnimatorParameterOnGrabDrop, PlayAnimationOnGrab,
              AnimationOnHitInteractable, ParticlesOnHitInteractable, PlayParticleSystemOnTrappableEnter,
              PlayParticleSystemOnInteract, EmitParticleSystemOnAchieveOrFailCheckableEvent,
              PlayParticleSystemOnAchieveCheckableEvent>();
}

}  // namespace vorn
