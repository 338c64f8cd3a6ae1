/*
 * Ends a run while a weapon is held, explosives are going off, interactions are pending and the
 * player is hidden, then checks that the next run starts clean. The level is destroyed between the
 * runs, so anything still acting in the second one was left behind by the first. The player's
 * state, the input hints, the holding ring, the eye position and the number of live flows are all
 * compared with an undisturbed start.
 */
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/hiding/hide_on_enter_place.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/interaction/props_fixture.h"

namespace vorn {
namespace {

using Leaving = PropsTest;

TEST_F(Leaving, ARunThatEndsInTheMiddleOfEverythingLeavesNoTraceInTheNext) {
    // Taken before anything is spawned, so the final count also exposes flows that outlived their
    // objects.
    const int idleFlows = LiveFlowCount();
    SceneObject& level = world.Spawn(R"(
- name: Level
  children:
    - {name: Gun, template: items/electric_gun, position: [2, 1, 0]}
    - {name: Bomb, template: items/bomb, position: [0, 0.11, -1]}
    - {name: Bottle, template: items/gas_bottle, position: [4, 0.2, 0]}
    - {name: Gate, template: kit/double_door, position: [9, 0, 0]}
    - {name: Winch, components: [InteractableHoldTime]}
    - {name: Climb, template: kit/climb_through, position: [-9, 0, 0]}
    - {name: Chest, template: kit/hiding_chest, position: [0, 0, 9]})");
    Take("Gun");
    world.On<IExplodable>("Bomb").Explode();
    world.On<IExplodable>("Bottle").Explode();
    for (const char* prop : {"Gate", "Winch", "Climb"}) Use(prop);
    // Moves the chest onto the player instead of walking him there, so he is hidden while the
    // other interactions are still running.
    PoseOf("Chest").SetPosition({0, 0, 0.1f});
    world.Run(0.2);
    ASSERT_TRUE(world.On<HideOnEnterPlace>("Spot").Hidden());

    EndDay();
    world.Resolve<IGameRestarter>().EndGame();
    world.Object("Gun").Destroy();
    level.Destroy();
    world.Run(1);
    EXPECT_FALSE(Shows("PauseKey"));

    BeginDay();
    // A long wait, so that anything delayed from the first run has time to strike before the
    // checks.
    world.Run(12);
    EXPECT_TRUE(player->Alive() && player->CanBeCatched() && player->IsStanding());
    EXPECT_FALSE(Scheme().ActionButtonInputView()->Visible());
    EXPECT_EQ(world.Resolve<ICanvasRoot>().HoldingInteractionImage()->FillAmount(), 0);
    EXPECT_THAT(Eye().Position(), IsNear({0, 1.55f, 0}, 0.05f));
    EXPECT_EQ(LiveFlowCount(), idleFlows);
}

}  // namespace
}  // namespace vorn
