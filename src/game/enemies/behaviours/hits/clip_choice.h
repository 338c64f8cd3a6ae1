#pragma once

#include "engine/animation/animator.h"

namespace vorn {

/// Draws one of the clips, of which there must be some, and tells the animator its index unless `parameter` is empty.
inline const ClipRef& DrawClip(const std::vector<ClipRef>& clips, Random& random, Animator& animator,
                               const std::string& parameter) {
    const std::size_t index = random.Index(clips.size());
    if (!parameter.empty()) animator.SetFloat(parameter, static_cast<float>(index));
    return clips[index];
}

}  // namespace vorn
