/*
 * Small scene scripts that give figures, effects and props some movement or variety. They share no
 * state: each is set up through its described fields, if it has any, and acts on its own when the
 * engine starts it, enables it or gives it a frame. The difference between start and enabling
 * matters here, since work done on enabling is repeated whenever the object is switched off and on
 * again.
 */
#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/core/scripts/scene_scripts.h"

namespace vorn {
namespace {

/// Both are fractions of the state's length.
constexpr float kRandomStartFade = 0.1f;
// For a state of 5 seconds, 0.1 gives a fade of half a second and 0.2 a fade of one second.
constexpr float kRandomAnimationFade = 0.2f;

// Sets one float parameter of the animator on its object, once. The parameter can be any float
// that the animator knows, not just a time.
class SetAnimatorTimeOnStart final : public Component {
public:
    static void Describe(Schema<SetAnimatorTimeOnStart>& schema) {
        schema.Required("parameterName", &SetAnimatorTimeOnStart::parameterName)
            .Field("parameterValue", &SetAnimatorTimeOnStart::parameterValue);
    }

private:
    void OnStart() override { GetObject().Require<Animator>().SetFloat(parameterName, parameterValue); }

    std::string parameterName;
    float parameterValue = 0;
};

/// Keeps figures that play the same clip out of step.
class RandomizeAnimationTimeOnStart final : public Component {
public:
    static void Describe(Schema<RandomizeAnimationTimeOnStart>& schema) {
        schema.Required("animationName", &RandomizeAnimationTimeOnStart::animationName);
    }

private:
    // Runs at each enabling, so an object that is switched off and on again enters the clip at a
    // newly drawn point.
    void OnEnabled() override {
        GetObject().Require<Animator>().CrossFade(animationName, kRandomStartFade, GetRandom().Value());
    }

    std::string animationName;
};

/// Changes to one of its animations now and then, in a pause too.
class PlayRandomAnimations final : public Component {
public:
    static void Describe(Schema<PlayRandomAnimations>& schema) {
        schema.Field("minAnimDuration", &PlayRandomAnimations::minAnimDuration)
            .Field("maxAnimDuration", &PlayRandomAnimations::maxAnimDuration)
            .Required("animator", &PlayRandomAnimations::animator)
            .Required("animNames", &PlayRandomAnimations::animNames);
    }

private:
    // Each enabling starts a new loop under a new token, and disabling cancels that token, which
    // is what gets the endless loop to stop.
    void OnEnabled() override { Play(loop.Restart()); }
    void OnDisabled() override { loop.Cancel(); }

    Task<> Play(CancellationToken token) {
        // Leaves before the loop, since there would be no index to draw from an empty list.
        if (animNames.empty()) co_return Log().Warning("{} has no animations to choose from", DebugName());
        while (true) {
            // The wait comes first, so with the default bounds the figure keeps its initial
            // animation for 15 to 20 seconds.
            co_await WaitSeconds(GetRandom().Range(minAnimDuration, maxAnimDuration), TimeBase::Wall, token);
            // The draw does not look at the previous one, so the same animation may come up twice
            // running.
            animator->CrossFade(animNames[GetRandom().Index(animNames.size())], kRandomAnimationFade);
            // A wait of 0 does not yield.
            co_await NextFrame(token);
        }
    }

    float minAnimDuration = 15;
    float maxAnimDuration = 20;
    Ref<Animator> animator;
    std::vector<std::string> animNames;
    CancellationSource loop;
};

// Plays its emitter again at each enabling, unlike the next script, which plays one once, at the
// start.
class ParticlesSystemOnEnable final : public Component {
public:
    static void Describe(Schema<ParticlesSystemOnEnable>& schema) {
        schema.Required("ps", &ParticlesSystemOnEnable::ps);
    }

private:
    void OnEnabled() override { ps->Play(); }

    Ref<ParticleEmitter> ps;
};

class PlayParticlesOnEnableObject final : public Component {
    void OnStart() override {
        // The emitter is optional: without one, nothing happens.
        if (const auto emitter = Find<ParticleEmitter>()) emitter->Play();
    }
};

class RotateInAxis final : public Component {
public:
    static void Describe(Schema<RotateInAxis>& schema) {
        schema.Required("Axis", &RotateInAxis::axis).Required("DegreesPerSecond", &RotateInAxis::degreesPerSecond);
    }

private:
    void OnFrame() override {
        // Scaled by the length of the step, so the speed does not depend on the frame rate: 90
        // degrees per second over a step of 0.02 seconds is a turn of 1.8 degrees.
        const Quat turn = AroundAxis(axis, degreesPerSecond * GetClock().Step());
        // With the turn on the right, the axis is taken in the object's own space. Normalizing
        // keeps rounding errors from building up over many frames.
        GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
    }

    /// In the object's own space.
    Vec3 axis;
    float degreesPerSecond = 0;
};

/// Leaves one of its objects active.
class ActiveRandomObjectFromList final : public Component {
public:
    static void Describe(Schema<ActiveRandomObjectFromList>& schema) {
        schema.Required("objects", &ActiveRandomObjectFromList::objects);
    }

private:
    void OnStart() override {
        if (objects.empty()) return Log().Warning("{} has no objects to choose from", DebugName());
        // All are switched off before one is switched on, so it does not matter which were active
        // in the scene, and an object listed twice cannot be switched off after it was chosen.
        for (const auto& object : objects) object->SetActive(false);
        objects[GetRandom().Index(objects.size())]->SetActive(true);
    }

    std::vector<Ref<SceneObject>> objects;
};

}  // namespace

// The scripts sit in an unnamed namespace, so code elsewhere cannot name them, and a new one has
// to be added to this list.
void RegisterAnimationScripts(TypeRegistry& types) {
    types.Add<SetAnimatorTimeOnStart, RandomizeAnimationTimeOnStart, PlayRandomAnimations, ParticlesSystemOnEnable,
              PlayParticlesOnEnableObject, RotateInAxis, ActiveRandomObjectFromList>();
}

}  // namespace vorn
