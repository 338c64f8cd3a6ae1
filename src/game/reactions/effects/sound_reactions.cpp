/*
 * Plays or stops sounds and makes noise when something is used, grabbed, dropped, struck, trapped
 * or achieved. Reactions combine a family base, which says when to act, with a sound base, which
 * holds the name and the way of playing. Some sounds are placed at a transform and others at a
 * fixed position, which matters to the reactions that stop the sounds of a transform. Collision
 * sounds also share a play limit, which is spent by the first strike that asks for a turn.
 */
#include <algorithm>
#include <utility>

#include "engine/physics/contacts.h"
#include "game/core/interfaces/noise.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/traps/on_trappable_enter_trap.h"
#include "game/reactions/effects/play_limit.h"
#include "game/reactions/events/event_listener.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/services/audio/noisy_sound.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// A sound that only the player hears.
struct PlainSound {
    static void Describe(Schema<PlainSound>& schema) {
        schema.Required("soundName", &PlainSound::soundName).Inject(&PlainSound::audioProvider);
    }

    // Hands over the transform itself and not just its position, so the audio provider can link
    // the sound to the object.
    void PlayAt(Transform& place) const { audioProvider->Play3DSoundAtTransform(soundName, place); }

    std::string soundName;
    Ref<IAudioProvider> audioProvider;
};

/// The sound of a named event, which may have no place.
struct EventSound : PlainSound {
    static void Describe(Schema<EventSound>& schema) {
        schema.Base<PlainSound>().Field("playIn3D", &EventSound::playIn3D);
    }

    // Passes a bare position, so nothing ties the sound to a transform. With playIn3D off, the
    // position is ignored and the sound is played without a place.
    void PlayFrom(Vec3 position) const {
        if (playIn3D) {
            audioProvider->Play3DSoundAtPosition(soundName, position);
        } else {
            audioProvider->PlaySound(soundName);
        }
    }

    bool playIn3D = true;
};

/// Stops the sounds that were placed at its object.
template <class Reaction>
class Silencer : public Reaction {
public:
    static void Describe(Schema<Silencer>& schema) { schema.Inject(&Silencer::audioProvider); }

protected:
    // The base is a template parameter, so `this->` is needed for the compiler to look for
    // GetTransform there.
    void Silence() const { audioProvider->StopAll3DSoundOfTransform(this->GetTransform()); }

private:
    Ref<IAudioProvider> audioProvider;
};

class PlaySoundOnInteract final : public InstantOnInteract, public NoisySound {
public:
    using NoisySound::Describe;

private:
    void React() override { PlayAt(GetTransform()); }
};

class PlaySoundInTransformOnInteract final : public InstantOnInteract, public NoisySound {
public:
    static void Describe(Schema<PlaySoundInTransformOnInteract>& schema) {
        schema.Base<NoisySound>().Required("place", &PlaySoundInTransformOnInteract::place);
    }

private:
    // Sounds from the transform that content names, which may belong to a different object than
    // the one used.
    void React() override { PlayAt(*place); }

    Ref<Transform> place;
};

class NoiseOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<NoiseOnInteract>& schema) {
        schema.Field("noiseIntensity", &NoiseOnInteract::noiseIntensity).Inject(&NoiseOnInteract::noiseManager);
    }

private:
    // Adds noise without playing a sound, at the place where the object is at that moment.
    void React() override { noiseManager->AddNoise(GetTransform().Position(), noiseIntensity); }

    // Content has to choose another intensity for this reaction to report more than silence.
    NoiseIntensity noiseIntensity = NoiseIntensity::Silence;
    Ref<INoiseManager> noiseManager;
};

class StopSoundsAtTransformOnInteract final : public Silencer<InstantOnInteract> {
    void React() override { Silence(); }
};

class StopSoundsOfTransformOnGrab final : public Silencer<OnGrab> {
public:
    void DoOnGrab() override { Silence(); }
};

class PlaySoundOnDrop final : public OnDrop, public NoisySound {
public:
    using NoisySound::Describe;

    void DoOnDrop() override { PlayAt(GetTransform()); }
};

class PlaySoundOnCollision final : public OnCollision, public NoisySound, public PlayLimit {
public:
    // Both bases bring their own Describe, so this one is needed to join their settings and settle
    // which is meant.
    static void Describe(Schema<PlaySoundOnCollision>& schema) { schema.Base<NoisySound>().Base<PlayLimit>(); }

    void DoOnCollision(const Collision& collision) override {
        // With playOnce set, the first strike gets the turn and later ones are refused; without
        // it, each strike gets one. The sound is given the first contact point along with the
        // object's own position, so the collision must have a contact.
        if (TakeTurn()) PlayAt(collision.contacts.front().point, GetTransform().Position());
    }
};

struct SoundNameByTag {
    static void Describe(Schema<SoundNameByTag>& schema) {
        schema.Required("tag", &SoundNameByTag::tag).Required("soundName", &SoundNameByTag::soundName);
    }

    std::string tag;
    std::string soundName;
};

/// Sounds like what it has struck, and makes no noise.
class PlaySoundByTagOnCollision final : public OnCollision, public PlayLimit {
public:
    static void Describe(Schema<PlaySoundByTagOnCollision>& schema) {
        schema.Base<PlayLimit>()
            .Field("soundsByTags", &PlaySoundByTagOnCollision::soundsByTags)
            .Field("defaultSoundName", &PlaySoundByTagOnCollision::defaultSoundName)
            .Inject(&PlaySoundByTagOnCollision::audioProvider);
    }

    void DoOnCollision(const Collision& collision) override {
        // The turn is taken before the tag is looked at. With playOnce set, a first strike on
        // something unlisted therefore uses it up, and a listed tag struck later stays silent.
        if (!TakeTurn()) return;
        // The search stops at the first equal tag, so if a tag is listed twice the earlier entry
        // wins. With entries for "Wood" and "Metal", striking "Metal" takes the second, and
        // striking "Glass" falls back to defaultSoundName.
        const auto match = std::ranges::find(soundsByTags, collision.other->Tag(), &SoundNameByTag::tag);
        // Binds to one of two members without copying, which is sound because neither list nor
        // default changes during the call.
        const std::string& soundName = match == soundsByTags.end() ? defaultSoundName : match->soundName;
        audioProvider->Play3DSoundAtPosition(soundName, collision.contacts.front().point);
    }

private:
    std::vector<SoundNameByTag> soundsByTags;
    std::string defaultSoundName;
    Ref<IAudioProvider> audioProvider;
};

class PlaySoundOnHitInteractable final : public Component,
                                         public virtual IHitInteractableConsequence,
                                         public PlainSound {
public:
    using PlainSound::Describe;

    Task<> OnHitInteractable(CancellationToken) override {
        PlayAt(GetTransform());
        // Returns without waiting for the sound to end, so the next consequence need not be held
        // up by its length.
        return {};
    }
};

class PlaySoundOnTrappableEnter final : public OnTrappableEnterTrap, public PlainSound {
public:
    using PlainSound::Describe;

private:
    void TrapTrappable(const Ref<ITrappable>&) override { PlayAt(GetTransform()); }
};

class PlaySoundOnAchieveCheckableEvent final : public AchieveListener, public EventSound {
public:
    static void Describe(Schema<PlaySoundOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Base<EventSound>();
    }

private:
    // The position is read when the event is achieved, so an object that has moved sounds from
    // where it is now.
    void EventCheckableOnAchieve() override { PlayFrom(GetTransform().Position()); }
};

class PlaySoundOnAchieveCheckableEvents final : public Component, public EventSound {
public:
    static void Describe(Schema<PlaySoundOnAchieveCheckableEvents>& schema) {
        schema.Base<EventSound>()
            .Required("eventsToCheckName", &PlaySoundOnAchieveCheckableEvents::eventsToCheckName)
            .Inject(&PlaySoundOnAchieveCheckableEvents::checkableEventsProvider);
    }

private:
    void OnStart() override {
        // Subscribes to each name separately: the sound plays whenever one of the events is
        // achieved, and does not wait for all of them. With three names, three separate
        // achievements play it three times.
        for (const std::string& name : eventsToCheckName) {
            checkableEventsProvider->OnAchieve(name).Add(this,
                                                         &PlaySoundOnAchieveCheckableEvents::EventCheckableOnAchieve);
        }
    }

    void EventCheckableOnAchieve() { PlayFrom(GetTransform().Position()); }

    std::vector<std::string> eventsToCheckName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace

// A reaction added to this file must be listed here as well, since the classes above are local to
// it and cannot be named from elsewhere.
void RegisterSoundReactions(TypeRegistry& types) {
    types.Add<PlaySoundOnInteract, PlaySoundInTransformOnInteract, NoiseOnInteract, StopSoundsAtTransformOnInteract,
              StopSoundsOfTransformOnGrab, PlaySoundOnDrop, PlaySoundOnCollision, PlaySoundByTagOnCollision,
              PlaySoundOnHitInteractable, PlaySoundOnTrappableEnter, PlaySoundOnAchieveCheckableEvent,
              PlaySoundOnAchieveCheckableEvents>();
}

}  // namespace vorn
