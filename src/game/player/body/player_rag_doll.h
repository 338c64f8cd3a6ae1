#pragma once

#include "game/enemies/ai/death/rag_doll_ability.h"

namespace vorn {

class IPlayer;

/// The body that topples when the player dies. It is switched off while he lives.
class PlayerRagDoll final : public RagDollAbility {
public:
    static void Describe(Schema<PlayerRagDoll>& schema);

    using RagDollAbility::EnableRagdoll;

    void Initialize() override;
    void RestoreRagdoll() override;
    void EnableRagdoll(DieReason reason) override;

private:
    Ref<SceneObject> ragdoll;
    /// Left out when he dies crouching.
    std::vector<Ref<SceneObject>> legs;
    Ref<IPlayer> player;
    Vec3 startPosition;
};

}  // namespace vorn
