/*
 * Supplies the feedback given when a condition refuses an interaction. Each effect does its work
 * in `ShowConditionFeedback`: some make one change and return a finished task, while others return
 * a task that lasts as long as a flash, a shake, a message or another interaction. Their targets
 * and settings come from the level data through `Describe`, and shared services are injected there
 * as well.
 */
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/message_line.h"
#include "game/interaction/object_motion.h"
#include "game/player/interfaces/player.h"
#include "game/services/audio/noisy_sound.h"

namespace vorn {

namespace {

/// Sits beside a condition, and plays with the others there when that condition refuses an interaction.
class ConditionToInteractEffect : public Component, public IConditionToInteractEffect {};

// Lets a refused attempt count as reaching a named event. The call is passed on and the feedback
// is finished at once.
class ConditionToInteractAchieveEventEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractAchieveEventEffect>& schema) {
        schema.Required("achieveEventName", &ConditionToInteractAchieveEventEffect::achieveEventName)
            .Inject(&ConditionToInteractAchieveEventEffect::checkableEventsProvider);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        checkableEventsProvider->Achieve(achieveEventName, true);
        return {};
    }

private:
    std::string achieveEventName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

// The counterpart of the effect above: the refusal marks its named event as failed instead of
// achieved.
class ConditionToInteractFailEventEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractFailEventEffect>& schema) {
        schema.Required("failEventName", &ConditionToInteractFailEventEffect::failEventName)
            .Inject(&ConditionToInteractFailEventEffect::checkableEventsProvider);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        checkableEventsProvider->Fail(failEventName, true);
        return {};
    }

private:
    std::string failEventName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

// Works one way. Nothing here switches the object off again, so further refusals just set it
// active once more.
class ConditionToInteractActiveObjectEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractActiveObjectEffect>& schema) {
        schema.Required("objectToActive", &ConditionToInteractActiveObjectEffect::objectToActive);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        objectToActive->SetActive(true);
        return {};
    }

private:
    Ref<SceneObject> objectToActive;
};

/// The base of the effects that act on another interactable.
class InteractableEffect : public ConditionToInteractEffect {
public:
    // The derived effects declare no `Describe` of their own and rely on this one, so a field
    // added to either of them needs a description that also includes this base.
    static void Describe(Schema<InteractableEffect>& schema) {
        schema.Required("interactable", &InteractableEffect::interactable);
    }

protected:
    Ref<Interactable> interactable;
};

class ConditionToInteractEnableInteractableEffect final : public InteractableEffect {
public:
    // Only makes the other interactable available; it does not start its interaction.
    Task<> ShowConditionFeedback(CancellationToken) override {
        interactable->SetEnabled(true);
        return {};
    }
};

class ConditionToInteractInteractionEffect final : public InteractableEffect {
public:
    // Returns the other interaction's own task, so this feedback lasts as long as that interaction
    // and the caller's token reaches it.
    Task<> ShowConditionFeedback(CancellationToken token) override { return interactable->Interact(token); }
};

class ConditionToInteractDieEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractDieEffect>& schema) {
        schema.Inject(&ConditionToInteractDieEffect::player);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        // The test keeps a refusal that comes after the player's death from forcing a second one.
        if (player->Alive()) player->ForceDeath();
        return {};
    }

private:
    Ref<IPlayer> player;
};

/// Flashes a lamp. The flash ends in a pause too.
class ConditionToInteractLightEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractLightEffect>& schema) {
        schema.Required("lightObject", &ConditionToInteractLightEffect::lightObject)
            .Required("lightMaterial", &ConditionToInteractLightEffect::lightMaterial)
            .Required("normalMaterial", &ConditionToInteractLightEffect::normalMaterial);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        lightObject->SetMaterial(lightMaterial);
        // The caller's token is not used, so a cancelled feedback still runs on to the line that
        // restores the lamp.
        co_await WaitSeconds(kFlashSeconds, TimeBase::Unscaled);
        // Sets the configured material, not the one found at the start. If a second flash begins
        // 0.1 s after the first, the lamp turns normal at 0.2 s and is set to normal again at 0.3
        // s, so overlapping flashes cannot leave it lit.
        lightObject->SetMaterial(normalMaterial);
    }

private:
    static constexpr double kFlashSeconds = 0.2;

    Ref<Renderer> lightObject;
    AssetRef<Material> lightMaterial;
    AssetRef<Material> normalMaterial;
};

// Adds no settings of its own: the description and the movement both come from `ObjectMotion`, and
// the returned task is that of the motion.
class ConditionToInteractMoveEffect final : public ConditionToInteractEffect, public ObjectMotion {
public:
    using ObjectMotion::Describe;

    Task<> ShowConditionFeedback(CancellationToken) override { return MoveObject(*this); }
};

class ConditionToInteractParticleSystemEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractParticleSystemEffect>& schema) {
        schema.Field("ps", &ConditionToInteractParticleSystemEffect::ps);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        // The emitter is an optional field, unlike the targets of most effects here, so without
        // one the refusal simply shows nothing.
        if (!ps) return {};
        // Activated before playing, so that an emitter kept inactive in the level until now can be
        // seen.
        ps->GetObject().SetActive(true);
        ps->Play();
        return {};
    }

private:
    Ref<ParticleEmitter> ps;
};

class ConditionToInteractShakeEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractShakeEffect>& schema) {
        schema.Required("transformToShake", &ConditionToInteractShakeEffect::transformToShake)
            .Field("shakeStrengh", &ConditionToInteractShakeEffect::shakeStrengh);
    }

    Task<> ShowConditionFeedback(CancellationToken token) override {
        const Shake shake{.strength = shakeStrengh, .vibrato = kVibrations, .randomness = 0};
        // The task follows the tween for its half second, and the token is handed on so that the
        // shake can be cancelled with the feedback.
        return DOAsync(GetWorld().Get<Tweens>().ShakePosition(*transformToShake, shake, kShakeSeconds), token);
    }

private:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr int kVibrations = 10;

    Ref<Transform> transformToShake;
    Vec3 shakeStrengh;
};

class ConditionToInteractSoundEffect final : public ConditionToInteractEffect, public NoisySound {
public:
    /// Unlike most noisy sounds, this one must name what it plays.
    static void Describe(Schema<ConditionToInteractSoundEffect>& schema) {
        // Lists the members of `NoisySound` one by one instead of using its description, because
        // the name is required here. A setting added to `NoisySound` has to be repeated here to
        // reach this effect.
        schema.Required("audioName", &NoisySound::audioName)
            .Field("noiseIntensity", &NoisySound::noiseIntensity)
            .Inject(&NoisySound::audioProvider, &NoisySound::noiseManager);
    }

    Task<> ShowConditionFeedback(CancellationToken) override {
        // Plays at this component's own place and does not wait for the sound to end.
        PlayAt(GetTransform());
        return {};
    }
};

class ConditionToInteractTextEffect final : public ConditionToInteractEffect {
public:
    static void Describe(Schema<ConditionToInteractTextEffect>& schema) {
        schema.Required("responseText", &ConditionToInteractTextEffect::responseText)
            .Field("doOnce", &ConditionToInteractTextEffect::doOnce);
    }

    Task<> ShowConditionFeedback(CancellationToken token) override {
        // `exchange` returns the old `done` and stores `doOnce` in it. With `doOnce` on, the first
        // refusal gets false and shows the text, and the second gets true and shows nothing; with
        // it off, `done` stays false and the text comes every time. The mark is set before the
        // showing, so a message that is cancelled halfway still counts as shown.
        if (std::exchange(done, doOnce)) return {};
        return ShowOnMessageLine(GetWorld(), responseText, token);
    }

private:
    std::string responseText;
    bool doOnce = false;
    // Kept in memory only and not described to the schema, so it is no level setting.
    bool done = false;
};

}  // namespace

void RegisterConditionEffects(TypeRegistry& types) {
    // The two base classes are left out, as they have no feedback of their own. A new effect has
    // to be added to this list to be registered with the others.
    types.Add<ConditionToInteractAchieveEventEffect, ConditionToInteractFailEventEffect,
              ConditionToInteractActiveObjectEffect, ConditionToInteractEnableInteractableEffect,
              ConditionToInteractInteractionEffect, ConditionToInteractDieEffect, ConditionToInteractLightEffect,
              ConditionToInteractMoveEffect, ConditionToInteractParticleSystemEffect, ConditionToInteractShakeEffect,
              ConditionToInteractSoundEffect, ConditionToInteractTextEffect>();
}

}  // namespace vorn
