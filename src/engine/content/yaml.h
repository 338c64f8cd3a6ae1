#pragma once

#include <string>

#include "engine/content/faults.h"

namespace vorn {

/// Parses one YAML document. Text that is broken, nested absurdly or blown up by aliases is a fault and reads as null.
Node ParseYaml(const std::string& text, const std::string& fileName, Faults& faults);

}  // namespace vorn
