/*
 * Turns noise reports into one decaying loudness level and tells listeners when it is high enough
 * to hear. Trigger volumes report through AddNoise; once the level reaches the threshold, OnNoise
 * passes on the position, its location and the intensity. OnFrame lowers the level and clears it
 * after a long enough quiet spell.
 */
#include "game/core/noise.h"

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/core/interfaces/noise.h"
#include "game/core/recognition.h"
#include "game/enemies/ai/interfaces/zones.h"

namespace vorn {
namespace {

constexpr float kDecayPerSecond = 0.5f;

/// Keeps one noise level for the whole level. Reports raise it, and it decays with game time.
class NoiseManager final : public Component, public INoiseManager {
public:
    static void Describe(Schema<NoiseManager>& schema) {
        schema.Field("noiseThreshold", &NoiseManager::noiseThreshold)
            .Field("secondsToEraseNoiseLevel", &NoiseManager::secondsToEraseNoiseLevel)
            .Inject(&NoiseManager::locationsManager);
    }

    bool SilentMode() const override { return silentMode; }
    void SetSilentMode(bool value) override { silentMode = value; }

    void AddNoise(Vec3 position, NoiseIntensity intensity, float value) override {
        // A value between 0 and 1 is dropped whole while the level is already audible: it adds
        // nothing, raises no event and does not restart the quiet timer.
        const bool drownedOut = value > 0 && value < 1 && IsAudible();
        if (silentMode || drownedOut || intensity == NoiseIntensity::Silence) return;

        const float amount = AmountOf(intensity);
        // A value of 0 means the amount that goes with the intensity. At the default threshold of
        // 10 that is 1 for Weak, 5 for Medium and 10 for Strong or Alarm, so one Strong report is
        // heard by itself.
        noiseCurrentLevel += value != 0 ? value : amount;
        // A weaker noise does not shorten the wait that a stronger one has set.
        currentSecondsToEraseNoiseLevel =
            std::max(currentSecondsToEraseNoiseLevel, secondsToEraseNoiseLevel * static_cast<float>(intensity));
        secondsFromLastNoise = 0;
        eraseNoise = true;
        if (amount != 0 && IsAudible()) {
            OnNoise.Raise(position, locationsManager->GetLocationFromPosition(position), intensity);
        }
    }

    void SetToSilence() override {
        // secondsFromLastNoise can stay as it is, since AddNoise zeroes it before OnFrame counts
        // again.
        noiseCurrentLevel = 0;
        currentSecondsToEraseNoiseLevel = 0;
        eraseNoise = false;
    }

private:
    void OnFrame() override {
        if (!eraseNoise) return;
        const float step = GetClock().Step();
        noiseCurrentLevel = std::max(noiseCurrentLevel - kDecayPerSecond * step, 0.0f);
        secondsFromLastNoise += step;
        // The wait can end before the decay does: after 15 quiet seconds a level of 10 is still
        // 2.5, and is dropped to 0 here.
        if (secondsFromLastNoise >= currentSecondsToEraseNoiseLevel) SetToSilence();
    }

    bool IsAudible() const { return noiseCurrentLevel >= noiseThreshold; }

    float AmountOf(NoiseIntensity intensity) const {
        switch (intensity) {
            case NoiseIntensity::Weak:
                return noiseThreshold / 10;
            case NoiseIntensity::Medium:
                return noiseThreshold / 2;
            case NoiseIntensity::Strong:
            case NoiseIntensity::Alarm:
                return noiseThreshold;
            default:
                return 0;
        }
    }

    float noiseThreshold = 10;
    /// For each step of intensity.
    float secondsToEraseNoiseLevel = 15;
    Ref<ILocationsManager> locationsManager;
    float noiseCurrentLevel = 0;
    float currentSecondsToEraseNoiseLevel = 0;
    float secondsFromLastNoise = 0;
    bool eraseNoise = false;
    bool silentMode = false;
};

/// Reports a noise at another object, while that is active, when anything enters the volume.
class DoNoiseOnTriggerEnter : public Component, public ITriggerListener {
public:
    static void Describe(Schema<DoNoiseOnTriggerEnter>& schema) {
        schema.Required("noiseIntensity", &DoNoiseOnTriggerEnter::noiseIntensity)
            .Required("objectThatDoesNoise", &DoNoiseOnTriggerEnter::objectThatDoesNoise)
            .Inject(&DoNoiseOnTriggerEnter::noiseManager);
    }

    void OnOverlapBegan(Collider&) override {
        if (!objectThatDoesNoise || !objectThatDoesNoise->IsActive()) return;
        noiseManager->AddNoise(objectThatDoesNoise->GetTransform().Position(), noiseIntensity);
    }

private:
    NoiseIntensity noiseIntensity = NoiseIntensity::Silence;
    Ref<SceneObject> objectThatDoesNoise;
    Ref<INoiseManager> noiseManager;
};

class DoNoiseOnPlayerTriggerEnter final : public DoNoiseOnTriggerEnter {
public:
    void OnOverlapBegan(Collider& other) override {
        // PlayerOf also accepts a bone or a held item, so the walking capsule need not be what
        // enters.
        if (PlayerOf(other)) DoNoiseOnTriggerEnter::OnOverlapBegan(other);
    }
};

}  // namespace

void RegisterNoiseTypes(TypeRegistry& types) {
    types.Add<NoiseManager, DoNoiseOnTriggerEnter, DoNoiseOnPlayerTriggerEnter>();
}

}  // namespace vorn
