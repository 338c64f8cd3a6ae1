/*
 * Builds the error for using an empty ref, telling a destroyed target from a missing one.
 */
#include "engine/async/ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vorn::detail {

void ThrowEmptyRef(std::string_view typeName, bool destroyed) {
    throw std::logic_error(fmt::format("use of {} {}", destroyed ? "a destroyed" : "a missing", typeName));
}

}  // namespace vorn::detail
