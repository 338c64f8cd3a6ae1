/*
 * Keeps the list of bones and passes each ragdoll call on to every one of them. Until CollectBones
 * has run the list is empty, and enabling or restoring does nothing.
 */
#include "game/enemies/ai/death/rag_doll_ability.h"

namespace vorn {

void RagDollAbility::Describe(Schema<RagDollAbility>& schema) {
    schema.Method("TestEnable", &RagDollAbility::TestEnable);
}

void RagDollAbility::Initialize() { CollectBones(Search::ActiveOnly); }

void RagDollAbility::CollectBones(Search search) {
    // The new result replaces the old list, so a repeated call adds no duplicates, but it
    // initializes the bones again.
    bones = GetObject().FindAllInChildren<IBone>(search);
    for (const Ref<IBone>& bone : bones) bone->Initialize();
}

void RagDollAbility::RestoreRagdoll() {
    for (const Ref<IBone>& bone : bones) bone->RestoreBone();
}

void RagDollAbility::EnableRagdoll() {
    for (const Ref<IBone>& bone : bones) bone->SetKinematic(false);
}

}  // namespace vorn
