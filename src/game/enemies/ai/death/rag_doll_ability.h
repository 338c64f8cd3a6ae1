#pragma once

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/death.h"

namespace vorn {

/// The bones at and below its object, which the animation carries until they are handed to physics.
class RagDollAbility : public Component, public IRagdoll {
public:
    static void Describe(Schema<RagDollAbility>& schema);

    const std::vector<Ref<IBone>>& Bones() const { return bones; }

    /// Collects the active bones, and takes their present pose as the one to come back to.
    void Initialize() override;
    void RestoreRagdoll() override;
    void EnableRagdoll() override;
    void EnableRagdoll(DieReason) override {}
    void TestEnable() { EnableRagdoll(); }

protected:
    void CollectBones(Search search);

private:
    std::vector<Ref<IBone>> bones;
};

}  // namespace vorn
