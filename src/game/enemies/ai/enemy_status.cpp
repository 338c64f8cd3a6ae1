#include "game/enemies/ai/enemy_status.h"

#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"

namespace vorn {

bool IsEnemyAlive(const SceneObject& enemy) {
    const Ref<IKillable> killable = enemy.Find<IKillable>();
    return !killable || killable->IsAlive();
}

bool IsEnemyOnDuty(const SceneObject& enemy) {
    const Ref<IEnemyDuty> duty = enemy.Find<IEnemyDuty>();
    return !duty || duty->IsOnDuty();
}

bool IsEnemyCured(const SceneObject& enemy) {
    const Ref<IEnemyCurable> curable = enemy.Find<IEnemyCurable>();
    return curable && curable->IsCured();
}

}  // namespace vorn
