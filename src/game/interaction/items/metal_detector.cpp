/*
 * Drives a hand-held detector from the markers that the interactor preview adds and removes. Each
 * marker is traced back to its object, and those that are detectable are kept in a list. While the
 * detector may be used, every frame takes the nearest listed object, turns the needle by its
 * distance and switches the beep. Grabbing and dropping the item turn this on and off.
 */
#include "engine/scene/component.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/interfaces/player.h"
#include "game/player/interfaces/preview.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

constexpr const char* kBeep = "MetalDetectorDetecting";
constexpr float kBeepDistance = 3;
/// The pitch is read from 0 to 360, so looking up passes too.
constexpr float kLeastPitch = 40;
constexpr float kNeedleSwing = 90;

class IMetalDetectable : public virtual Tracked {
public:
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual Ref<ISelectable> Selectable() const = 0;
};

/// Lets the detector find its object, which also needs an interaction marker.
class MetalDetectable final : public Component, public IMetalDetectable {
public:
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    Ref<ISelectable> Selectable() const override { return Find<ISelectable>(); }
};

/// While it is held and pointed down, its needle and its beep tell how near the nearest marked object is. It only looks
/// at those whose markers are around the player.
class MetalDetector final : public Component {
public:
    static void Describe(Schema<MetalDetector>& schema) {
        schema.Field("canUse", &MetalDetector::canUse)
            .Required("detectMaxDistance", &MetalDetector::detectMaxDistance)
            .Required("detectMetalsPosition", &MetalDetector::detectMetalsPosition)
            .Required("detectorBar", &MetalDetector::detectorBar)
            .Inject(&MetalDetector::interactorPreview, &MetalDetector::player, &MetalDetector::audioProvider);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        // OnFrame divides by this distance, so zero must be refused at load.
        if (detectMaxDistance <= 0) reader.Fault(fields, "detectMaxDistance must be above 0");
    }

    void OnCreated() override {
        auto& grabbable = GetObject().Require<IGrabbable>();
        // OnGrab is raised at the end of ItemToHand, so the detector starts working once the item
        // is in place rather than when the grab begins.
        grabbable.OnGrab.Connect(this, [this] { canUse = true; }).Keep();
        grabbable.OnDrop.Add(this, &MetalDetector::OnDrop);
        interactorPreview->OnAddInteractable.Add(this, &MetalDetector::OnAddInteractable);
        interactorPreview->OnRemoveInteractable.Add(this, &MetalDetector::OnRemoveInteractable);
    }

    void OnDrop() {
        canUse = false;
        // OnFrame returns early from now on, so nothing else would stop a beep that is still
        // sounding.
        SetBeeping(false);
    }

    // Goes from the marker through its selectable to the object that selectable sits on. Null when
    // the marker has no selectable or the object is not detectable.
    static Ref<IMetalDetectable> MetalOf(const IInteractableHUD& marker) {
        const Ref<ISelectable> selectable = marker.Selectable();
        return selectable ? selectable->Transform()->GetObject().Find<IMetalDetectable>() : nullptr;
    }

    // Runs whether or not the detector is held, so the list is already filled when the player
    // picks it up. An object is listed once, however many markers lead to it.
    void OnAddInteractable(const Ref<IInteractableHUD>& marker) {
        const auto metal = MetalOf(*marker);
        if (metal && std::ranges::count(currentMetalDetectables, metal) == 0) currentMetalDetectables.push_back(metal);
    }

    void OnRemoveInteractable(const Ref<IInteractableHUD>& marker) {
        // For a marker that leads to no detectable object this removes null entries, which
        // NearestDistance would skip anyway.
        if (marker) std::erase(currentMetalDetectables, MetalOf(*marker));
    }

    void OnFrame() override {
        if (!canUse) return;
        const bool pointedDown = player->PlayerCamera()->Transform()->LocalEuler().x > kLeastPitch;
        // When not pointed down, the full distance stands in for a reading and rests the needle at
        // its lowest position.
        const float nearest = pointedDown ? NearestDistance() : detectMaxDistance;
        SetBeeping(pointedDown && nearest < kBeepDistance);

        Vec3 needle = detectorBar->LocalEuler();
        // Nearer means further round. With `detectMaxDistance` 10 and an object at 2.5, the factor
        // is 0.75 and the needle stands at 45; at 10 it is at -90, and at 0 it is at 90.
        needle.y = Lerp(-kNeedleSwing, kNeedleSwing, 1 - nearest / detectMaxDistance);
        detectorBar->SetLocalEuler(needle);
    }

    float NearestDistance() const {
        // Starting from the maximum means that objects farther away have no effect, and keeps the
        // needle's factor between 0 and 1.
        float nearest = detectMaxDistance;
        for (const Ref<IMetalDetectable>& metal : currentMetalDetectables) {
            if (!metal || !metal->Selectable()) continue;
            const Ref<IInteractable> interactable = metal->Selectable()->Interactable();
            // An object whose interaction is switched off is no longer detected, but one that has
            // no interactable at all still counts.
            if (interactable && !interactable->Enabled()) continue;
            // Measured from the detector's own sensing point, not from the player.
            nearest = std::min(nearest, Distance(metal->Transform()->Position(), detectMetalsPosition->Position()));
        }
        return nearest;
    }

    void SetBeeping(bool beeping) {
        // Called every frame, so it stores the new state and goes on only if that differs from the
        // old one. The sound is thus started and stopped once per change instead of restarted each
        // frame.
        if (std::exchange(turnedOnDetecting, beeping) == beeping) return;
        if (beeping) {
            audioProvider->PlaySound(kBeep);
        } else {
            audioProvider->StopSound(kBeep);
        }
    }

    bool canUse = false;
    float detectMaxDistance = 1;
    Ref<Transform> detectMetalsPosition;
    Ref<Transform> detectorBar;
    Ref<IItemsInteractorPreview> interactorPreview;
    Ref<IPlayer> player;
    Ref<IAudioProvider> audioProvider;

    std::vector<Ref<IMetalDetectable>> currentMetalDetectables;
    bool turnedOnDetecting = false;
};

}  // namespace

void RegisterMetalDetector(TypeRegistry& types) { types.Add<MetalDetectable, MetalDetector>(); }

}  // namespace vorn
