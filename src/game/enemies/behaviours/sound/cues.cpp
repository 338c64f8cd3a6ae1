/*
 * Ties sounds and particle effects to what an enemy does and to what befalls the player. A cue
 * subscribes in OnStart to events of a part found on the enemy, of a reference set in its data, or
 * of the injected player; the handler then draws a name for the audio provider or restarts an
 * emitter. SoundCue holds the drawing and the stopping, and ChanceCue puts a roll in front of it.
 * Snoring and the disabled sound also count time in OnFrame, between events that switch them on
 * and off.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/particle_emitter.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/zones/enemy_player_on_my_zone_behaviour.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/enemy_lookup.h"
#include "game/enemies/behaviours/rest/vorn_rests.h"
#include "game/enemies/behaviours/sound/sound_choice.h"
#include "game/player/interfaces/movement.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

/// Every minion hears of every stun; the one that dealt it is the one that stands this close.
bool IsWithinStunReach(const IPlayer& player, const Transform& killTransform) {
    // The comparison is strict: a victim 1.4 away is within reach, one exactly 1.5 away is not.
    constexpr float kReach = 1.5f;
    const Vec3 victim = player.PlayerMovement()->CharacterController()->GetTransform().Position();
    return Distance(victim, killTransform.Position()) < kReach;
}

/// Plays one of its sounds at an event of the enemy that it sits on or below.
class SoundCue : public Component {
public:
    // Derived cues with fields of their own name this class through Base, so the name list and the
    // provider are declared in one place.
    static void Describe(Schema<SoundCue>& schema) {
        schema.Required("audioNamesEffect", &SoundCue::audioNamesEffect).Inject(&SoundCue::audioProvider);
    }

    // Keeps the drawn name, because the list may hold several and a later stop has to ask for the
    // one that was picked. A second call overwrites it, so StopLastSound then reaches the newer
    // sound.
    void PlayFollowing() {
        lastSound = DrawSound(audioNamesEffect, GetRandom());
        audioProvider->Play3DSoundFollowingTransform(lastSound, GetTransform());
    }

    // Leaves lastSound as it was, so StopLastSound does not end a sound begun here.
    void PlayHere() { PlayAt(GetTransform()); }
    void StopLastSound() { Stop(lastSound); }

protected:
    // The place may differ from the cue's own transform, as with killTransform in the stun cue.
    // Stop looks under the cue's own transform, so it is no counterpart to this call.
    void PlayAt(const Ref<Transform>& place) {
        audioProvider->Play3DSoundAtTransform(DrawSound(audioNamesEffect, GetRandom()), place);
    }

    // The name is empty when nothing was drawn yet or the list had no entries. A stop event may
    // well come first, for instance after a roll that chose silence.
    void Stop(const std::string& name) {
        if (!name.empty()) audioProvider->Stop3DSoundOfTransform(name, GetTransform());
    }

    /// Of those that follow the enemy.
    const std::string& LastSound() const { return lastSound; }

private:
    SoundNames audioNamesEffect;
    Ref<IAudioProvider> audioProvider;
    // Empty until the first PlayFollowing. A stop does not clear it, so a second stop sends the
    // same name again.
    std::string lastSound;
};

/// A cue that may let an event pass in silence.
class ChanceCue : public SoundCue {
public:
    static void Describe(Schema<ChanceCue>& schema) {
        schema.Base<SoundCue>().Field("probabilityToPlay", &ChanceCue::probabilityToPlay);
    }

    // With a probability of 0.5, a roll of 0.3 plays and a roll of 0.7 passes in silence. A silent
    // roll leaves lastSound alone.
    void PlayByChance() {
        if (GetRandom().Value() < probabilityToPlay) PlayFollowing();
    }

protected:
    // Protected so that a derived cue can start from another default in its constructor.
    float probabilityToPlay = 1;
};

class PlaySoundAfterAttack final : public ChanceCue {
    void OnStart() override {
        RequireEnemyPart<IEnemyPlayerKiller>(*this).OnPlayerIsDead.Add(this, &ChanceCue::PlayByChance);
    }
};

// The roll at closed eyes may fail, yet the stop at the end of sleep runs regardless. It then
// sends the name from an earlier rest, or nothing if there was none.
class PlaySoundTinkering final : public ChanceCue {
    void OnStart() override {
        auto& rest = RequireEnemyPart<IEnemyRestBehaviour>(*this);
        rest.OnCloseEyes.Add(this, &ChanceCue::PlayByChance);
        rest.OnStopSleeping.Add(this, &SoundCue::StopLastSound);
    }
};

// EnemyLookForPlayerBehaviour raises this event as it sets off for the waypoint it was given, so
// the sound comes at the start of the search, and not at all when no waypoint was found.
class PlaySoundOnArriveLastSeenPosition final : public ChanceCue {
    void OnStart() override {
        auto& search = RequireEnemyPart<IEnemyLookForPlayerBehaviour>(*this);
        search.OnTargetNewPositionFound.Add(this, &ChanceCue::PlayByChance);
    }
};

// The patrol raises this event as its idle wait begins, just before the walking animation stops.
class PlaySoundOnReachPatrolPoint final : public ChanceCue {
    void OnStart() override {
        RequireEnemyPart<IEnemyPatrolBehaviour>(*this).OnReachPatrolWaypoint.Add(this, &ChanceCue::PlayByChance);
    }
};

class PlaySoundOnHearNoise final : public ChanceCue {
public:
    // Half of the events pass in silence unless the data sets another probability.
    PlaySoundOnHearNoise() { probabilityToPlay = 0.5f; }

private:
    void OnStart() override {
        // A noise and an alarm share the handler but roll separately.
        auto& hearing = RequireEnemyPart<IEnemyListenNoiseAbility>(*this);
        hearing.OnHearNoise.Add(this, &ChanceCue::PlayByChance);
        hearing.OnHearAlarm.Add(this, &ChanceCue::PlayByChance);
    }
};

class PlaySoundOnLeaveMyZone final : public ChanceCue {
public:
    static void Describe(Schema<PlaySoundOnLeaveMyZone>& schema) {
        // Required, since OnStart uses the reference without a check.
        schema.Base<ChanceCue>().Required("myZoneBehaviour", &PlaySoundOnLeaveMyZone::myZoneBehaviour);
    }

private:
    void OnStart() override { myZoneBehaviour->OnLeaveMyZone.Add(this, &ChanceCue::PlayByChance); }

    Ref<EnemyPlayerOnMyZoneBehaviour> myZoneBehaviour;
};

// The chase raises this event once enough time has passed since the last reaction, so a quick
// second sighting stays without a sound. The sound is left at the place of the sighting and does
// not follow the enemy.
class PlaySoundOnSeePlayer final : public SoundCue {
    void OnStart() override {
        RequireEnemyPart<IEnemyFollowPlayerBehaviour>(*this).OnSeePlayerReaction.Add(this, &SoundCue::PlayHere);
    }
};

class PlaySoundOnStartGoingBackToSleep final : public SoundCue {
    void OnStart() override {
        RequireEnemyPart<EnemyRestSuperVornBehaviour>(*this).OnGoBackToSleep.Add(this, &SoundCue::PlayFollowing);
    }
};

class PlaySoundOnTryCatchPlayer final : public SoundCue {
public:
    static void Describe(Schema<PlaySoundOnTryCatchPlayer>& schema) {
        schema.Base<SoundCue>().Required("enemyAnimator", &PlaySoundOnTryCatchPlayer::enemyAnimator);
    }

private:
    void OnStart() override { enemyAnimator->OnTryCatchPlayer.Add(this, &SoundCue::PlayHere); }

    Ref<IEnemyAnimator> enemyAnimator;
};

class PlaySoundOnFollowPlayer final : public SoundCue {
public:
    static void Describe(Schema<PlaySoundOnFollowPlayer>& schema) {
        schema.Base<SoundCue>()
            .Field("duration", &PlaySoundOnFollowPlayer::duration)
            .Field("playLoopSound", &PlaySoundOnFollowPlayer::playLoopSound);
    }

private:
    void OnStart() override {
        auto& chase = RequireEnemyPart<IEnemyFollowPlayerBehaviour>(*this);
        // The chase raises this after its reaction animation, if it plays one, so the sound begins
        // with the run itself.
        chase.OnStartFollowingPlayer.Add(this, &PlaySoundOnFollowPlayer::PlayForAWhile);
    }

    Task<> PlayForAWhile() {
        PlayFollowing();
        // A sound that does not loop is left to run out by itself, and duration plays no part.
        if (!playLoopSound) co_return;
        // Copied before the wait, because a new chase within that time may draw another name into
        // lastSound, while this wait has to stop the sound it started.
        const std::string name = LastSound();
        // Unscaled time keeps the length of the sound the same when game time is slowed or halted.
        co_await WaitSeconds(duration, TimeBase::Unscaled);
        Stop(name);
    }

    float duration = 5;
    bool playLoopSound = true;
};

class PlaySoundOnSleep final : public SoundCue {
public:
    static void Describe(Schema<PlaySoundOnSleep>& schema) {
        schema.Base<SoundCue>()
            .Required("restBehaviour", &PlaySoundOnSleep::restBehaviour)
            .Field("timeBetweenSounds", &PlaySoundOnSleep::timeBetweenSounds);
    }

private:
    void OnStart() override {
        // Waking and the end of the rest both silence the snoring. If both are raised, the second
        // merely repeats the stop.
        restBehaviour->OnStartSleeping.Add(this, &PlaySoundOnSleep::StartSnoring);
        restBehaviour->OnStopSleeping.Add(this, &PlaySoundOnSleep::StopSnoring);
        restBehaviour->OnEndBehaviour.Add(this, &PlaySoundOnSleep::StopSnoring);
    }

    void OnFrame() override {
        if (!playSound) return;
        // Looked at in each snoring frame, so that the sound also ends when the rest object is
        // switched off without either stop event.
        if (!restBehaviour->GetObject().IsActive()) return StopSnoring();
        // With 5 seconds between sounds and steps of 0.5, the tenth frame brings the count to 0
        // and plays.
        currentTime -= GetClock().Step();
        if (currentTime > 0) return;
        PlayFollowing();
        // Set anew rather than added to, so an overshoot is dropped: from -0.1 the count goes back
        // to 5, not to 4.9.
        currentTime = timeBetweenSounds;
    }

    // Starts with a full interval, so the first snore comes that long after falling asleep. A
    // repeated start begins the count again.
    void StartSnoring() {
        playSound = true;
        currentTime = timeBetweenSounds;
    }

    void StopSnoring() {
        playSound = false;
        StopLastSound();
    }

    Ref<EnemyRestSuperVornBehaviour> restBehaviour;
    float timeBetweenSounds = 5;
    bool playSound = false;
    float currentTime = 0;
};

class PlaySoundOnStunPlayer final : public SoundCue {
public:
    static void Describe(Schema<PlaySoundOnStunPlayer>& schema) {
        schema.Base<SoundCue>()
            .Required("killTransform", &PlaySoundOnStunPlayer::killTransform)
            .Inject(&PlaySoundOnStunPlayer::player);
    }

private:
    void OnStart() override { player->OnPlayerStun.Add(this, &PlaySoundOnStunPlayer::OnStun); }

    void OnStun() {
        // Sounds at the same point from which the reach was measured, not at the cue's own
        // transform.
        if (IsWithinStunReach(*player, *killTransform)) PlayAt(killTransform);
    }

    Ref<Transform> killTransform;
    Ref<IPlayer> player;
};

// Has one fixed name and plays it without a transform, so it has no use for the drawing and
// stopping in SoundCue.
class PlaySoundOnPlayerIsDead final : public Component {
public:
    static void Describe(Schema<PlaySoundOnPlayerIsDead>& schema) {
        schema.Required("playerKiller", &PlaySoundOnPlayerIsDead::playerKiller)
            .Required("audioName", &PlaySoundOnPlayerIsDead::audioName)
            .Inject(&PlaySoundOnPlayerIsDead::audioProvider);
    }

private:
    void OnStart() override { playerKiller->OnPlayerIsDead.Add(this, &PlaySoundOnPlayerIsDead::Play); }
    void Play() { audioProvider->PlaySound(audioName); }

    Ref<IEnemyPlayerKiller> playerKiller;
    std::string audioName;
    Ref<IAudioProvider> audioProvider;
};

class PlaySoundWhileTemporarilyDisable final : public Component {
public:
    static void Describe(Schema<PlaySoundWhileTemporarilyDisable>& schema) {
        using Self = PlaySoundWhileTemporarilyDisable;
        schema.Required("audioNameEffect", &Self::audioNameEffect)
            .Field("secondsBetweenSounds", &Self::secondsBetweenSounds)
            .Inject(&Self::audioProvider);
    }

private:
    void OnStart() override {
        // The animator is optional here. Without one canPlay stays false and OnFrame returns at
        // once.
        if (const auto animator = GetObject().FindInParents<IEnemyAnimator>()) {
            animator->OnTemporarilyDisabled.Add(this, &PlaySoundWhileTemporarilyDisable::SetCanPlay);
        }
    }

    void SetCanPlay(bool value) { canPlay = value; }

    void OnFrame() override {
        if (!canPlay) return;
        // Unlike the snoring, the first sound comes at once, as timeCount begins at 0. While
        // canPlay is false the count stands still: if 3 of 5 seconds were left, the next disabling
        // waits those 3 before it sounds.
        if (timeCount <= 0) {
            audioProvider->Play3DSoundFollowingTransform(audioNameEffect, GetTransform());
            timeCount = secondsBetweenSounds;
        }
        timeCount -= GetClock().Step();
    }

    std::string audioNameEffect;
    float secondsBetweenSounds = 5;
    Ref<IAudioProvider> audioProvider;
    bool canPlay = false;
    float timeCount = 0;
};

class ParticleCue : public Component {
public:
    static void Describe(Schema<ParticleCue>& schema) { schema.Required("ps", &ParticleCue::ps); }

    // Stops first, so that an event during a running effect starts it over.
    void Restart() {
        ps->Stop();
        ps->Play();
    }

private:
    Ref<ParticleEmitter> ps;
};

class PlayParticleSystemOnStunPlayer final : public ParticleCue {
public:
    static void Describe(Schema<PlayParticleSystemOnStunPlayer>& schema) {
        schema.Base<ParticleCue>()
            .Required("killTransform", &PlayParticleSystemOnStunPlayer::killTransform)
            .Inject(&PlayParticleSystemOnStunPlayer::player);
    }

private:
    void OnStart() override { player->OnPlayerStun.Add(this, &PlayParticleSystemOnStunPlayer::OnStun); }

    void OnStun() {
        // The same test as in the stun sound, so with the same killTransform both answer the same
        // stun.
        if (IsWithinStunReach(*player, *killTransform)) Restart();
    }

    Ref<Transform> killTransform;
    Ref<IPlayer> player;
};

class PlayParticleSystemOnTryCatchPlayer final : public ParticleCue {
public:
    static void Describe(Schema<PlayParticleSystemOnTryCatchPlayer>& schema) {
        schema.Base<ParticleCue>().Required("enemyAnimator", &PlayParticleSystemOnTryCatchPlayer::enemyAnimator);
    }

private:
    void OnStart() override { enemyAnimator->OnTryCatchPlayer.Add(this, &ParticleCue::Restart); }

    Ref<IEnemyAnimator> enemyAnimator;
};

}  // namespace

// The classes sit in an unnamed namespace and cannot be named from other source files, so a new
// cue has to be added to this list. The shared bases are left out, as they subscribe to nothing
// themselves.
void RegisterCues(TypeRegistry& types) {
    types.Add<PlaySoundAfterAttack, PlaySoundTinkering, PlaySoundOnArriveLastSeenPosition, PlaySoundOnFollowPlayer,
              PlaySoundOnHearNoise, PlaySoundOnLeaveMyZone, PlaySoundOnPlayerIsDead, PlaySoundOnReachPatrolPoint,
              PlaySoundOnSeePlayer, PlaySoundOnSleep, PlaySoundOnStartGoingBackToSleep, PlaySoundOnStunPlayer,
              PlaySoundOnTryCatchPlayer, PlaySoundWhileTemporarilyDisable, PlayParticleSystemOnStunPlayer,
              PlayParticleSystemOnTryCatchPlayer>();
}

}  // namespace vorn
