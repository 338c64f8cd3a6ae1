/*
 * Gives two kinds of enemy their spoken lines. Voice draws a line and plays it at the enemy's
 * transform, and can silence that transform; the derived classes subscribe in OnStart to sight,
 * rest, patrol and search events on their own object. The keeper's remarks are mostly rolled for,
 * and his silencing on sight is armed anew at each search. The variant keeps a cancellable loop of
 * sleep sounds and a flag that limits its cry to one for each sighting.
 */
#include "engine/scene/component.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/enemies/behaviours/sound/sound_choice.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

class Voice : public Component, public IVoiceEventsReceiver {
public:
    static void Describe(Schema<Voice>& schema) {
        // Registered under a string, so renaming the method must leave that string alone. The
        // pointer is to a virtual method, and the call lands in the override of the derived voice.
        schema.Inject(&Voice::audioService).Method("OnBeHurt", &Voice::OnBeHurt);
    }

    void StopVoices() override { FallSilent(); }

protected:
    // Does not end a line that still sounds; a caller that wants silence first calls FallSilent.
    void Say(const SoundNames& lines) {
        audioService->Play3DSoundAtTransform(DrawSound(lines, GetRandom()), GetTransform());
    }

    // Goes by transform and not by name, so it also covers sounds that other components play on
    // the same transform.
    void FallSilent() { audioService->StopAll3DSoundOfTransform(GetTransform()); }

private:
    // Empty by default, so a voice without hurt lines ignores the call.
    virtual void OnBeHurt() {}

    Ref<IAudioProvider> audioService;
};

/// The keeper mutters and sings as he goes, and breaks off when he sees the player.
class VornVoiceEventsReceiver final : public Voice {
public:
    static void Describe(Schema<VornVoiceEventsReceiver>& schema) {
        schema.Base<Voice>()
            .Field("hearNoiseVoice", &Self::hearNoiseVoice)
            .Field("lostPlayerVoice", &Self::lostPlayerVoice)
            .Field("speakVoices", &Self::speakVoices)
            .Field("singVoices", &Self::singVoices)
            .Field("tinkeringVoices", &Self::tinkeringVoices)
            .Field("hurtVoices", &Self::hurtVoices);
    }

private:
    using Self = VornVoiceEventsReceiver;

    static constexpr float kLostPlayerChance = 0.3f;
    static constexpr float kHearNoiseChance = 0.5f;
    static constexpr float kSpeakChance = 0.2f;
    static constexpr float kSingChance = 0.3f;

    void OnStart() override {
        const SceneObject& self = GetObject();
        enemySeeTarget = self.Require<IEnemySeeTarget>();
        enemySeeTarget->OnTargetSeen.AddOnce(this, &Self::OnSeePlayer);
        self.Require<IEnemyLookForPlayerBehaviour>().OnTargetNewPositionFound.Add(
            this, &Self::OnArriveToLastSeenPlayerPosition);
        auto& patrol = self.Require<IEnemyPatrolBehaviour>();
        patrol.OnPatrolHearNoise.Add(this, &Self::OnHearNoise);
        patrol.OnBeginPatrol.Add(this, &Self::OnStartPatrol);
        self.Require<IEnemyRestBehaviour>().OnCloseEyes.Add(this, &Self::OnBeginTinkering);
    }

    // A chance of 0.3 needs a roll above 0.7.
    bool Happens(float chance) { return GetRandom().Value() > 1 - chance; }

    void OnSeePlayer() {
        // Takes itself off, so that later sightings do not cut into his lines until the next
        // search subscribes it again.
        enemySeeTarget->OnTargetSeen.Remove(this, &Self::OnSeePlayer);
        FallSilent();
    }

    void OnArriveToLastSeenPlayerPosition() {
        // Done before the roll, so the next sighting silences him whether or not he speaks now.
        enemySeeTarget->OnTargetSeen.AddOnce(this, &Self::OnSeePlayer);
        if (Happens(kLostPlayerChance)) Say(lostPlayerVoice);
    }

    void OnHearNoise() {
        // A noise during a chase draws no remark, and no roll is made for it.
        if (GetObject().Require<IEnemyFollowPlayerBehaviour>().FollowingPlayer()) return;
        if (Happens(kHearNoiseChance)) Say(hearNoiseVoice);
    }

    void OnStartPatrol() {
        // The song gets its roll only after speech has failed its own: 0.2 of the patrol starts
        // bring speech, 0.8 times 0.3, or 0.24, a song, and the remaining 0.56 silence.
        if (Happens(kSpeakChance)) {
            Say(speakVoices);
        } else if (Happens(kSingChance)) {
            Say(singVoices);
        }
    }

    void OnBeginTinkering() { Say(tinkeringVoices); }
    void OnBeHurt() override { Say(hurtVoices); }

    SoundNames hearNoiseVoice;
    SoundNames lostPlayerVoice;
    SoundNames speakVoices;
    SoundNames singVoices;
    SoundNames tinkeringVoices;
    SoundNames hurtVoices;
    Ref<IEnemySeeTarget> enemySeeTarget;
};

/// Groans in his sleep, and cries out once at each sight of the player.
class VariantVoiceEventsReceiver final : public Voice {
public:
    static void Describe(Schema<VariantVoiceEventsReceiver>& schema) {
        schema.Base<Voice>()
            .Field("onSeePlayer", &Self::onSeePlayer)
            .Field("sleepVoices", &Self::sleepVoices)
            .Inject(&Self::timeAdapter);
    }

    void StopVoices() override {
        // The loop goes first; otherwise it would speak again after the silence.
        sleeping.Cancel();
        FallSilent();
    }

private:
    using Self = VariantVoiceEventsReceiver;

    // Delay takes a plain integer as milliseconds, so the gaps last between 7 and 20 seconds.
    static constexpr int kShortestSilence = 7000;
    static constexpr int kLongestSilence = 20000;

    void OnStart() override {
        auto& sight = GetObject().Require<IEnemySeeTarget>();
        sight.OnTargetSeen.Add(this, &Self::OnSeePlayer);
        sight.OnTargetLost.Add(this, &Self::OnLosePlayer);
        auto& rest = GetObject().Require<IEnemyRestBehaviour>();
        rest.OnCloseEyes.Add(this, &Self::OnBeginSleep);
        rest.OnStopSleeping.Add(this, &Self::OnStopSleep);
    }

    void OnSeePlayer() {
        // The exchange sets the flag and yields its old value, so repeated sightings do nothing
        // until the player is lost or a sleep begins.
        if (std::exchange(playerInSight, true)) return;
        FallSilent();
        Say(onSeePlayer);
    }

    void OnLosePlayer() { playerInSight = false; }

    Task<> OnBeginSleep() {
        playerInSight = false;
        // Restart ends the loop of an earlier sleep, so two never groan at once. This loop has no
        // exit of its own and ends through the token.
        const CancellationToken token = sleeping.Restart();
        while (true) {
            // The wait comes before the line, so falling asleep itself is silent.
            co_await timeAdapter->Delay(GetRandom().Range(kShortestSilence, kLongestSilence), token);
            Say(sleepVoices);
        }
    }

    void OnStopSleep() { StopVoices(); }

    SoundNames onSeePlayer;
    SoundNames sleepVoices;
    Ref<ITimeAdapter> timeAdapter;
    CancellationSource sleeping;
    bool playerInSight = false;
};

}  // namespace

void RegisterVoices(TypeRegistry& types) { types.Add<VornVoiceEventsReceiver, VariantVoiceEventsReceiver>(); }

}  // namespace vorn
