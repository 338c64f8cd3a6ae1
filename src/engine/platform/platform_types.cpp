#include "engine/platform/platform_types.h"

#include "engine/platform/review_store.h"

namespace vorn {

void RegisterPlatformTypes(TypeRegistry& types) { RegisterReviewTypes(types); }

}  // namespace vorn
