/*
 * Loads a real level with the real catalogue and checks each entry that has a cheat: it must have
 * events that unlock it and an element in the level. For puzzles the place where the cheat sets
 * the player must lie on walkable ground.
 */
#include "engine/navigation/navigation.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/scenes.h"
#include "game/hints/catalogue/hints_data_asset.h"
#include "game/hints/cheats/cheater_manager.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using LevelHints = GameTest;

TEST_F(LevelHints, EveryCheatOfTheCatalogueCanBeUnlockedAndSetsThePlayerOnAFloor) {
    constexpr int kLevel = 2;
    auto& loader = world.Resolve<ISceneLoaderService>();
    // Connected before the load, since the event would otherwise be missed and the item pool left
    // unfilled.
    const Connection fillPool = loader.OnLoadScene.Connect(&world.Resolve<IItemsFacade>(), &IItemsFacade::OnStartGame);
    world.Finish(loader.LoadScene(kLevel));
    world.Frames();
    // Without the main controller no codes are drawn, and the level's displays say so.
    world.TakeErrors("the code ''");
    const IHintsData& catalogue = *world.Resolve<IHintsMediator>().Source()->Data();
    std::vector<const IHintData*> entries(catalogue.Puzles().begin(), catalogue.Puzles().end());
    entries.insert(entries.end(), catalogue.Items().begin(), catalogue.Items().end());
    ASSERT_FALSE(entries.empty());

    for (const IHintData* entry : entries) {
        if (!entry->Subject().HasCheats()) continue;
        SCOPED_TRACE(entry->Subject().Name());
        EXPECT_FALSE(entry->EventsToUnlockCheat().empty());
        const Ref<ICheatElement> element = world.First<CheaterManager>().GetCheatElement(entry->Subject().Name());
        ASSERT_TRUE(element);
        // Only puzzle cheats move the player, so items need no floor under their elements.
        if (!dynamic_cast<const IHintPuzleData*>(entry)) continue;
        // The element marks the body, 0.87 above the feet. The nearest walkable point is sought
        // within 1 and must lie within 0.2 of them.
        const Vec3 feet = element->ElementPosition() - Vec3{0, 0.87f, 0};
        EXPECT_THAT(world.Get<Navigation>().NearestPoint(feet, 1), testing::Optional(IsNear(feet, 0.2f)));
    }
}

}  // namespace
}  // namespace vorn
