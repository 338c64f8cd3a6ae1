#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interaction_families.h"

namespace vorn {

namespace {

/// On the electric gun's charge: shocks the enemy that it hits.
class ElectrifyEnemyProjectil final : public Component, public virtual ICollisionListener {
    void OnCollided(const Collision& collision) override {
        if (const auto victim = collision.other->GetObject().FindInParents<IElectrocutable>()) victim->Electrocute();
    }
};

}  // namespace

void RegisterElectrifyEnemyProjectil(TypeRegistry& types) { types.Add<ElectrifyEnemyProjectil>(); }

}  // namespace vorn
