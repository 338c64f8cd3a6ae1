/*
 * Answers the questions of life and cure by looking up the part at every call, so the answer
 * follows that part's present state and also holds when the part is missing.
 */
#include "game/enemies/ai/enemy_status.h"

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"

namespace vorn {

bool EnemyStatus::IsAlive() const {
    const Ref<IKillable> killable = controller.Find<IKillable>();
    return !killable || killable->IsAlive();
}

bool EnemyStatus::IsCured() const {
    const Ref<IEnemyCurable> curable = controller.Find<IEnemyCurable>();
    return curable && curable->IsCured();
}

EnemyStatus& StatusOf(const SceneObject& enemy) { return enemy.Require<IEnemyDuty>().Status(); }

}  // namespace vorn
