/*
 * Registers the enemies' animation components and defines two of them. `VornAnimator` keeps the
 * shared driver's behaviour except for temporary disabling, which it turns into nothing.
 * `SetAnimatorFloatParameter` writes a configured number to an animator parameter.
 */
#include "game/enemies/ai/animation/minions_animator_ability.h"
#include "game/enemies/ai/animation/vorn_objects_animation_manager.h"
#include "game/enemies/ai/enemy_ai_families.h"

namespace vorn {
namespace {

/// The keeper's driver. A catch never tires him.
class VornAnimator final : public EnemyAnimatorAbility {
public:
    Task<> DisableTemp(float, CancellationToken) override { return {}; }
    Task<> DisableTemp(CancellationToken) override { return {}; }
};

class SetAnimatorFloatParameter final : public Component {
public:
    static void Describe(Schema<SetAnimatorFloatParameter>& schema) {
        schema.Required("animator", &SetAnimatorFloatParameter::animator)
            .Required("parameterName", &SetAnimatorFloatParameter::parameterName)
            .Field("parameterValue", &SetAnimatorFloatParameter::parameterValue)
            .Method("SetFloat", &SetAnimatorFloatParameter::SetFloat);
    }

private:
    // Applies the configured value once, at the start.
    void OnStart() override { SetFloat(parameterValue); }
    // Also registered by name in the schema, so it can be called with other values. These go
    // straight to the animator and leave `parameterValue` unchanged.
    void SetFloat(float value) { animator->SetFloat(parameterName, value); }

    Ref<Animator> animator;
    std::string parameterName;
    float parameterValue = 0;
};

}  // namespace

void RegisterAnimationDrivers(TypeRegistry& types) {
    types.Add<VornAnimator, MinionsAnimatorAbility, VornObjectsAnimationManager, SetAnimatorFloatParameter>();
}

}  // namespace vorn
