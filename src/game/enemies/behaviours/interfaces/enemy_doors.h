#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn {

class IEnemyWalker;

/// An interactable that enemies use too.
class IInteractableByEnemy : public virtual IInteractable {
public:
    virtual Task<> InteractByEnemy(Vec3 normalVectorInteraction, CancellationToken token) = 0;
    virtual Vec3 GetClosestPositionToInteract(const Ref<IEnemyWalker>& enemyWalker) = 0;
};

/// The volume in a doorway that tells when an enemy passes.
class IEnemyDoorTrigger : public virtual Tracked {
public:
    virtual Ref<IOpenClose> Door() const = 0;
    virtual Ref<IInteractableByEnemy> Interactable() const = 0;
    virtual bool IsSomeoneCrossing() const = 0;

    /// Forgets who was crossing, at the start of a day.
    virtual void Init() = 0;
};

/// Notices a door that the enemy should use.
class IEnemyInteractableDetector : public virtual IAbility {
public:
    Event<Ref<IInteractableByEnemy>, Vec3, bool> OnInteractionDetected;
};

/// Makes an enemy use what it has found.
class IEnemyInteractor : public virtual Tracked {
public:
    virtual bool Interacting() const = 0;

    virtual Task<> Interact(Ref<IInteractableByEnemy> interactable, Vec3 interactNormal, CancellationToken token) = 0;
};

}  // namespace vorn
