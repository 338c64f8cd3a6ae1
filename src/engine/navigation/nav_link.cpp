/*
 * Keeps a link's entry with `Navigation` in step with its state, by enlisting it anew when it is
 * switched on or off or its area changes; `Navigation::Amend` turns the listed links into
 * passages.
 */
#include "engine/navigation/nav_link.h"

#include "engine/navigation/navigation.h"

namespace vorn {

void NavLink::Describe(Schema<NavLink>& schema) {
    schema.Field("start", &NavLink::start)
        .Required("end", &NavLink::end)
        .Field("reach", &NavLink::reach)
        .Field("twoWay", &NavLink::twoWay)
        .Field("area", &NavLink::area);
}

void NavLink::SetArea(int value) {
    if (std::exchange(area, value) != value) UpdatePassage();
}

NavLinkEnds NavLink::Ends() const { return {GetTransform().PointToWorld(start), GetTransform().PointToWorld(end)}; }

void NavLink::UpdatePassage() {
    Navigation& navigation = GetWorld().Get<Navigation>();
    // A link in the unwalkable area is treated like one that is switched off.
    navigation.Enlist(navigation.links, *this, IsLive() && area != kNotWalkableArea);
}

}  // namespace vorn
