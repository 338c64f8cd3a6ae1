#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// What the navigation mesh is built from, and the size in metres of those who walk on it. The world uses the asset
/// named "default".
struct NavigationSettings final : Asset {
    static void Describe(Schema<NavigationSettings>& schema);

    /// The layers whose scenery counts.
    LayerMask layers = LayerMask::All();
    /// The tag of the trigger volumes in which crawling height is enough.
    std::string crawlTag;
    /// How far the mesh keeps from walls and ledges.
    float agentRadius = 0.25f;
    /// The headroom needed to walk, and to pass through a crawl space.
    float standingHeight = 1.6f;
    float crawlingHeight = 0.6f;
    float stepHeight = 0.35f;
    /// In degrees.
    float steepestSlope = 50;
    float cellSize = 0.125f;

private:
    void OnLoaded(Reader& reader, const Node& definition) override;
};

}  // namespace vorn
