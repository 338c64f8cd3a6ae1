#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace vorn {

class World;

/// Shows the text of that key on the HUD's message line. The task ends once the text is up.
Task<> ShowOnMessageLine(World& world, const std::string& textKey, const CancellationToken& token = {});

}  // namespace vorn
