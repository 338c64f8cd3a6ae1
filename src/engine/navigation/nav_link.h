#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace vorn {

/// A way between two points of the navigation mesh that the ground does not join, such as a ladder.
class NavLink final : public Component {
public:
    static constexpr int kWalkableArea = 0;
    /// The one area in which a link cannot be used.
    static constexpr int kNotWalkableArea = 1;

    static void Describe(Schema<NavLink>& schema);

    int Area() const { return area; }
    void SetArea(int value);
    /// In world space.
    NavLinkEnds Ends() const;

private:
    friend class Navigation;

    void OnEnabled() override { UpdatePassage(); }
    void OnDisabled() override { UpdatePassage(); }
    void UpdatePassage();

    /// In the object's space.
    Vec3 start;
    Vec3 end;
    /// How far beside the mesh each end may lie.
    float reach = 0.75f;
    bool twoWay = true;
    int area = kWalkableArea;
};

}  // namespace vorn
