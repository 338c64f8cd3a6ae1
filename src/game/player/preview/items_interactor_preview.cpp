#include "game/player/preview/items_interactor_preview.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

/// The share of the screen along each edge in which no icon shows.
constexpr float kScreenMargin = 0.05f;

bool IsOnScreen(Vec3 viewport) {
    const auto inside = [](float share) { return share > kScreenMargin && share < 1 - kScreenMargin; };
    return viewport.z >= 0 && inside(viewport.x) && inside(viewport.y);
}

void HideView(const IInteractableHUD& marker) {
    if (const Ref<IHUD> view = marker.Hud(); view && view->Visible()) view->Hide(CancellationToken{});
}

}  // namespace

void ItemsInteractorPreview::Describe(Schema<ItemsInteractorPreview>& schema) {
    schema.Required("hudTemplate", &ItemsInteractorPreview::hudTemplate)
        .Required("checkCollisionLayer", &ItemsInteractorPreview::checkCollisionLayer)
        .Required("defaultIcon", &ItemsInteractorPreview::defaultIcon)
        .Required("opacityByDistance", &ItemsInteractorPreview::opacityByDistance)
        .Required("defaultPreviewDistance", &ItemsInteractorPreview::defaultPreviewDistance)
        .Inject(&ItemsInteractorPreview::canvasRoot, &ItemsInteractorPreview::player, &ItemsInteractorPreview::settings,
                &ItemsInteractorPreview::gameRestarter, &ItemsInteractorPreview::physics);
}

void ItemsInteractorPreview::OnCreated() {
    const SceneObject& body = player->PlayerMovement()->CharacterController()->GetObject();
    detectionCollider = body.FindChild("InteractableHudsDetector")->Require<SphereCollider>();
    SetPreviewDistance(defaultPreviewDistance);
    gameRestarter->OnEndGame.Add(this, &ItemsInteractorPreview::OnEndGame);
}

float ItemsInteractorPreview::PreviewDistance() const { return detectionCollider->Radius(); }

void ItemsInteractorPreview::SetPreviewDistance(float value) { detectionCollider->SetRadius(value); }

void ItemsInteractorPreview::AddNewInteractable(const Ref<IInteractableHUD>& interactableHUD, const TextureRef& icon) {
    allHuds.push_back(interactableHUD);
    interactableHUD->OnEnterInteractZone.AddOnce(this, &ItemsInteractorPreview::OnEnterRange);
    interactableHUD->OnExitInteractZone.AddOnce(this, &ItemsInteractorPreview::OnExitRange);
    if (!interactableHUD->Hud()) interactableHUD->SetHUD(CreateView(icon ? icon : defaultIcon));
}

Ref<IHUD> ItemsInteractorPreview::CreateView(const TextureRef& icon) {
    SceneObject& object = GetScene().Instantiate(hudTemplate, &canvasRoot->HudsImage()->GetObject());
    object.SetActive(false);
    auto& view = object.Require<IHUD>();
    view.Icon()->SetSprite(icon);
    return view;
}

void ItemsInteractorPreview::RemoveInteractable(const Ref<IInteractableHUD>& interactableHUD) {
    std::erase(currentHuds, interactableHUD);
    std::erase(allHuds, interactableHUD);
}

void ItemsInteractorPreview::OnEnterRange(const Ref<IInteractableHUD>& marker) {
    if (std::ranges::count(currentHuds, marker) > 0) return;
    currentHuds.push_back(marker);
    OnAddInteractable.Raise(marker);
}

void ItemsInteractorPreview::OnExitRange(const Ref<IInteractableHUD>& marker) {
    if (std::erase(currentHuds, marker) == 0) return;
    HideView(*marker);
    OnRemoveInteractable.Raise(marker);
}

void ItemsInteractorPreview::Stop() {
    canPreview = false;
    for (const Ref<IInteractableHUD>& marker : currentHuds) HideView(*marker);
    currentHuds.clear();
}

void ItemsInteractorPreview::OnEndGame() {
    Stop();
    for (const Ref<IInteractableHUD>& marker : std::exchange(allHuds, {})) marker->Transform()->GetObject().Destroy();
}

void ItemsInteractorPreview::OnLateFrame() {
    if (!canPreview || !settings->InteractionPreview()) return;
    for (const Ref<IInteractableHUD>& marker : currentHuds) Display(*marker);
}

void ItemsInteractorPreview::Display(const IInteractableHUD& marker) {
    const Camera& camera = *player->PlayerCamera()->Camera();
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 position = marker.Transform()->Position();
    const Vec3 screenPoint = camera.WorldToScreen(position);
    const bool shown = camera.IsLive() && (!marker.NeedsInteractable() || IsUsable(marker)) &&
                       IsOnScreen(camera.ScreenToViewport(screenPoint)) && IsInSight(marker, eye);
    if (!shown) return HideView(marker);

    IHUD& view = *marker.Hud();
    if (!view.Visible()) view.Show(CancellationToken{});
    view.Transform()->SetPosition({screenPoint.x, screenPoint.y, 0});
    view.SetOpacity(opacityByDistance.Evaluate(Clamp01(1 - Distance(eye, position) / PreviewDistance())));
}

bool ItemsInteractorPreview::IsUsable(const IInteractableHUD& marker) const {
    if (!marker.Enabled() || !player->CanLook() || !player->CanMove()) return false;
    const Ref<ISelectable> subject = marker.Selectable();
    if (!subject || !subject->IsActive() || !subject->Interactable() || !subject->Interactable()->Enabled())
        return false;
    if (subject->Grabbable() && subject->Grabbable() == player->ItemsGrabber()->CurrentItem()) return false;
    return !subject->Consumable() || !subject->Consumable()->Consumed();
}

bool ItemsInteractorPreview::IsInSight(const IInteractableHUD& marker, Vec3 eye) const {
    const auto hit = physics->CastLine(eye, marker.Transform()->Position(), checkCollisionLayer, Triggers::Ignore);
    if (!hit) return false;
    if (hit->collider == marker.Collider()) return true;
    return marker.Selectable() && std::ranges::count(marker.Selectable()->Collider(), hit->collider) > 0;
}

}  // namespace vorn
