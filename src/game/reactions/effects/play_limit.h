#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace vorn {

/// The `playOnce` of a sound reaction, whichever family it belongs to.
struct PlayLimit {
    static void Describe(Schema<PlayLimit>& schema) { schema.Field("playOnce", &PlayLimit::playOnce); }

    /// Answers whether the sound may play now, and counts it as played.
    bool TakeTurn() { return !(std::exchange(played, true) && playOnce); }

    bool playOnce = false;
    bool played = false;
};

}  // namespace vorn
