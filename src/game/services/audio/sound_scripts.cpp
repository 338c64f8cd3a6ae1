/*
 * Small components that turn events into sounds: a named method call, a click or a toggle, the
 * object being enabled or started, or a tagged collider entering. They share the audio provider
 * that SoundComponent injects, and their intermediate bases hold the sound's name. The control
 * sounds go out without a place, and the others play at a transform. The base for enabled objects
 * also does the stopping, so its derived classes only start sounds.
 */
#include "engine/physics/contacts.h"
#include "engine/ui/controls.h"
#include "game/services/audio/sound_component.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

/// Plays the sound that a clip, a timeline or a button names.
class SoundPlayer final : public SoundComponent {
public:
    static void Describe(Schema<SoundPlayer>& schema) {
        // PlayHere is protected in the base, so its address has to be taken through SoundPlayer;
        // naming it through SoundComponent would not compile here.
        schema.Base<SoundComponent>().Method("PlaySound", &SoundPlayer::PlayHere);
    }
};

/// The sound of a control, which has no place.
class ControlSound : public SoundComponent {
public:
    static void Describe(Schema<ControlSound>& schema) {
        schema.Base<SoundComponent>().Required("audioName", &ControlSound::audioName);
    }

protected:
    void Play() { audioProvider->PlaySound(audioName); }

private:
    std::string audioName;
};

class PlaySoundOnClick final : public ControlSound {
    void OnCreated() override {
        GetObject().Require<Button>().OnClick.Connect(this, [this] { Play(); }).Keep();
    }
};

class PlaySoundOnClickCheckbox final : public ControlSound {
    void OnCreated() override {
        GetObject().Require<Toggle>().OnValueChanged.Add(this, &PlaySoundOnClickCheckbox::OnValueChanged);
    }

    void OnValueChanged(bool isOn) {
        // Only a change to on is heard; switching the toggle off is silent.
        if (isOn) Play();
    }
};

/// Switching it off stops every sound on its object, whoever played it.
class SoundWhileEnabled : public SoundComponent {
public:
    static void Describe(Schema<SoundWhileEnabled>& schema) {
        schema.Base<SoundComponent>().Required("soundName", &SoundWhileEnabled::soundName);
    }

protected:
    std::string soundName;

private:
    void OnDisabled() override {
        // With an empty provider reference, disabling the object does nothing.
        if (audioProvider) audioProvider->StopAll3DSoundOfTransform(GetTransform());
    }
};

class PlaySoundAndFollowOnEnable final : public SoundWhileEnabled {
    // Runs at every enable, and the base stops the sound at every disable, so the sound is
    // requested anew each time the object comes back on.
    void OnEnabled() override { audioProvider->Play3DSoundFollowingTransform(soundName, GetTransform()); }
};

/// Plays once in the object's life, whatever `justOneTime` says.
class PlaySoundOnEnable final : public SoundWhileEnabled {
public:
    static void Describe(Schema<PlaySoundOnEnable>& schema) {
        schema.Base<SoundWhileEnabled>().Field("justOneTime", &PlaySoundOnEnable::justOneTime);
    }

private:
    void OnStart() override {
        PlayHere(soundName);
        soundPlayed = true;
    }

    bool justOneTime = true;
    bool soundPlayed = false;
};

class PlaySoundOnTriggerEnter : public SoundComponent, public virtual ITriggerListener {
public:
    static void Describe(Schema<PlaySoundOnTriggerEnter>& schema) {
        schema.Base<SoundComponent>()
            .Required("otherTag", &PlaySoundOnTriggerEnter::otherTag)
            .Required("audioName", &PlaySoundOnTriggerEnter::audioName);
    }

    void OnOverlapBegan(Collider& other) override {
        if (other.HasTag(otherTag)) Play(audioName);
    }

private:
    // The step that a derived class may replace. The tag has been checked by then, so an override
    // decides only whether and where to play.
    virtual void Play(const std::string& soundName) { PlayHere(soundName); }

    std::string otherTag;
    std::string audioName;
};

class PlaySoundWithProbabilityOnTriggerEnter final : public PlaySoundOnTriggerEnter {
public:
    static void Describe(Schema<PlaySoundWithProbabilityOnTriggerEnter>& schema) {
        using Self = PlaySoundWithProbabilityOnTriggerEnter;
        schema.Base<PlaySoundOnTriggerEnter>()
            .Required("probability", &Self::probability)
            .Field("optionalTransformToPlaySound", &Self::optionalTransformToPlaySound);
    }

private:
    void Play(const std::string& soundName) override {
        // With a probability of 0.25, a draw of 0.1 plays and a draw of 0.25 does not. The default
        // of 0 lets no draw from 0 upwards through.
        if (GetRandom().Value() >= probability) return;
        // Without an optional transform in content, the sound falls back to this object's own
        // place.
        Transform& place = optionalTransformToPlaySound ? *optionalTransformToPlaySound : GetTransform();
        audioProvider->Play3DSoundAtTransform(soundName, place);
    }

    float probability = 0;
    Ref<Transform> optionalTransformToPlaySound;
};

}  // namespace

void RegisterSoundScripts(TypeRegistry& types) {
    // ControlSound and SoundWhileEnabled are left out because they are only bases for the types
    // listed here.
    types.Add<SoundPlayer, PlaySoundOnClick, PlaySoundOnClickCheckbox, PlaySoundAndFollowOnEnable, PlaySoundOnEnable,
              PlaySoundOnTriggerEnter, PlaySoundWithProbabilityOnTriggerEnter>();
}

}  // namespace vorn
