/*
 * Handles props that physics sets off. A `FallObjectTrigger` frees the body above it and then arms
 * the parent's `Collisionable`, which from then on reports hard knocks to its listeners and
 * reactions. Apart from these two, the particle receiver turns the hits of an emitter into cures.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/reactions.h"
#include "game/interaction/interfaces/weapons.h"

namespace vorn {

namespace {

/// Once armed, tells its object's `IOnCollision` reactions of every knock that is hard enough.
class Collisionable final : public Component, public ICollisionable, public virtual ICollisionListener {
public:
    static void Describe(Schema<Collisionable>& schema) {
        schema.Field("minVelocityForEvent", &Collisionable::minVelocityForEvent)
            .Field("kinematicOnStart", &Collisionable::kinematicOnStart)
            .Field("fireEventsEnabled", &Collisionable::fireEventsEnabled);
    }

    void SetFireEventsEnabled(bool value) override { fireEventsEnabled = value; }

private:
    // The content's setting replaces whatever the body had; by default it is held still until
    // something makes it non-kinematic.
    void OnStart() override { GetObject().Require<RigidBody>().SetKinematic(kinematicOnStart); }

    void OnCollided(const Collision& collision) override {
        // A knock exactly at the limit counts: with a limit of 2, a speed of 2 is reported and 1.9
        // is not. The default of 0 lets every knock through once armed.
        if (!fireEventsEnabled || Length(collision.impactVelocity) < minVelocityForEvent) return;
        OnCollision.Raise(collision);
        GetObject().ForEach<IOnCollision>([&](IOnCollision& reaction) { reaction.DoOnCollision(collision); });
    }

    float minVelocityForEvent = 0;
    bool kinematicOnStart = true;
    bool fireEventsEnabled = false;
};

/// A trigger volume below a held-up object, which it lets fall, once, when something with one of the tags enters.
class FallObjectTrigger final : public Component, public virtual ITriggerListener {
public:
    static void Describe(Schema<FallObjectTrigger>& schema) { schema.Field("tags", &FallObjectTrigger::tags); }

private:
    void OnStart() override {
        rb = GetObject().FindInParents<RigidBody>();
        // With no body to let fall, the volume is switched off for good.
        if (!rb) SwitchOff();
        // Only the direct parent is searched, whereas the body may sit higher up.
        if (const SceneObject* parent = GetObject().Parent()) collisionableObject = parent->Find<ICollisionable>();
    }

    void OnOverlapBegan(Collider& other) override {
        // An empty tag list matches nothing, so the object then stays up.
        if (!rb || std::ranges::find(tags, other.Tag()) == tags.end()) return;
        rb->SetKinematic(false);
        // Switching the collider off is what makes the fall happen once.
        SwitchOff();
        // Armed only now, so that knocks while the object still hangs are not reported.
        if (collisionableObject) collisionableObject->SetFireEventsEnabled(true);
    }

    // Needs a collider beside this component.
    void SwitchOff() { Find<Collider>()->SetComponentEnabled(false); }

    std::vector<std::string> tags;
    Ref<RigidBody> rb;
    Ref<ICollisionable> collisionableObject;
};

/// Cures every curable enemy that the particles of the emitter beside it strike.
class ParticleCollisionReceiver final : public Component {
    void OnCreated() override {
        GetObject()
            .Require<ParticleEmitter>()
            .OnParticleHit
            .Connect(this,
                     [](SceneObject& struck) {
                         // The struck object itself must hold the `IEnemyCurable`; hits on
                         // anything else are ignored.
                         if (const auto enemy = struck.Find<IEnemyCurable>()) enemy->Cure();
                     })
            .Keep();
    }
};

}  // namespace

void RegisterCollisionProps(TypeRegistry& types) {
    types.Add<Collisionable, FallObjectTrigger, ParticleCollisionReceiver>();
}

}  // namespace vorn
