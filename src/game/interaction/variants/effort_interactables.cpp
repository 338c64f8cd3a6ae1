/*
 * Interactables that ask for some effort or show that they were used. Each overrides
 * `ItemResponseToInteraction` and sooner or later calls the base version, which gives the real
 * response: after a full hold, on the last of several hits, or right after a change of material.
 * The hold and the hits keep their progress between calls, in `fillAnimation` and `currentHits`,
 * and both finish through their own `InteractionCompleted`, which tries to disable the object once
 * the response is over.
 */
#include "engine/render/renderer.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/reactions.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// Responds once the HUD's ring has filled while the crosshair stayed on it.
class InteractableHoldTime final : public Interactable {
public:
    static void Describe(Schema<InteractableHoldTime>& schema) {
        schema.Base<Interactable>()
            .Field("holdingTime", &InteractableHoldTime::holdingTime)
            .Field("audioName", &InteractableHoldTime::audioName)
            .Inject(&InteractableHoldTime::canvasRoot, &InteractableHoldTime::audioProvider);
    }

    // Skips the hold altogether: the response runs at once, and the result is true when it has
    // finished.
    Task<bool> InteractWithoutCondition(CancellationToken token) override {
        co_await InteractionCompleted(token);
        co_return true;
    }

    void StopInteraction() override {
        // Emptying the field is what permits the next hold; `Kill` then ends a ring that is still
        // filling.
        if (const auto fill = std::exchange(fillAnimation, std::nullopt)) fill->Kill();
        Ring().SetFillAmount(0);
        if (!audioName.empty()) audioProvider->Stop3DSoundOfTransform(audioName, GetTransform());
    }

private:
    void OnCreated() override {
        Interactable::OnCreated();
        Ring().SetFillAmount(0);
    }

    /// The ring outlives the level.
    void OnDestroyed() override {
        // The HUD has one ring for all, so an object that has no hold of its own leaves it alone.
        // At the end of the world it is not touched either.
        if (fillAnimation && !GetWorld().IsEnding()) StopInteraction();
    }

    Task<> ItemResponseToInteraction(CancellationToken token) override {
        // A further call during a hold, or after a finished one, neither restarts the ring nor
        // responds twice; `StopInteraction` has to come first.
        if (fillAnimation) return {};
        const Tween fill =
            GetWorld().Get<Tweens>().Animate(Ring(), &Image::FillAmount, &Image::SetFillAmount, 1, holdingTime);
        // Linear, so the ring shows the share of time held: after 2 of 5 it stands at 0.4. A
        // killed fill must not respond, which is why the response hangs on completion.
        fillAnimation = fill.SetEase(Ease::Linear).OnComplete(this, [this, token] { InteractionCompleted(token); });
        if (!audioName.empty()) audioProvider->Play3DSoundAtTransform(audioName, GetTransform());
        // This task follows the fill only; the response started on completion is not awaited
        // through it.
        return DOAsync(fill, token);
    }

    Task<> InteractionCompleted(CancellationToken token) {
        // The ring is emptied before the response, which may take a while.
        Ring().SetFillAmount(0);
        co_await Interactable::ItemResponseToInteraction(token);
        TryDisable();
    }

    Image& Ring() const { return *canvasRoot->HoldingInteractionImage(); }

    float holdingTime = 5;
    std::string audioName;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IAudioProvider> audioProvider;
    /// Kept after it has finished, so that the crosshair must leave before another hold.
    std::optional<Tween> fillAnimation;
};

/// Responds to the last of several hits. Each one before plays the hit consequences at and below its object, in turn.
class InteractableSeveralHits final : public Interactable {
public:
    static void Describe(Schema<InteractableSeveralHits>& schema) {
        schema.Base<Interactable>().Field("hitsToInteract", &InteractableSeveralHits::hitsToInteract);
    }

private:
    Task<> ItemResponseToInteraction(CancellationToken token) override {
        // With 3 hits needed, the first two play consequences and the third responds. A setting of
        // 1 or less responds to the first hit.
        if (++currentHits >= hitsToInteract) co_return co_await InteractionCompleted(token);
        for (const auto& consequence : GetObject().FindAllInChildren<IHitInteractableConsequence>()) {
            // The hit was counted before this wait, so another one arriving meanwhile adds to the
            // same count.
            co_await consequence->OnHitInteractable(token);
        }
    }

    Task<> InteractionCompleted(CancellationToken token) {
        // Reset before the response is awaited, so that a hit during it starts a new round.
        currentHits = 0;
        co_await Interactable::ItemResponseToInteraction(token);
        TryDisable();
    }

    int hitsToInteract = 3;
    int currentHits = 0;
};

/// Bears the marks of having been used.
class InteractableChangeMaterial final : public Interactable {
public:
    static void Describe(Schema<InteractableChangeMaterial>& schema) {
        schema.Base<Interactable>()
            .Required("itemRenderer", &InteractableChangeMaterial::itemRenderer)
            .Required("interactedMaterial", &InteractableChangeMaterial::interactedMaterial);
    }

private:
    Task<> ItemResponseToInteraction(CancellationToken token) override {
        // The material changes before the response begins, and nothing in this class changes it
        // back.
        itemRenderer->SetMaterial(interactedMaterial);
        return Interactable::ItemResponseToInteraction(token);
    }

    Ref<Renderer> itemRenderer;
    AssetRef<Material> interactedMaterial;
};

}  // namespace

void RegisterEffortInteractables(TypeRegistry& types) {
    types.Add<InteractableHoldTime, InteractableSeveralHits, InteractableChangeMaterial>();
}

}  // namespace vorn
