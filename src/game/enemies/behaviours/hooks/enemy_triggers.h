#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contacts.h"

namespace vorn {

class ICheckableEventsProvider;
class IEnemyAnimator;

/// A volume that stops an enemy at a spot and has it play clips there. Whoever owns the spot switches its object.
class EnemyDoAnimationOnTriggerEnter final : public Component, public virtual ITriggerListener {
public:
    static void Describe(Schema<EnemyDoAnimationOnTriggerEnter>& schema);

    Ref<Transform> TransformWhereDoAnimation() const { return transformWhereDoAnimation; }

    void OnOverlapBegan(Collider& other) override;

    /// Not raised when the clips were interrupted.
    Event<> OnAnimationDone;

private:
    Task<> DoAnimation(Ref<IEnemyAnimator> animator);

    /// When given, only an enemy with this tag stops here: others may have neither the clips nor a way to get up.
    std::string visitorTag;
    Ref<Transform> transformWhereDoAnimation;
    std::vector<ClipRef> clips;
    bool walkAfterAnimation = true;
    /// While this parameter of the enemy's animator is true, the modified clips replace the ordinary ones.
    std::string reactionModifierVariableName;
    std::vector<ClipRef> modifiedClips;
    std::string checkableEventToAchieve;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// A volume that halts an enemy, unless it is chasing the player.
class EnemyIdleOnTriggerEnter final : public Component, public virtual ITriggerListener {
public:
    void OnOverlapBegan(Collider& other) override;
};

}  // namespace vorn
