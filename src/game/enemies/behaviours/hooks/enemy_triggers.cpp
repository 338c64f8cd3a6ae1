/*
 * Holds volumes that act on whatever enters them, by looking on the visitor for the one interface
 * they need and ignoring those without it. The simple ones call a single operation and are done.
 * The animation volume also waits for the enemy to reach a spot and play its clips, and only then
 * reports success to its listeners and to the named events. The idle volume stops a walking enemy
 * unless it is chasing the player.
 */
#include "game/enemies/behaviours/hooks/enemy_triggers.h"

#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {
namespace {

/// A volume that calls one operation of whatever enters it with that role.
template <class Role, void (Role::*Operation)()>
class CallOnTriggerEnter : public Component, public virtual ITriggerListener {
public:
    void OnOverlapBegan(Collider& other) override {
        // Both the role and the operation are fixed at compile time, so a new volume of this kind
        // needs only one line, like those below.
        if (const Ref<Role> visitor = other.Find<Role>()) ((*visitor).*Operation)();
    }
};

class CureEnemyOnTriggerEnter final : public CallOnTriggerEnter<IEnemyCurable, &IEnemyCurable::Cure> {};
class EnemyBlindOnTriggerEnter final : public CallOnTriggerEnter<IAI, &IAI::GoBlind> {};
class EnemyEncloserOnTriggerEnter final : public CallOnTriggerEnter<IEnclosableEnemy, &IEnclosableEnemy::Enclose> {};

// Stands apart from the template because its operation takes an argument, which content has to
// supply.
class EnemySetNewDestinationOnTriggerEnter final : public Component, public virtual ITriggerListener {
public:
    static void Describe(Schema<EnemySetNewDestinationOnTriggerEnter>& schema) {
        schema.Required("nextDestination", &EnemySetNewDestinationOnTriggerEnter::nextDestination);
    }

    void OnOverlapBegan(Collider& other) override {
        if (const auto character = other.Find<IDestinationSettable>()) character->SetNextDestination(nextDestination);
    }

private:
    Ref<Transform> nextDestination;
};

}  // namespace

void EnemyDoAnimationOnTriggerEnter::Describe(Schema<EnemyDoAnimationOnTriggerEnter>& schema) {
    using Self = EnemyDoAnimationOnTriggerEnter;
    // Only the place is required. An empty tag, variable name or event name switches off the part
    // that uses it.
    schema.Required("transformWhereDoAnimation", &Self::transformWhereDoAnimation)
        .Field("visitorTag", &Self::visitorTag)
        .Field("clips", &Self::clips)
        .Field("walkAfterAnimation", &Self::walkAfterAnimation)
        .Field("reactionModifierVariableName", &Self::reactionModifierVariableName)
        .Field("modifiedClips", &Self::modifiedClips)
        .Field("checkableEventToAchieve", &Self::checkableEventToAchieve)
        .Inject(&Self::checkableEventsProvider);
}

void EnemyDoAnimationOnTriggerEnter::OnOverlapBegan(Collider& other) {
    // An empty tag admits every visitor, and the search for an animator below then does the
    // filtering.
    if (!visitorTag.empty() && !other.HasTag(visitorTag)) return;
    if (const auto animator = other.Find<IEnemyAnimator>()) DoAnimation(animator);
}

Task<> EnemyDoAnimationOnTriggerEnter::DoAnimation(Ref<IEnemyAnimator> animator) {
    // Decided before the walk to the spot, so a change of the animator's variable on the way does
    // not alter the clips. Without a variable name the animator is not asked, and the plain clips
    // are used.
    const bool modified =
        !reactionModifierVariableName.empty() && animator->Animator()->GetBool(reactionModifierVariableName);
    const bool played = co_await animator->StopAtTransformAndPlayCustomAnimation(
        transformWhereDoAnimation, modified ? modifiedClips : clips, walkAfterAnimation, 0);
    // When the animator reports that the clips were not played, neither the listeners nor the
    // named event hear of it.
    if (!played) co_return;
    OnAnimationDone.Raise();
    if (!checkableEventToAchieve.empty()) checkableEventsProvider->Achieve(checkableEventToAchieve);
}

void EnemyIdleOnTriggerEnter::OnOverlapBegan(Collider& other) {
    // Searches upwards because the collider that enters may belong to a part below the enemy's
    // main object. An enemy in pursuit leaves here, so the volume does not break off a chase.
    const auto chase = other.GetObject().FindInParents<IEnemyFollowPlayerBehaviour>();
    if (chase && chase->FollowingPlayer()) return;
    const auto animator = other.GetObject().FindInParents<IEnemyAnimator>();
    // An enemy may have no walker at the moment, in which case there is nothing to stop.
    if (animator && animator->EnemyWalker()) animator->EnemyWalker()->StopAbility();
}

void RegisterEnemyTriggers(TypeRegistry& types) {
    types.Add<EnemyDoAnimationOnTriggerEnter, EnemyIdleOnTriggerEnter, CureEnemyOnTriggerEnter,
              EnemyBlindOnTriggerEnter, EnemyEncloserOnTriggerEnter, EnemySetNewDestinationOnTriggerEnter>();
}

}  // namespace vorn
