#pragma once

#include "engine/scene/schema.h"

namespace vorn {

/// A cutscene's script. Its tracks name scene objects, so each `TimelinePlayer` reads them from where it stands.
class Timeline final : public Asset {
public:
    enum class End {
        /// The camera stays on its last view, after a stop too, until the player is disabled.
        Hold,
        /// The camera goes off.
        Release,
        Loop,
    };

    static void Describe(Schema<Timeline>& schema);

    /// In seconds.
    float length = 0;
    End end = End::Hold;
    /// The figures may lack bones that their clips name.
    bool partial = false;

    Node camera;
    Node move;
    Node active;
    Node clips;
    Node sounds;
    Node signals;
    Node calls;

private:
    void OnLoaded(Reader& reader, const Node& definition) override;
};

}  // namespace vorn
