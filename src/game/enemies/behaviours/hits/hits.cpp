/*
 * Turns shocks, flying items, explosions and bouts of sleep into calls on the enemy's animator,
 * which plays them out. The shock reactions share one guard in their base: it checks the flag,
 * lets the derived class suffer the shock, and clears the flag when that task ends. An item hit
 * keeps a similar flag for its own stun. Sleep is driven by a frame countdown instead, which the
 * animator's events for disabling and enabling the AI stop and restart.
 */
#include "game/enemies/behaviours/interfaces/hits.h"

#include "engine/physics/contacts.h"
#include "game/core/interfaces/progress.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/enemy_lookup.h"
#include "game/enemies/behaviours/hits/clip_choice.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/interaction/interfaces/items.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

/// One shock at a time: another that comes meanwhile is dropped.
class ShockReaction : public Component, public IElectrocutable {
public:
    bool Electrocuted() const final { return electrocuted; }
    Task<> Electrocute() final { return Electrocute(DefaultTime()); }

    // A shock that comes while the flag is set returns at once and does not wait for the running
    // one. The flag is cleared by a scope guard, so it also falls when Suffer ends with an
    // exception; otherwise the enemy could never be shocked again.
    Task<> Electrocute(float disableTime) final {
        if (electrocuted) co_return;
        const ScopeExit recovered{[this] { electrocuted = false; }};
        co_await Suffer(GetObject().Require<IEnemyAnimator>(), disableTime);
    }

protected:
    /// Each kind tells of its shock at its own moment: before it is marked, or after.
    void MarkElectrocuted() { electrocuted = true; }

private:
    virtual float DefaultTime() const { return 0; }
    // Has to call MarkElectrocuted itself, or Electrocuted() stays false and a second shock gets
    // through. The returned task must last as long as the shock, because its end clears the flag.
    virtual Task<> Suffer(Ref<IEnemyAnimator> animator, float time) = 0;

    bool electrocuted = false;
};

/// Convulses, and then lies as a ragdoll.
class Electrocutable final : public ShockReaction {
public:
    static void Describe(Schema<Electrocutable>& schema) {
        schema.Required("animatorParameterToActive", &Electrocutable::animatorParameterToActive)
            .Field("diedTime", &Electrocutable::diedTime)
            .Field("electrocuteSound", &Electrocutable::electrocuteSound)
            .Inject(&Electrocutable::audioProvider);
    }

private:
    float DefaultTime() const override { return diedTime; }

    Task<> Suffer(Ref<IEnemyAnimator> animator, float time) override {
        // Raised before the mark, so a listener that asks Electrocuted() during this event still
        // gets false.
        OnElectrocuted.Raise(time);
        audioProvider->Play3DSoundAtPosition(electrocuteSound, GetTransform().Position());
        MarkElectrocuted();
        // Stops the catching of the player before the fall, so that it does not go on while the
        // enemy lies shocked.
        GetObject().Require<IEnemyPlayerCatcher>().StopAbility();
        return animator->GetDeadlyShot(animatorParameterToActive, true, time);
    }

    std::string animatorParameterToActive;
    float diedTime = 0;
    std::string electrocuteSound;
    Ref<IAudioProvider> audioProvider;
};

/// Falls and gets up again with clips.
class ElectrocutableDisableTemp final : public ShockReaction {
public:
    static void Describe(Schema<ElectrocutableDisableTemp>& schema) {
        using Self = ElectrocutableDisableTemp;
        schema.Field("clipsDead", &Self::clipsDead)
            .Field("clipsRecover", &Self::clipsRecover)
            .Field("disableTime", &Self::disableTime)
            .Field("randomVar", &Self::randomVar);
    }

private:
    // Both lists are drawn from by index, and an empty one has no valid index, so the fault is
    // reported at load and not at the first shock.
    void OnLoaded(Reader& reader, const Node& fields) override {
        if (clipsDead.empty() || clipsRecover.empty()) reader.Fault(fields, "it needs a clip to fall and to recover");
    }

    float DefaultTime() const override { return disableTime; }

    Task<> Suffer(Ref<IEnemyAnimator> animator, float time) override {
        OnElectrocuted.Raise(time);
        MarkElectrocuted();
        // The reference points into clipsRecover, so no copy is made. With three recovery clips
        // and index 2 drawn, the animator's randomVar becomes 2.0 and the third clip is used. The
        // clip for the fall is drawn separately, and its index is not passed on.
        const ClipRef& recovery = DrawClip(clipsRecover, GetRandom(), *animator->Animator(), randomVar);
        return animator->GetDeadlyShot(clipsDead[GetRandom().Index(clipsDead.size())], recovery, false, time);
    }

    std::vector<ClipRef> clipsDead;
    std::vector<ClipRef> clipsRecover;
    float disableTime = 60;
    std::string randomVar;
};

/// Only twitches, and wakes if he was resting.
class ElectrocutableSuperVorn final : public ShockReaction {
public:
    static void Describe(Schema<ElectrocutableSuperVorn>& schema) {
        schema.Required("electrocuteClip", &ElectrocutableSuperVorn::electrocuteClip);
    }

private:
    // The given time is ignored, and listeners are told 0, because the shock lasts just as long as
    // the clip. The mark comes first here, so listeners already see Electrocuted() as true.
    Task<> Suffer(Ref<IEnemyAnimator> animator, float) override {
        MarkElectrocuted();
        OnElectrocuted.Raise(0);
        co_await animator->PlayCustomAnimation({electrocuteClip}, true);
        // Looked up only after the clip has ended, so that the state tested is the current one and
        // not that of the moment of the shock. There may be no behaviour at all.
        const Ref<IEnemyBehaviour> behaviour = GetObject().Require<IAI>().EnemyBehaviour();
        if (behaviour && behaviour->MyState() == State::Rest) co_await behaviour->ForceEndBehaviour();
    }

    ClipRef electrocuteClip;
};

/// Stuns the enemy that it sits on or below when an item flies into it.
class HittableByItem final : public Component, public IHittableByItem, public virtual ICollisionListener {
public:
    static void Describe(Schema<HittableByItem>& schema) {
        schema.Required("animatorParameterToActive", &HittableByItem::animatorParameterToActive)
            .Field("diedTime", &HittableByItem::diedTime)
            .Field("hitSound", &HittableByItem::hitSound)
            .Inject(&HittableByItem::audioProvider);
    }

    void OnCollided(const Collision& collision) override {
        // Things that cannot be grabbed are ignored, and so is any contact during a stun, such as
        // the same item bouncing back.
        if (!hitted && collision.other->Find<IGrabbable>()) GetHitByItem();
    }

    Task<> GetHitByItem() override { return GetHitByItem(diedTime); }

    Task<> GetHitByItem(float disableTime) override {
        audioProvider->Play3DSoundAtPosition(hitSound, GetTransform().Position());
        OnGetHitByItem.Raise();
        // Set for the whole of the wait below, which is what makes OnCollided ignore further items
        // until the enemy has recovered.
        const ScopedFlag stunned{hitted};
        RequireEnemyPart<IEnemyPlayerCatcher>(*this).StopAbility();
        co_await RequireEnemyPart<IEnemyAnimator>(*this).GetHit(animatorParameterToActive, false, disableTime);
    }

private:
    std::string animatorParameterToActive;
    float diedTime = 0;
    std::string hitSound;
    Ref<IAudioProvider> audioProvider;
    bool hitted = false;
};

// Passes each blast straight to the animator, with no time and no guard against a second one.
class HittableByExplosion final : public Component, public IHittableByExplosion {
public:
    void HitByExplosion() override { GetObject().Require<IEnemyAnimator>().Explode(); }
};

/// Makes a minion drop off to sleep whenever it has been up for a while.
class MinionNarcolepsyBehaviour final : public Component {
public:
    static void Describe(Schema<MinionNarcolepsyBehaviour>& schema) {
        using Self = MinionNarcolepsyBehaviour;
        schema.Required("narcolepsyClip", &Self::narcolepsyClip)
            .Field("sleepTime", &Self::sleepTime)
            .Field("timeBetweenSleep", &Self::timeBetweenSleep)
            .Inject(&Self::gameProgress);
    }

private:
    static constexpr float kFade = 0.1f;

    void OnEnabled() override { StartNarcolepsy(); }

    void OnStart() override {
        animator = GetObject().Require<IEnemyAnimator>();
        // Sleep stops the count and waking restarts it in full, so time spent with the AI disabled
        // does not count as time awake. Being disabled for another reason, such as a shock, has
        // the same effect if it raises these events.
        animator->OnDisableAI.Add(this, &MinionNarcolepsyBehaviour::StopNarcolepsy);
        animator->OnEnableAI.Add(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
        gameProgress->OnNewLifeStarts.Add(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
    }

    // With timeBetweenSleep at 60 and steps of 0.5, the 120th frame brings the count to 0 and
    // starts the sleep.
    void OnFrame() override {
        if (!narcolepsy) return;
        nextSleepTime -= GetClock().Step();
        if (nextSleepTime > 0) return;
        // Cleared before the animator is called, so that the next frame does not start the sleep
        // again; StartNarcolepsy sets it anew.
        narcolepsy = false;
        animator->Animator()->CrossFade(narcolepsyClip->Name(), kFade);
        animator->DisableTemp(sleepTime, {});
    }

    // Always starts from the full interval, so calling it while the count is running puts the next
    // sleep off.
    void StartNarcolepsy() {
        narcolepsy = true;
        nextSleepTime = timeBetweenSleep;
    }

    void StopNarcolepsy() { narcolepsy = false; }

    ClipRef narcolepsyClip;
    float sleepTime = 30;
    float timeBetweenSleep = 60;
    Ref<IGameProgressService> gameProgress;
    Ref<IEnemyAnimator> animator;
    bool narcolepsy = false;
    float nextSleepTime = 0;
};

}  // namespace

void RegisterHits(TypeRegistry& types) {
    types.Add<Electrocutable, ElectrocutableDisableTemp, ElectrocutableSuperVorn, HittableByItem, HittableByExplosion,
              MinionNarcolepsyBehaviour>();
}

}  // namespace vorn
