/*
 * Sets up a run in progress over a small catalogue of its own and offers short ways to look at and
 * tap the hint screen. The catalogue's odd shapes serve particular tests: test_well has six places
 * and no items, and test_note has nothing but a name. The password tests fill the {0} in its
 * texts.
 */
#pragma once

#include "engine/ui/element_probe.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/reactions/reaction_fixture.h"

namespace vorn {

/// A catalogue of two puzzles and two items, in place of the level's.
inline constexpr const char* kTestCatalogue = R"(
Text:
  test_key: Key
  test_key_description: It opens the chest.
  test_chest: Chest
  test_chest_description: Find its key.
  test_code: "{0}, I said {0}"
  test_line: "Take {0}"
SpawnLocationDataAsset:
  test_attic: {locationName: test_chest}
ItemDataAsset:
  test_key:
    {itemName: test_key, itemDescription: test_key_description, itemTemplate: test/key, startItemAmount: 1, hasCheats: true,
     locations: [{locationAsset: test_attic, positions: [{position: [0, 0.2, 9]}]}]}
  test_note: {itemName: test_note}
PuzleDataAsset:
  test_chest:
    {puzleName: test_chest, puzleDescription: test_chest_description, hasCheats: true, locations: [test_attic], items: [test_key]}
  test_well:
    {puzleName: test_well, hasCheats: true, locations: [test_attic, test_attic, test_attic, test_attic, test_attic, test_attic]}
HintsDataAsset:
  Assets/Hints/HintsDataAsset:
    puzles:
      - {puzleData: test_chest, eventsToUnlockCheat: [Begun]}
      - {puzleData: test_well, eventsToUnlockRadar: [WellSeen]}
    items:
      - {itemData: test_note}
      - {itemData: test_key, eventsToUnlockCheat: [Begun, Further]}
Template:
  test/key: {template: kit/item, with: {asset: test_key, label: test_key}}
  services/items:
    components:
      - ItemSourceService: {items: [test_key, test_note, egg_gun, oil_can]}
      - ItemSpawnService
      - ItemsFacade: {itemsSpawnService: ., itemsSourceService: ., itemsSpawnData: {}}
)";

/// A run under way, with that catalogue.
class HintsTest : public ReactionTest {
protected:
    // The base class gets the catalogue first; the members below are then resolved from its world,
    // and only after that does this body run and use them.
    HintsTest() : ReactionTest(kTestCatalogue) {
        settings.SetIsPlaying(true);
        run.StartGame();
    }

    // The element must exist, shown or not, because the search result is dereferenced unchecked.
    ElementProbe Probe(std::string_view element) { return ElementProbe::Of(*FindElement(world, element)); }
    bool Shows(std::string_view element) { return Probe(element).visible; }

    // Touches and lets go at the same point with no time between, then runs the clock. The default
    // half second lets the screen settle; tests pass less to catch it midway. An element that
    // cannot be tapped fails the test, but the touch is sent all the same.
    void Tap(std::string_view element, double seconds = 0.5) {
        const ElementProbe probe = Probe(element);
        EXPECT_TRUE(probe.tappable) << element;
        world.Get<Input>().BeginTouch(1, probe.tapPoint);
        world.Get<Input>().EndTouch(1, probe.tapPoint);
        world.Run(seconds);
    }

    void Open() { Press(Key::Tab); }
    bool Paused() { return world.Resolve<IPauseController>().IsPaused(); }

    // These references are resolved once and used for the whole test, so they rely on the world
    // outliving them, which the base class ensures.
    ISettings& settings = world.Resolve<ISettings>();
    IGameRestarter& run = world.Resolve<IGameRestarter>();
    IHintsUIView& screen = *world.Resolve<ICanvasRoot>().HintsView();
};

}  // namespace vorn
