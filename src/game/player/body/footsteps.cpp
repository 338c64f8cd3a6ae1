/*
 * Chooses the sound of the player's steps by the surface he last touched. `FloorDetector` raises
 * an event when the touched tag changes, and `PlayerSoundEvents` subscribes once injected and
 * remembers that tag. The step methods only read the remembered tag when they are called, so
 * touching a new surface makes no sound by itself.
 */
#include "game/player/body/footsteps.h"

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

struct SurfaceSound {
    std::string_view tag;
    // A string and not a view, because `PlaySound` takes a `const std::string&` and can then use
    // the entry as it is.
    std::string sound;
};

constexpr std::string_view kMetal = "MetallicSurface";

/// Reports the tag of whatever the character controller touches, walls included.
class FloorDetector final : public Component, public virtual IControllerListener {
public:
    Event<const std::string&> OnFloorTagChanged;

private:
    void OnControllerTouched(const ControllerHit& hit) override {
        // Only a change gets through: touching metal, metal and then carpet raises two events, not
        // three.
        if (hit.collider->Tag() == lastTag) return;
        lastTag = hit.collider->Tag();
        OnFloorTagChanged.Raise(lastTag);
    }

    std::string lastTag;
};

/// Answers the events of the body's clips. No enemy hears these sounds.
class PlayerSoundEvents final : public Component {
public:
    static void Describe(Schema<PlayerSoundEvents>& schema) {
        schema.Required("floorDetector", &PlayerSoundEvents::floorDetector)
            .Field("climbStepName", &PlayerSoundEvents::climbStepName)
            .Method("OnStep", &PlayerSoundEvents::OnStep)
            .Method("OnCrawlStep", &PlayerSoundEvents::OnCrawlStep)
            .Method("OnClimbStep", &PlayerSoundEvents::OnClimbStep)
            .Method("PlaySound", &PlayerSoundEvents::PlaySound)
            .Inject(&PlayerSoundEvents::audioProvider);
    }

private:
    void OnInjected() override { floorDetector->OnFloorTagChanged.Add(this, &PlayerSoundEvents::NoteSurface); }
    void NoteSurface(const std::string& tag) { lastSurface = tag; }

    void OnStep() {
        static const std::array<SurfaceSound, 4> kSteps{{{kMetal, "PlayerMetalStep"},
                                                         {"CarpetSurface", "PlayerCarpetStep"},
                                                         {"CementSurface", "PlayerCementStep"},
                                                         {"TileSurface", "PlayerTileStep"}}};
        // A tag that is not in the table leaves the step silent. Crawling differs: there,
        // everything but metal shares one sound.
        const auto step = std::ranges::find(kSteps, lastSurface, &SurfaceSound::tag);
        if (step != kSteps.end()) PlaySound(step->sound);
    }

    void OnCrawlStep() { PlaySound(lastSurface == kMetal ? "PlayerMetalCrawl" : "PlayerNormalCrawl"); }
    void OnClimbStep() { PlaySound(climbStepName); }
    void PlaySound(const std::string& soundName) { audioProvider->PlaySound(soundName); }

    Ref<FloorDetector> floorDetector;
    std::string climbStepName;
    Ref<IAudioProvider> audioProvider;
    std::string lastSurface;
};

}  // namespace

void RegisterPlayerFootsteps(TypeRegistry& types) { types.Add<FloorDetector, PlayerSoundEvents>(); }

}  // namespace vorn
