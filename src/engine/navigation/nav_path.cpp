/*
 * Measures a path along its corners and empties it for reuse.
 */
#include "engine/navigation/nav_path.h"

namespace vorn {

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so an empty path measures 0.
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        length += glm::distance(corners[corner - 1], corners[corner]);
    }
    return length;
}

void NavPath::Clear() {
    status = NavPathStatus::None;
    corners.clear();
    linkStarts.clear();
}

}  // namespace vorn
