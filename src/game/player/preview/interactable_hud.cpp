/*
 * Creates markers for interactable objects and reports when the player's detection sphere enters
 * or leaves them. A source component builds a separate marker object with a kinematic body, a box
 * collider and an InteractableHUD, hangs it under a parent and initializes it. Initialize places
 * the marker and registers it with the interactor preview, which OnDestroyed undoes. Overlaps
 * reach listeners through the enter and exit events.
 */
#include "game/player/preview/interactable_hud.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn {

namespace {

constexpr Vec3 kMarkerSize{0.1f};

/// The marker of a held item is a trigger too, but not a sphere.
bool IsDetectionSphere(const Collider& collider) {
    // Both tests are needed: solid spheres fail the first and box-shaped triggers the second.
    return collider.IsTrigger() && dynamic_cast<const SphereCollider*>(&collider);
}

/// What the two ways of adding markers share.
class MarkerSource : public Component {
public:
    static void Describe(Schema<MarkerSource>& schema) {
        schema.Field("localOffset", &MarkerSource::localOffset)
            .Field("needsInteractable", &MarkerSource::needsInteractable)
            .Inject(&MarkerSource::itemsInteractorPreview);
    }

protected:
    /// Without a parent it goes under this object.
    void AddMarker(const Ref<Transform>& parent, Vec3 offset, Vec3 size, const TextureRef& icon, bool displayed) {
        SceneObject& marker = GetScene().CreateObject("HUDInteractableChild_" + GetObject().Name());
        marker.SetLayer(GetWorld().GetProject().LayerNamed("HUD"));
        marker.Add<RigidBody>().SetKinematic(true);
        marker.Add<BoxCollider>().SetSize(size);
        auto& hud = marker.Add<InteractableHUD>();
        // Parenting has to come before Initialize, which places the marker relative to its parent;
        // the collider has to exist by then too, as Initialize looks it up.
        marker.SetParent(parent ? &parent->GetObject() : &GetObject());
        // The selectable is searched from this source component, not from the new marker, so the
        // marker stands for the object that carries the source.
        hud.Initialize(itemsInteractorPreview, icon, Find<ISelectable>(), localOffset, offset, displayed,
                       needsInteractable);
    }

private:
    bool localOffset = true;
    bool needsInteractable = true;
    Ref<IItemsInteractorPreview> itemsInteractorPreview;
};

/// Gives its object one marker.
class AddInteractableHUD final : public MarkerSource {
public:
    static void Describe(Schema<AddInteractableHUD>& schema) {
        schema.Base<MarkerSource>()
            .Field("addInteractableHUDParent", &AddInteractableHUD::addInteractableHUDParent)
            .Field("offset", &AddInteractableHUD::offset)
            .Field("displayHUDSinceStart", &AddInteractableHUD::displayHUDSinceStart)
            .Field("icon", &AddInteractableHUD::icon)
            .Field("colliderSize", &AddInteractableHUD::colliderSize);
    }

private:
    void OnEnabled() override {
        // An object can be enabled many times, but it gets its marker only on the first.
        if (std::exchange(initialized, true)) return;
        AddMarker(addInteractableHUDParent, offset, colliderSize, icon, displayHUDSinceStart);
    }

    Ref<Transform> addInteractableHUDParent;
    Vec3 offset;
    bool displayHUDSinceStart = true;
    TextureRef icon;
    Vec3 colliderSize = kMarkerSize;
    bool initialized = false;
};

struct ParentOffset {
    static void Describe(Schema<ParentOffset>& schema) {
        // Content spells these two keys with capitals, unlike the other fields here; changing them
        // would break the match with stored data.
        schema.Field("ParentTransform", &ParentOffset::parentTransform).Field("Offset", &ParentOffset::offset);
    }

    Ref<Transform> parentTransform;
    Vec3 offset;
};

/// Gives its object several markers: one on each side of a door, say.
class AddMultipleInteractableHUD final : public MarkerSource {
public:
    static void Describe(Schema<AddMultipleInteractableHUD>& schema) {
        schema.Base<MarkerSource>()
            .Field("multipleHudParents", &AddMultipleInteractableHUD::multipleHudParents)
            .Field("sprite", &AddMultipleInteractableHUD::sprite);
    }

private:
    void OnCreated() override {
        // A missing list and an empty one differ: missing gives one marker on this object without
        // an icon, empty gives none.
        if (!multipleHudParents) return AddMarker(nullptr, {}, kMarkerSize, {}, true);
        for (const ParentOffset& place : *multipleHudParents) {
            AddMarker(place.parentTransform, place.offset, kMarkerSize, sprite, true);
        }
    }

    std::optional<std::vector<ParentOffset>> multipleHudParents;
    TextureRef sprite;
};

}  // namespace

void InteractableHUD::Initialize(const Ref<IItemsInteractorPreview>& preview, const TextureRef& sprite,
                                 const Ref<ISelectable>& subject, bool localOffset, Vec3 offset,
                                 bool displayHUDSinceStart, bool needsInteraction) {
    interactionPreview = preview;
    icon = sprite;
    selectable = subject;
    previewEnabled = displayHUDSinceStart;
    needsInteractable = needsInteraction;

    vorn::Transform& transform = GetTransform();
    transform.SetLocalPosition(Vec3{0});
    // With w = 0 the matrix adds no translation, only turn and scale. For an unturned, unscaled
    // marker the offset (0, 1, 0) comes out unchanged and is then read along the parent's axes.
    if (localOffset) {
        // Made at the origin and hung under its parent, a marker has no turn of its own: the offset then follows the
        // parent's axes.
        transform.SetLocalPosition(Vec3{transform.LocalToWorld() * Vec4{offset, 0}});
    } else {
        // Here the offset runs along the world's axes: a parent at (5, 0, 0) and an offset of (0,
        // 1, 0) put the marker at (5, 1, 0), however the parent is turned.
        transform.SetPosition(transform.Position() + offset);
    }
    col = Find<vorn::Collider>();
    // Registration comes last, so the preview receives a marker that is already placed and filled
    // in.
    preview->AddNewInteractable(this, icon);
}

void InteractableHUD::OnOverlapBegan(vorn::Collider& other) {
    if (IsDetectionSphere(other)) OnEnterInteractZone.Raise(this);
}

void InteractableHUD::OnOverlapEnded(vorn::Collider& other) {
    if (IsDetectionSphere(other)) OnExitInteractZone.Raise(this);
}

void InteractableHUD::OnDestroyed() {
    // The preview is null if Initialize never ran. Otherwise the marker leaves the preview first,
    // and then the object of its icon, if it has one, is destroyed with it.
    if (interactionPreview) interactionPreview->RemoveInteractable(this);
    if (hud) hud->Transform()->GetObject().Destroy();
}

void RegisterInteractableHuds(TypeRegistry& types) {
    types.Add<InteractableHUD, AddInteractableHUD, AddMultipleInteractableHUD>();
}

}  // namespace vorn
