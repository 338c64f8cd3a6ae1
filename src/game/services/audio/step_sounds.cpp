#include "engine/physics/physics.h"
#include "game/services/audio/sound_component.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

/// Answers the step events of a character's clips with the sound of the floor under it.
class GroundDetector final : public SoundComponent, public virtual IControllerListener {
public:
    static void Describe(Schema<GroundDetector>& schema) {
        schema.Base<SoundComponent>()
            .Field("carpetStep", &GroundDetector::carpetStep)
            .Field("cementStep", &GroundDetector::cementStep)
            .Field("tileStep", &GroundDetector::tileStep)
            .Field("metalStep", &GroundDetector::metalStep)
            .Field("crouchMetalStep", &GroundDetector::crouchMetalStep)
            .Field("crouchNormalStep", &GroundDetector::crouchNormalStep)
            .Inject(&GroundDetector::physics)
            .Method("OnStep", &GroundDetector::OnStep)
            .Method("OnCrawlStep", &GroundDetector::OnCrawlStep);
    }

    void OnControllerTouched(const ControllerHit& hit) override { lastSurface = hit.collider->Tag(); }

private:
    static constexpr std::string_view kMetal = "MetallicSurface";
    /// A ray skips the collider that it starts in, and feet may rest on the floor or a hair below it.
    static constexpr float kRayLift = 0.05f;

    void OnStep() {
        RefreshSurface();
        if (lastSurface == "CarpetSurface") PlayHere(carpetStep);
        if (lastSurface == "CementSurface") PlayHere(cementStep);
        if (lastSurface == "TileSurface") PlayHere(tileStep);
        if (lastSurface == kMetal) PlayHere(metalStep);
    }

    void OnCrawlStep() {
        RefreshSurface();
        PlayHere(lastSurface == kMetal ? crouchMetalStep : crouchNormalStep);
    }

    void RefreshSurface() {
        const Vec3 up = GetTransform().Up();
        const Ray down{GetTransform().Position() + up * kRayLift, -up};
        if (const auto hit = physics->CastRay(down, Physics::kUnlimited, LayerMask::All(), Triggers::Ignore)) {
            lastSurface = hit->collider->Tag();
        }
    }

    std::string carpetStep = "VornCarpetStep";
    std::string cementStep = "VornCementStep";
    std::string tileStep = "VornTileStep";
    std::string metalStep = "VornMetalStep";
    std::string crouchMetalStep = "VornMetalCrawl";
    std::string crouchNormalStep = "VornNormalCrawl";
    Ref<Physics> physics;
    std::string lastSurface;
};

/// Answers the events of a character's clips with fixed sounds, or with the one that the event names.
class SoundEventsReceiver final : public SoundComponent {
public:
    static void Describe(Schema<SoundEventsReceiver>& schema) {
        schema.Base<SoundComponent>()
            .Field("playSound", &SoundEventsReceiver::playSound)
            .Field("stepSound", &SoundEventsReceiver::stepSound)
            .Field("playIn3D", &SoundEventsReceiver::playIn3D)
            .Method("PlaySound", &SoundEventsReceiver::PlaySound)
            .Method("OnStep", &SoundEventsReceiver::OnStep)
            .Method("OnCrawlStep", &SoundEventsReceiver::OnStep)
            .Method("PrimaryRestState", &SoundEventsReceiver::Ignore)
            .Method("SliderIn", &SoundEventsReceiver::Ignore);
    }

private:
    void PlaySound(const std::string& soundName) {
        if (!playSound) return;
        if (playIn3D) {
            PlayHere(soundName);
        } else {
            audioProvider->PlaySound(soundName);
        }
    }

    void OnStep() {
        if (playSound) PlayHere(stepSound);
    }

    /// For the events that the keeper's clips raise for his other components.
    void Ignore() {}

    bool playSound = false;
    std::string stepSound;
    bool playIn3D = true;
};

}  // namespace

void RegisterStepSounds(TypeRegistry& types) { types.Add<GroundDetector, SoundEventsReceiver>(); }

}  // namespace vorn
