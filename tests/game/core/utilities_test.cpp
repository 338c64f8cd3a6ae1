/*
 * Checks how layers spread down an object tree and that shuffling can produce every order.
 */
#include "game/core/utilities.h"

#include "game/support/game_world.h"

namespace vorn {
namespace {

TEST(ChangeLayers, SparesWhatHangsOnTheHud) {
    GameWorld world;
    SceneObject& item = world.Spawn(R"(
- name: Item
  children:
    - {name: Handle, children: [{name: Grip}]}
    - {name: Marker, layer: HUD, children: [{name: Glow, layer: Default}]}
)");
    // Grip, two levels down, follows the item. Glow keeps its layer only because its parent is on
    // the HUD.
    LayerUtils::ChangeLayers(item, "Items");

    const auto layerOf = [&](std::string_view name) {
        return world.GetProject().LayerName(world.Object(name).GetLayer());
    };
    EXPECT_EQ(layerOf("Grip"), "Items");
    EXPECT_EQ(layerOf("Marker"), "HUD");
    EXPECT_EQ(layerOf("Glow"), "Default");
}

// Three elements have 3! = 6 orders; the fixed seed makes each run the same.
TEST(Shuffle, ReachesEveryOrder) {
    Random random{1};
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace vorn
