/*
 * Scripts that answer physical contact. Two of them listen for a collider that enters their
 * trigger and act only if its object bears the configured tag: one shows a message, the other sets
 * a list of bodies loose. A third listens to the character controller and pushes what it touches,
 * choosing the strength by tag. None of them remembers earlier contacts, so each new contact is
 * handled like the first.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/scripts/scene_scripts.h"
#include "game/services/interfaces/localization.h"

namespace vorn {
namespace {

// In degrees, for each of the three axes.
constexpr int kWidestTumble = 180;
constexpr float kTumbleSeconds = 2;

class ShowTextOnTriggerEnter final : public Component, public ITriggerListener {
public:
    static void Describe(Schema<ShowTextOnTriggerEnter>& schema) {
        schema.Required("tagToDetect", &ShowTextOnTriggerEnter::tagToDetect)
            .Required("messageText", &ShowTextOnTriggerEnter::messageText)
            .Inject(&ShowTextOnTriggerEnter::canvasRoot, &ShowTextOnTriggerEnter::localizationService);
    }

    void OnOverlapBegan(Collider& other) override {
        if (!other.GetObject().HasTag(tagToDetect)) return;
        // The text is looked up at the moment of entry, so `messageText` is a key for the
        // localization service and not the words to show.
        canvasRoot->GameMessageView()->ShowMessage(localizationService->GetLocalizedText(messageText), {});
    }

private:
    std::string tagToDetect;
    std::string messageText;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ILocalizationService> localizationService;
};

// A body and the push it gets. With the default force of zero, the body is still set loose and
// turned.
struct ObjectTransformToMove {
    static void Describe(Schema<ObjectTransformToMove>& schema) {
        schema.Required("objectToMove", &ObjectTransformToMove::objectToMove)
            .Field("force", &ObjectTransformToMove::force);
    }

    Ref<RigidBody> objectToMove;
    /// Newtons, for one physics step.
    Vec3 force;
};

/// Knocks things off their shelves when somebody passes.
class ThrowObjectsOnTriggerEnter final : public Component, public ITriggerListener {
public:
    static void Describe(Schema<ThrowObjectsOnTriggerEnter>& schema) {
        schema.Required("otherTag", &ThrowObjectsOnTriggerEnter::otherTag)
            .Required("objectsToThrow", &ThrowObjectsOnTriggerEnter::objectsToThrow);
    }

    void OnOverlapBegan(Collider& other) override {
        if (!other.GetObject().HasTag(otherTag)) return;
        for (const auto& [body, force] : objectsToThrow) {
            // Comes before the force, because a kinematic body does not respond to forces.
            body->SetKinematic(false);
            // The force lasts for one step, so the speed it gives depends on the mass: 100 newtons
            // on 2 kilograms over a step of 0.02 seconds add 100 * 0.02 / 2 = 1 metre per second.
            body->AddForce(force);
            const Vec3 angles{RandomAngle(), RandomAngle(), RandomAngle()};
            // The force gives the body its flight and this tween gives it its turn, towards an
            // orientation drawn anew for each body.
            GetWorld().Get<Tweens>().RotateTo(body->GetTransform(), angles, kTumbleSeconds, Space::Local);
        }
    }

private:
    float RandomAngle() const { return static_cast<float>(GetRandom().Range(0, kWidestTumble)); }

    std::string otherTag;
    std::vector<ObjectTransformToMove> objectsToThrow;
};

/// Lets the character controller beside it shove loose things and bodies out of its way.
class PlayerPushRigidbodies final : public Component, public IControllerListener {
public:
    static void Describe(Schema<PlayerPushRigidbodies>& schema) {
        schema.Field("pushForceObjects", &PlayerPushRigidbodies::pushForceObjects)
            .Field("pushForceEnemies", &PlayerPushRigidbodies::pushForceEnemies);
    }

    void OnControllerTouched(const ControllerHit& hit) override {
        const SceneObject& touched = hit.collider->GetObject();
        // An object that also bears the "Pushable" tag still counts as an enemy and gets the
        // enemies' strength.
        const bool isEnemy = touched.HasTag("Chicken") || touched.HasTag("Body");
        if (!isEnemy && !touched.HasTag("Pushable")) return;
        // The tag is read from the touched collider's object, but the body is looked for up the
        // hierarchy. A part of a larger figure therefore needs the tag itself.
        const Ref<RigidBody> body = touched.FindInParents<RigidBody>();
        if (!body || body->IsKinematic()) return;
        const float speed = isEnemy ? pushForceEnemies : pushForceObjects;
        // A velocity change leaves mass out, so the field works as a speed: 2 adds 2 metres per
        // second to light and heavy bodies alike. The push goes the way the controller faces, and
        // acts at the point of contact, so an off-centre touch also spins the body.
        body->AddForceAt(GetTransform().Forward() * speed, hit.point, ForceMode::VelocityChange);
    }

private:
    // Both strengths are zero unless the scene sets them, and a push of zero moves nothing.
    float pushForceObjects = 0;
    float pushForceEnemies = 0;
};

/// Marks the volume of a ladder.
class ClimbTrigger final : public Component {};

}  // namespace

// `ObjectTransformToMove` is not listed, since it is no component but data inside
// `ThrowObjectsOnTriggerEnter`.
void RegisterPhysicsScripts(TypeRegistry& types) {
    types.Add<ShowTextOnTriggerEnter, ThrowObjectsOnTriggerEnter, PlayerPushRigidbodies, ClimbTrigger>();
}

}  // namespace vorn
