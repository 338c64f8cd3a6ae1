/*
 * Plays the ambient sound of the audio zone the player is in and cross-fades to the next one as he
 * moves on. At the start of a run the controller lists the scene's zones and connects to the
 * detector; at its end it drops both connections. Each entry is then judged by the voice now
 * playing, held in `currentAmbientSound`, against that list. A zone itself only carries the name
 * of its sound.
 */
#include "game/services/interfaces/audio_zones.h"

#include "engine/scene/component.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/services/audio/audio_result.h"
#include "game/services/interfaces/audio.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

class AudioZone final : public Component, public virtual IAudioZone, public virtual IZoneTrigger {
public:
    static void Describe(Schema<AudioZone>& schema) { schema.Field("ambientSound", &AudioZone::ambientSound); }

    const std::string& AmbientSound() const override { return ambientSound; }

private:
    /// Empty for silence.
    std::string ambientSound;
};

/// An audio zone of the level, as the controller sees it. The controller goes by the sound that plays, not by a mark
/// on the zone, so `isActive` stays as the run start leaves it.
struct AudioZoneStatus {
    Ref<IAudioZone> zone;
    bool isActive = false;
};

class AudioZonesController final : public Component, public virtual IAudioZonesController {
public:
    static void Describe(Schema<AudioZonesController>& schema) {
        schema.Field("transitionDuration", &AudioZonesController::transitionDuration)
            .Inject(&AudioZonesController::audioProvider, &AudioZonesController::timeAdapter,
                    &AudioZonesController::gameRestarter);
    }

    void OnStartGame(const Ref<IZoneDetector>& zoneDetector) override {
        // Lets go of the old voice without stopping it, so the first entry of the run has nothing
        // to fade out.
        currentAmbientSound = {};
        zonesStatus.clear();
        // The list is taken once per run. The sound of a zone added later is not recognised, so
        // the next entry starts its sound without fading that one.
        for (const Ref<IAudioZone>& zone : GetScene().FindAll<IAudioZone>()) {
            zonesStatus.push_back({.zone = zone, .isActive = false});
        }
        runEnd = gameRestarter->OnEndGame.Connect(this, &AudioZonesController::OnEndGame);
        zoneEntry = zoneDetector->OnEnterAudioZone.Connect(this, &AudioZonesController::ForceEnterZone);
    }

    void ForceEnterZone(const Ref<IAudioZone>& zone, CancellationToken) override {
        if (!zone) return;
        // The end of a day stops all sounds behind this component's back.
        if (!currentAmbientSound.IsPlaying() || !IsSoundOfAZone(currentAmbientSound.GroupName())) {
            // Forgetting a voice that has ended or is no zone's sound makes the transition below
            // start the new sound even if the name is the same.
            currentAmbientSound = {};
        } else if (currentAmbientSound.GroupName() == zone->AmbientSound()) {
            // Going between two zones with the same sound leaves it playing unbroken.
            return;
        }
        AmbientSoundTransition(zone->AmbientSound());
    }

private:
    // The controller outlives the level, so its list can hold zones of an earlier one until
    // `OnStartGame` refills it.
    void OnCreated() override { GetObject().KeepAcrossScenes(); }

    void OnEndGame() {
        zoneEntry.Disconnect();
        runEnd.Disconnect();
    }

    bool IsSoundOfAZone(std::string_view sound) const {
        return std::ranges::any_of(zonesStatus, [sound](const AudioZoneStatus& status) {
            return status.zone && status.zone->AmbientSound() == sound;
        });
    }

    /// Transitions may overlap: each sees its own old sound out.
    Task<> AmbientSoundTransition(std::string nextSound) {
        // The old voice is kept here because `currentAmbientSound` is overwritten before the wait.
        // Going from "forest" to "cave" with 0.5 seconds, "forest" fades while "cave" already
        // plays, and is stopped half a second later.
        const SoundVoice fading = currentAmbientSound;
        fading.FadeTo(0, transitionDuration);
        const AudioResult next = audioProvider->PlaySound(nextSound);
        // A zone of silence may give no result. The empty voice then lets the next entry start its
        // sound afresh.
        currentAmbientSound = next ? next->Source() : SoundVoice{};
        co_await timeAdapter->Delay(Seconds{transitionDuration});
        fading.Stop();
    }

    // In seconds, and used for both the fade and the wait before the stop, so that the old sound
    // is not cut off midway.
    float transitionDuration = 0.5f;
    Ref<IAudioProvider> audioProvider;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;

    std::vector<AudioZoneStatus> zonesStatus;
    SoundVoice currentAmbientSound;
    Connection runEnd;
    Connection zoneEntry;
};

}  // namespace

void RegisterAudioZones(TypeRegistry& types) { types.Add<AudioZone, AudioZonesController>(); }

}  // namespace vorn
