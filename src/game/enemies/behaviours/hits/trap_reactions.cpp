/*
 * Gives an enemy its reaction to falling into a trap: a clip, a shock, a throw as a ragdoll, or
 * nothing. Those that keep it down draw the time from a range held in their common base and pass
 * it on to the animator or to the shock reaction. The trap needs to know only ITrappable, and
 * which component sits on the enemy decides the outcome.
 */
#include "engine/physics/rigid_body.h"
#include "game/enemies/ai/death/rag_doll_ability.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/hits/clip_choice.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

/// Keeps a trapped enemy down for a random time.
class TrapReaction : public Component, public ITrappable {
public:
    static void Describe(Schema<TrapReaction>& schema) {
        schema.Field("minTrapTime", &TrapReaction::minTrapTime).Field("maxTrapTime", &TrapReaction::maxTrapTime);
    }

protected:
    // Drawn anew for each fall, so the same enemy may lie for 21 the first time and 34 the next
    // with the default range of 20 to 35.
    float DrawTrapTime() { return GetRandom().Range(minTrapTime, maxTrapTime); }

private:
    float minTrapTime = 20;
    float maxTrapTime = 35;
};

class Trappable final : public TrapReaction {
public:
    static void Describe(Schema<Trappable>& schema) {
        schema.Base<TrapReaction>()
            .Required("fallIntoTrapAnimatorStateName", &Trappable::fallIntoTrapAnimatorStateName)
            .Field("recoverFromTrapClips", &Trappable::recoverFromTrapClips)
            .Field("randomVar", &Trappable::randomVar)
            .Field("soundName", &Trappable::soundName)
            .Inject(&Trappable::audioProvider)
            .Method("PlayFallSound", &Trappable::PlayFallSound);
    }

    // A fall during another one returns at once, as the flag stays set until the animator's task
    // has ended.
    Task<> FallIntoTrap(Vec3) override {
        if (trapped) co_return;
        const ScopedFlag caught{trapped};
        auto& animator = GetObject().Require<IEnemyAnimator>();
        const ClipRef recovery = DrawClip(recoverFromTrapClips, GetRandom(), *animator.Animator(), randomVar);
        co_await animator.GetDeadlyShot(fallIntoTrapAnimatorStateName, recovery, false, DrawTrapTime());
    }

private:
    // DrawClip needs at least one clip to choose from.
    void OnLoaded(Reader& reader, const Node& fields) override {
        if (recoverFromTrapClips.empty()) reader.Fault(fields, "it needs a clip to recover");
    }

    // Not called by the fall itself: the schema offers it by name, so the sound comes when content
    // calls it.
    void PlayFallSound() { audioProvider->Play3DSoundAtTransform(soundName, GetTransform()); }

    std::string fallIntoTrapAnimatorStateName;
    std::vector<ClipRef> recoverFromTrapClips;
    std::string randomVar;
    std::string soundName;
    Ref<IAudioProvider> audioProvider;
    bool trapped = false;
};

// Needs an IElectrocutable on the same object. The drawn time replaces that component's default,
// and its guard drops the fall if a shock is already running.
class TrappableElectrocute final : public TrapReaction {
public:
    Task<> FallIntoTrap(Vec3) override { return GetObject().Require<IElectrocutable>().Electrocute(DrawTrapTime()); }
};

/// Is thrown up and back as a ragdoll.
class TrappableRagdoll final : public TrapReaction {
public:
    static void Describe(Schema<TrappableRagdoll>& schema) {
        schema.Base<TrapReaction>()
            .Field("minForce", &TrappableRagdoll::minForce)
            .Field("maxForce", &TrappableRagdoll::maxForce);
    }

    Task<> FallIntoTrap(Vec3 trapPosition) override {
        // Puts the enemy down even when it has no ragdoll to push. The caller does not wait for
        // the recovery, since this method returns an empty task.
        GetObject().Require<IEnemyAnimator>().GetDeadlyShot(true, DrawTrapTime());
        const Ref<RagDollAbility> ragdoll = Find<RagDollAbility>();
        if (!ragdoll) return {};
        // The centre lies slightly ahead of the trap as the enemy faces, so the push goes
        // backwards. For a trap at (2, 0, 0) and a forward of (0, 0, 1) it is (2, 0, 0.5).
        const Vec3 blast = trapPosition + GetTransform().Forward() * kBlastAhead;
        for (const Ref<IBone>& bone : ragdoll->Bones()) {
            // The force is drawn for each bone separately, so the limbs do not all fly alike.
            // Every bone's object has to carry a RigidBody.
            bone->BoneTransform()->GetObject().Require<RigidBody>().AddExplosionForce(
                GetRandom().Range(minForce, maxForce), blast, kBlastRadius, kBlastLift, ForceMode::Impulse);
        }
        return {};
    }

private:
    static constexpr float kBlastAhead = 0.5f;
    static constexpr float kBlastRadius = 5;
    static constexpr float kBlastLift = 3;

    float minForce = 30;
    float maxForce = 60;
};

// Lets an enemy answer a trap without being held by it.
class TrappableIgnore final : public Component, public ITrappable {
public:
    Task<> FallIntoTrap(Vec3) override { return {}; }
};

}  // namespace

void RegisterTrapReactions(TypeRegistry& types) {
    types.Add<Trappable, TrappableElectrocute, TrappableRagdoll, TrappableIgnore>();
}

}  // namespace vorn
