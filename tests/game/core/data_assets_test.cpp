/*
 * Checks how data assets refer to one another, how an item edits its lists of places, and how
 * locations are read from content. The first two tests load the same small set of assets, in which
 * a puzzle, an item and a place name each other. The last reads enum values through a component
 * made for it.
 */
#include "game/core/items/item_data_asset.h"
#include "game/enemies/ai/interfaces/location.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

constexpr const char* kAssets = R"(
SpawnLocationDataAsset:
  test_shed: {locationName: place_shed}
ItemDataAsset:
  test_key:
    itemName: item_key
    locations:
      - {locationAsset: test_shed, positions: [{position: [1, 2, 3], guid: shed_drawer}]}
      - {locationAsset: test_shed}
PuzleDataAsset:
  test_gate: {puzleName: puzzle_gate, items: [test_key], locations: [test_shed]}
)";

TEST(DataAssets, APuzzleSharesItsItemsAndPlacesWithTheLevel) {
    GameWorld world{kAssets};
    const auto puzzle = world.Assets().Find<IPuzleData>("test_gate");
    EXPECT_TRUE(puzzle->Items().empty() && puzzle->Locations().empty()) << "until the hint catalogue takes it in";
    puzzle->Initialize();
    const ItemSpawnLocationData& place = puzzle->Items().at(0)->Locations().at(0);

    // References are compared here, not contents, so a puzzle that held its own copy of the item
    // would fail.
    EXPECT_EQ(puzzle->Items().at(0), world.Assets().Find<ItemDataAsset>("test_key"));
    EXPECT_EQ(puzzle->Locations().at(0), place.locationAsset);
    EXPECT_EQ(place.positions.at(0).guid.id, "shed_drawer");
}

// An item has one list for normal use and one for dev mode, and the mode picks which of them the
// calls work on.
TEST(DataAssets, EditsTouchOnlyTheListInUse) {
    GameWorld world{kAssets};
    const auto item = world.Assets().Find<ItemDataAsset>("test_key");
    const ItemSpawnLocationData& first = item->Locations().front();

    item->SetDevMode(true);
    item->AddLocation();
    // The entry belongs to the normal list, so removing it in dev mode finds nothing and the one
    // added place stays.
    item->RemoveLocation(first);
    EXPECT_EQ(item->Locations().size(), 1u);
    // In dev mode this empties the list in use, while the normal list keeps its two places.
    item->Initialize();
    EXPECT_TRUE(item->Locations().empty());

    item->SetDevMode(false);
    item->RemoveLocation(first);
    ASSERT_EQ(item->Locations().size(), 1u);
    // Of the two places in the content, the one with a position was removed, so the one left has
    // none.
    EXPECT_TRUE(item->Locations().front().positions.empty());
}

struct Located final : Component {
    static void Describe(Schema<Located>& schema) { schema.Field("locations", &Located::locations); }

    std::vector<Location> locations;
};

// A location may be written as its name or its number, and both kinds may stand in one list. The
// number 1 gives Initial, and 5 is still accepted.
TEST(Locations, GoByNameOrByNumber) {
    GameWorld world;
    world.Types().Add<Located>();
    world.Spawn("- components: [Located: {locations: [SilentLocation, 1, 5]}]");
    EXPECT_THAT(world.First<Located>().locations,
                testing::ElementsAre(Location::SilentLocation, Location::Initial, Location{5}));

    // Just below and just above the accepted numbers, then an unknown name, then a list where a
    // single value belongs.
    for (const char* wrong : {"0", "6", "Cellar", "[1]"}) {
        // Doubled braces come out as single ones, so "6" gives {locations: [6]} in the content.
        EXPECT_THROW(world.Spawn(fmt::format("- components: [Located: {{locations: [{}]}}]", wrong)), ContentError);
    }
}

}  // namespace
}  // namespace vorn
