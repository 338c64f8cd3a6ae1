#include "playtest/lookout.h"

#include "game/interaction/interfaces/interactable.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class LookOut : public OnMedium {
protected:
    Lookout lookout{game};
};

TEST_F(LookOut, AWayThroughADoorwayMeetsTheDoorOnlyWhileItIsShut) {
    Start();
    // A door of one leaf, and a double one whose wings open with it.
    for (const std::string_view name : {"KitchenDoor", "TunnelGate"}) {
        SCOPED_TRACE(name);
        SceneObject& doorway = game.Object(name);
        const Ref<IOpenClose> door =
            doorway.Find<IOpenClose>() ? doorway.Find<IOpenClose>() : doorway.FindInChildren<IOpenClose>();
        ASSERT_TRUE(door);
        const Vec3 middle = doorway.GetTransform().Position();
        const Vec3 across = doorway.GetTransform().Forward();
        const Vec3 side = doorway.GetTransform().Right();
        // Beside the doorway, through the wall, there is no door to open.
        const std::vector<Vec3> through{middle - across, middle + side * 0.3f, middle + across};
        const std::vector<Vec3> alongside{middle - across + side * 3.f, middle + across + side * 3.f};

        (void)door->SetClosed(true, false);
        game.Wait(0.2);
        EXPECT_EQ(lookout.ShutDoorsOn(through), 1);
        EXPECT_EQ(lookout.ShutDoorsOn(alongside), 0);
        EXPECT_EQ(lookout.ShutDoorsOn(std::vector<Vec3>{middle}), 0);

        (void)door->SetOpen(true, false);
        game.Wait(0.2);
        EXPECT_EQ(lookout.ShutDoorsOn(through), 0);
    }
}

}  // namespace
}  // namespace vorn::playtest
