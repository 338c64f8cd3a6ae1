/*
 * Lists the fields that content may set on the navigation settings, and checks the lengths among
 * them once they are loaded.
 */
#include "engine/navigation/navigation_settings.h"

namespace vorn {

void NavigationSettings::Describe(Schema<NavigationSettings>& schema) {
    schema.Field("layers", &NavigationSettings::layers)
        .Field("crawlTag", &NavigationSettings::crawlTag)
        .Field("agentRadius", &NavigationSettings::agentRadius)
        .Field("standingHeight", &NavigationSettings::standingHeight)
        .Field("crawlingHeight", &NavigationSettings::crawlingHeight)
        .Field("stepHeight", &NavigationSettings::stepHeight)
        .Field("steepestSlope", &NavigationSettings::steepestSlope)
        .Field("cellSize", &NavigationSettings::cellSize);
}

void NavigationSettings::OnLoaded(Reader& reader, const Node& definition) {
    constexpr float kShortest = 0.05f;
    constexpr float kLongest = 5;
    // Both limits are allowed, so 0.05 passes and 0 is reported. A NaN fails the comparison and is
    // reported too. The slope is left out, being an angle.
    for (const float length : {agentRadius, standingHeight, crawlingHeight, stepHeight, cellSize}) {
        if (length >= kShortest && length <= kLongest) continue;
        reader.Fault(definition, fmt::format("expected lengths from {} to {}, found {}", kShortest, kLongest, length));
    }
}

}  // namespace vorn
