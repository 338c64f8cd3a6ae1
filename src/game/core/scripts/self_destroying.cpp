/*
 * Components that remove their own scene object, each on its own cue: creation, a delay from the
 * start, a delay from being enabled, the end of the game, or a collision. They share no state, and
 * the delayed ones leave the countdown to the object's `DestroyAfter`. Only the collision one does
 * more first, as it freezes the object and may leave an effect behind.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "game/core/interfaces/run.h"
#include "game/core/scripts/scene_scripts.h"

namespace vorn {
namespace {

// Used for both the stuck object and its mark, so the two go at about the same time.
constexpr float kImpactSeconds = 5;
constexpr float kImpactClearance = 0.1f;

class DestroyOnStart final : public Component {
    void OnCreated() override { GetObject().Destroy(); }
};

class DestroyOnTime final : public Component {
public:
    static void Describe(Schema<DestroyOnTime>& schema) {
        schema.Field("timeToDestroy", &DestroyOnTime::timeToDestroy);
    }

private:
    void OnStart() override { GetObject().DestroyAfter(timeToDestroy); }

    float timeToDestroy = 10;
};

class DestroyOnTimeAfterActive final : public Component {
public:
    static void Describe(Schema<DestroyOnTimeAfterActive>& schema) {
        schema.Field("timeToDestroy", &DestroyOnTimeAfterActive::timeToDestroy);
    }

private:
    // The countdown is asked for on enabling rather than on start, so an object that waits
    // disabled does not use up its time.
    void OnEnabled() override { GetObject().DestroyAfter(timeToDestroy); }

    float timeToDestroy = 0.5f;
};

class DestroyOnEndGame final : public Component {
public:
    static void Describe(Schema<DestroyOnEndGame>& schema) { schema.Inject(&DestroyOnEndGame::gameRestarter); }

private:
    void OnCreated() override { gameRestarter->OnEndGame.Add(&GetObject(), &SceneObject::Destroy); }

    Ref<IGameRestarter> gameRestarter;
};

/// A projectile that sticks where it strikes, leaves a mark on anything but Vorn, and goes a little later.
class DestroyOnCollision final : public Component, public ICollisionListener {
public:
    static void Describe(Schema<DestroyOnCollision>& schema) {
        schema.Field("impactEffect", &DestroyOnCollision::impactEffect);
    }

    void OnCollided(const Collision& collision) override {
        // A kinematic body is no longer moved by forces, and without its collider it makes no
        // further contacts, so the object rests where it struck.
        GetObject().Require<RigidBody>().SetKinematic(true);
        GetObject().Require<Collider>().SetComponentEnabled(false);
        SceneObject& struck = collision.other->GetObject();
        if (impactEffect && !struck.HasTag("Vorn")) LeaveMark(struck, collision.contacts.front());
        GetObject().DestroyAfter(kImpactSeconds);
    }

private:
    void LeaveMark(SceneObject& struck, const ContactPoint& contact) const {
        // The offset lifts the mark off the surface. For a contact at height 2 with the normal (0,
        // 1, 0), it appears at height 2.1 and faces down, towards the surface.
        SceneObject& effect = GetScene().Instantiate(impactEffect, contact.point + contact.normal * kImpactClearance,
                                                     Facing(-contact.normal));
        // What nothing moves is scenery; the mark on anything else goes along with it.
        const bool isStatic = !struck.FindInParents<IMover>();
        if (!isStatic) effect.SetParent(&struck);
        effect.DestroyAfter(kImpactSeconds);
    }

    TemplateRef impactEffect;
};

}  // namespace

void RegisterSelfDestroyingScripts(TypeRegistry& types) {
    types.Add<DestroyOnStart, DestroyOnTime, DestroyOnTimeAfterActive, DestroyOnEndGame, DestroyOnCollision>();
}

}  // namespace vorn
