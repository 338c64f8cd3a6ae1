#include "game/player/body/player_rag_doll.h"

#include "engine/physics/rigid_body.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

constexpr float kPush = 10;

}  // namespace

void PlayerRagDoll::Describe(Schema<PlayerRagDoll>& schema) {
    schema.Base<RagDollAbility>()
        .Required("ragdoll", &PlayerRagDoll::ragdoll)
        .Field("legs", &PlayerRagDoll::legs)
        .Required("player", &PlayerRagDoll::player);
}

void PlayerRagDoll::Initialize() {
    // A spawn straight after a death must not take the fallen pose for the one to come back to.
    RagDollAbility::RestoreRagdoll();
    startPosition = GetTransform().LocalPosition();
    ragdoll->SetActive(false);
    CollectBones(Search::IncludeInactive);
}

void PlayerRagDoll::RestoreRagdoll() {
    RagDollAbility::RestoreRagdoll();
    GetTransform().SetLocalPosition(startPosition);
    ragdoll->SetActive(false);
}

void PlayerRagDoll::EnableRagdoll(DieReason) {
    ragdoll->SetActive(true);
    for (const Ref<SceneObject>& leg : legs) leg->SetActive(player->IsStanding());
    EnableRagdoll();
    for (const Ref<IBone>& bone : Bones()) bone->PushForce(GetTransform().Right() * kPush, ForceMode::Impulse);
}

}  // namespace vorn
