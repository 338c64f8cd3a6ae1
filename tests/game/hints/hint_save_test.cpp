/*
 * Starts the game with different texts in the preferences and checks which hint record comes out
 * and what is written back. Each start has its own world, so a text taken from one and given to
 * the next stands for quitting and launching again.
 */
#include "game/hints/interfaces/hint_save.h"

#include "engine/platform/preferences.h"
#include "game/core/items/item_data_asset.h"
#include "game/hints/hints_fixture.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A start of the game with that text in the store.
struct Launch {
    // The text must be in the store before the services are installed, since the record is built
    // from it then. With nullopt the key is left unset, which is not the same as an empty text.
    explicit Launch(const std::optional<std::string>& stored) {
        if (stored) world.Get<Preferences>().SetString("HintsData", *stored);
        world.InstallServices();
    }

    IHintDataSaveLoad& Record() { return *world.Resolve<IHintsMediator>().SaveLoad(); }
    Ref<IItemData> Item(std::string_view name) { return world.Assets().Find<ItemDataAsset>(name).Get(); }
    std::string Stored() { return world.Get<Preferences>().GetString("HintsData"); }

    GameWorld world{kTestCatalogue};
};

TEST(HintSave, IsBuiltFromTheCatalogueAndRebuiltWhenUnreadable) {
    const std::string fresh = Launch{std::nullopt}.Stored();
    EXPECT_THAT(fresh,
                StartsWith(R"({"Items":[{"itemName":"test_note","info":{"dscUnlocked":false,"locUnlocked":false,)"
                           R"("pzlsUnlocked":false,"cheaterUnlocked":false,"radar1Unlocked":false,)"
                           R"("radar2Unlocked":false}},{"itemName":"test_key")"));
    EXPECT_THAT(fresh, HasSubstr(R"("Puzles":[{"puzleName":"test_chest","info":{"dscUnlocked":false,)"
                                 R"("locUnlocked":false,"itemsUnlocked":false,"cheaterUnlocked":false,)"));

    // The last text is sound JSON but lacks the Puzles list, and it is thrown away whole, its
    // unlocked description included.
    for (const char* text : {"", "{oops", "{}", R"({"Items":[{"itemName":"test_key","info":{"dscUnlocked":true}}]})"}) {
        EXPECT_EQ(Launch{text}.Stored(), fresh) << text;
    }
}

TEST(HintSave, KeepsWhatWasReadButLocksAssistsAtARunsStart) {
    Launch launch{R"({"Items":[{"itemName":"test_note"},{"itemName":"test_key","info":{"locUnlocked":true,)"
                  R"("cheaterUnlocked":true,"radar1Unlocked":true,"radar2Unlocked":true}}],"Puzles":[]})"};
    // A reference into the record, held while further entries are asked for below; it must stay
    // valid and see the later unlock.
    const HintSaveItemInfo& key = launch.Record().GetItem(launch.Item("test_key")).info;
    EXPECT_TRUE(key.cheaterUnlocked);
    // An entry stored without its info counts as locked.
    EXPECT_FALSE(launch.Record().GetItem(launch.Item("test_note")).info.dscUnlocked);

    // Entries made on demand move none of the others.
    for (const auto& item : launch.world.Assets().All<ItemDataAsset>()) launch.Record().GetItem(item.Get());
    launch.Record().UnlockItemDescription(launch.Item("test_key"));
    EXPECT_TRUE(key.dscUnlocked);
    // Starting a run locks the cheat and both radars and stores the result; the description and
    // the places stay unlocked.
    launch.world.Resolve<IGameRestarter>().StartGame();

    Launch next{launch.Stored()};
    const HintSaveItemInfo& kept = next.Record().GetItem(next.Item("test_key")).info;
    EXPECT_TRUE(kept.dscUnlocked && kept.locUnlocked);
    EXPECT_FALSE(kept.cheaterUnlocked || kept.radar1Unlocked || kept.radar2Unlocked);
}

TEST(HintSave, WithoutACatalogueTheStoredTextIsLeftAlone) {
    Launch launch{"{}"};
    // Replaces the text after the services have read theirs, so that a later write by the record
    // would show.
    launch.world.Get<Preferences>().SetString("HintsData", "{oops");
    launch.Record().Init(nullptr);
    launch.Record().Load();
    launch.world.Resolve<IGameRestarter>().StartGame();
    EXPECT_EQ(launch.Stored(), "{oops");
}

}  // namespace
}  // namespace vorn
