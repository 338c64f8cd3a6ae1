#include "game/enemies/ai/enemy_ai_types.h"

namespace vorn {

void RegisterEnemyAiTypes(TypeRegistry&) {}

}  // namespace vorn
