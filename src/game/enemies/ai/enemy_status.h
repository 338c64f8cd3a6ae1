#pragma once

namespace vorn {

class SceneObject;

/// These ask the components of an enemy's object. One that lacks the component is alive, on duty and not cured.
bool IsEnemyAlive(const SceneObject& enemy);
bool IsEnemyOnDuty(const SceneObject& enemy);
bool IsEnemyCured(const SceneObject& enemy);

}  // namespace vorn
