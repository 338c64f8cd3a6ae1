/*
 * Changes how objects and UI elements look: colours, materials, sprites, visibility, fades and
 * impact stains. One reaction answers interactions and one answers collisions; the others listen
 * for a checkable event and act when it is achieved. Targets are either named in content or found
 * among the components of the same object. Where a found target is demanded at load time it is
 * used unchecked, and elsewhere a missing one is skipped.
 */
#include <algorithm>
#include <utility>

#include "engine/physics/contacts.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/reactions/events/event_listener.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

/// Brightens a surface by a colour at every use. Its opacity stays.
class AddColorToMaterialOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<AddColorToMaterialOnInteract>& schema) {
        schema.Required("addColorRenderer", &AddColorToMaterialOnInteract::addColorRenderer)
            .Required("addColor", &AddColorToMaterialOnInteract::addColor);
    }

private:
    void React() override {
        // Starts from the present colour, so uses add up. With red at 0.2 and 0.3 added each time,
        // it goes to 0.5, 0.8 and then stays at 1, because the sum of 1.1 is clamped. A negative
        // component darkens in the same way, down to 0.
        const Color now = addColorRenderer->GetColor();
        addColorRenderer->SetColor(
            {Clamp01(now.r + addColor.r), Clamp01(now.g + addColor.g), Clamp01(now.b + addColor.b), now.a});
    }

    Ref<Renderer> addColorRenderer;
    Color addColor;
};

/// Leaves one stain, on the first thing that it strikes and that can take one.
class DecalOnCollision final : public OnCollision {
public:
    static void Describe(Schema<DecalOnCollision>& schema) {
        schema.Required("decalTemplate", &DecalOnCollision::decalTemplate)
            .Field("decalMeshes", &DecalOnCollision::decalMeshes)
            .Field("excludedTags", &DecalOnCollision::excludedTags);
    }

    void DoOnCollision(const Collision& collision) override {
        // The order matters: an excluded tag returns before `met` is set, so striking an excluded
        // object does not use up the one stain. The exchange marks the stain as spent and tells
        // whether it already was, in one step.
        if (std::ranges::count(excludedTags, collision.other->Tag()) > 0 || std::exchange(met, true)) return;
        // Relies on the collision having at least one contact; only the first is used.
        const ContactPoint& contact = collision.contacts.front();
        // Facing turns the template towards the normal, and the quarter turn about the right axis
        // then brings its up axis onto the normal, so that a flat template lies on the surface.
        const Quat upAlongNormal = Facing(contact.normal) * AroundAxis(kRight, 90);
        SceneObject& decal =
            GetScene().Instantiate(decalTemplate, contact.point + contact.normal * kLift, upAlongNormal);
        // Attached to what was struck, so that the stain goes along when that object moves.
        decal.SetParent(&collision.other->BodyObject());
        // The check also keeps Index from being asked to choose among zero meshes.
        if (!decalMeshes.empty())
            decal.Require<MeshRenderer>().SetMesh(decalMeshes[GetRandom().Index(decalMeshes.size())]);
    }

private:
    /// Keeps it from flickering with the surface.
    static constexpr float kLift = 0.02f;

    TemplateRef decalTemplate;
    /// Without any, the template keeps its own.
    std::vector<AssetRef<Mesh>> decalMeshes;
    std::vector<std::string> excludedTags;
    // Never reset, so the limit of one stain lasts for the life of this component.
    bool met = false;
};

class ChangeMaterialOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ChangeMaterialOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("changeMaterial",
                                                &ChangeMaterialOnAchieveCheckableEvent::changeMaterial);
    }

private:
    // Demands the renderer while loading, which is why the handler below can use the result of
    // Find without a check.
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<Renderer>(*this, reader, fields); }

    void EventCheckableOnAchieve() override {
        LogAchieved();
        Find<Renderer>()->SetMaterial(changeMaterial);
    }

    AssetRef<Material> changeMaterial;
};

class EnableRendererOnAchieveCheckableEvent final : public AchieveOrFailListener {
public:
    static void Describe(Schema<EnableRendererOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("meshRenderer", &EnableRendererOnAchieveCheckableEvent::meshRenderer);
    }

private:
    // The renderer follows the outcome: shown once the event is achieved, hidden once it has
    // failed. Until either happens it keeps the state it was given.
    void EventCheckableOnAchieve() override { meshRenderer->SetComponentEnabled(true); }
    void EventCheckableOnFail() override { meshRenderer->SetComponentEnabled(false); }

    Ref<Renderer> meshRenderer;
};

class ChangeSpriteOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ChangeSpriteOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("sprite", &ChangeSpriteOnAchieveCheckableEvent::sprite);
    }

private:
    void EventCheckableOnAchieve() override {
        // The image is optional here: on an object without one, the achievement changes nothing.
        if (const auto image = Find<Image>()) image->SetSprite(sprite);
    }

    TextureRef sprite;
};

class ChangeUIColorOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ChangeUIColorOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Required("color", &ChangeUIColorOnAchieveCheckableEvent::color);
    }

private:
    void EventCheckableOnAchieve() override {
        // Image and label are handled separately, so an object may have either, both or neither.
        if (const auto image = Find<Image>()) image->SetColor(color);
        if (const auto label = Find<Label>()) label->SetColor(color);
    }

    Color color;
};

class FadeImageOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<FadeImageOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>()
            .Field("startColor", &FadeImageOnAchieveCheckableEvent::startColor)
            .Field("endAlpha", &FadeImageOnAchieveCheckableEvent::endAlpha)
            .Field("duration", &FadeImageOnAchieveCheckableEvent::duration)
            .Inject(&FadeImageOnAchieveCheckableEvent::tweens);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<Image>(*this, reader, fields); }

    void EventCheckableOnAchieve() override {
        Image& image = *Find<Image>();
        // Set before the tween begins, so the fade sets out from startColor and not from the
        // colour that the image had until now.
        image.SetColor(startColor);
        // The target is startColor with another alpha, so only the opacity moves. Opaque red with
        // endAlpha 0 and duration 2 stays red and fades out over 2.
        tweens->Animate(image, &Image::GetColor, &Image::SetColor, startColor.WithAlpha(endAlpha), duration);
    }

    Color startColor;
    float endAlpha = 0;
    float duration = 0;
    Ref<Tweens> tweens;
};

}  // namespace

void RegisterLookReactions(TypeRegistry& types) {
    types.Add<AddColorToMaterialOnInteract, DecalOnCollision, ChangeMaterialOnAchieveCheckableEvent,
              EnableRendererOnAchieveCheckableEvent, ChangeSpriteOnAchieveCheckableEvent,
              ChangeUIColorOnAchieveCheckableEvent, FadeImageOnAchieveCheckableEvent>();
}

}  // namespace vorn
