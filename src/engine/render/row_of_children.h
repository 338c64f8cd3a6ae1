#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Keeps the active children of its object in an even row about the object's origin, `step` apart and in their order,
/// so that one that is switched off leaves no gap in a painted number or a line of letters. Each keeps its offset
/// across the row. It lays them out again only when the count of active children changes.
class RowOfChildren final : public Component {
public:
    static void Describe(Schema<RowOfChildren>& schema);

    /// Lays the row out now.
    void Arrange();

private:
    void OnStart() override { Arrange(); }
    void OnLateFrame() override;

    Vec3 step{0.3f, 0, 0};
    std::size_t arranged = 0;
};

}  // namespace vorn
