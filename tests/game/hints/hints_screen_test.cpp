/*
 * Drives the hint screen by taps and checks its pages, locks, pausing and links, as well as the
 * icon that leads to it. What the screen asks for in answer to the radar boxes is recorded as
 * lines of text, so tests can compare the whole sequence. Much depends on timing: fades, the late
 * choice of a linked line and the late switching on of a radar are each caught midway by short
 * runs of the clock.
 */
#include "engine/platform/preferences.h"
#include "game/hints/catalogue/hints_data_asset.h"
#include "game/hints/hints_fixture.h"
#include "game/hints/screen/hint_entries.h"

namespace vorn {
namespace {

class HintsScreen : public HintsTest {
protected:
    HintsScreen() {
        const auto note = [this](std::string radar) {
            // The label is captured by value because the outer call has ended long before an event
            // is raised. An entry reads like "distance test_chest true".
            return [this, radar](const std::string& name, bool on) {
                requests.push_back(fmt::format("{} {} {}", radar, name, on));
            };
        };
        screen.OnRadar.Connect(nullptr, note("distance")).Keep();
        screen.OnAdvancedRadar.Connect(nullptr, note("trail")).Keep();
    }

    // Looked up afresh on each call, so that after a reset of the provider the test speaks to its
    // current event.
    std::shared_ptr<ICheckableTypedEvent<IAssetData>> Notice(std::string_view name) {
        return world.Resolve<ICheckableAssetEventsProvider>().GetCheckableEvent(name);
    }

    Ref<IItemData> key = world.Assets().Find<ItemDataAsset>("test_key").Get();
    Ref<IPuzleData> well = world.Assets().Find<PuzleDataAsset>("test_well").Get();
    std::vector<std::string> requests;
};

// The second pass opens the screen with no game being played, where it must leave the pause alone.
TEST_F(HintsScreen, PausesOnlyARunAndEndsWhenItCloses) {
    for (const bool playing : {true, false}) {
        settings.SetIsPlaying(playing);
        const Task<> open = world.Resolve<IHintsService>().OpenHintsView({});
        world.Run(0.5);
        EXPECT_EQ(Paused(), playing);
        EXPECT_FALSE(open.IsDone());
        Tap("CloseHintsButton");
        EXPECT_TRUE(open.IsDone());
        EXPECT_FALSE(Paused() || screen.Visible());
    }

    const Task<> closedEarly = world.Resolve<IHintsService>().OpenHintsView({});
    // Closes before any time has passed since the opening; the task must still end and not wait
    // for ever.
    screen.OnCloseHintsViewActionBegin.Raise();
    world.Run(0.5);
    EXPECT_TRUE(closedEarly.IsDone());
}

TEST_F(HintsScreen, SectionsUnlockForOneEntryAndAreSaved) {
    Open();
    Tap("Hint_test_well");
    EXPECT_FALSE(Shows("UnlockPuzzleItems"));
    // The well lists its place six times and the page has five slots, so the surplus is logged.
    EXPECT_EQ(world.Logged("5 slots for 6 entries"), 1);
    Tap("Hint_test_chest");
    EXPECT_FALSE(Shows("PuzzleDescription"));

    Tap("UnlockPuzzleDescription");
    EXPECT_EQ(Played("MenuUnlock"), 1);
    EXPECT_EQ(Probe("PuzzleDescription").text, "Find its key.");
    // Checked right after the tap: an unlock is stored at once and not when the screen closes.
    EXPECT_THAT(world.Get<Preferences>().GetString("HintsData"),
                testing::HasSubstr(R"("test_chest","info":{"dscUnlocked":true,"locUnlocked":false)"));
    Tap("UnlockPuzzlePlaces");
    EXPECT_FALSE(Shows("Hint_test_chest/Completed"));
    Tap("UnlockPuzzleItems");
    // The entry counts as completed with its description, places and items unlocked, though its
    // cheat is still locked.
    EXPECT_TRUE(Shows("Hint_test_chest/Completed"));

    Tap("Hint_test_well");
    // The well's description is still locked, so the unlocking touched the chest alone.
    EXPECT_TRUE(Shows("UnlockPuzzleDescription"));
    Tap("ItemsTab");
    Tap("Hint_test_note");
    EXPECT_TRUE(Shows("UnlockItemDescription"));
    // The note has no places, puzzles or cheat, and sections without content are not offered even
    // as locked.
    EXPECT_FALSE(Shows("UnlockItemPlaces") || Shows("UnlockItemPuzzles") || Shows("UnlockItemCheat"));
}

// After 0.1 seconds the screen is there but its pages are not; by 0.3 the first puzzle is chosen
// and its page filled.
TEST_F(HintsScreen, FillsItsFirstPageOnceItIsInView) {
    world.Resolve<IHintsService>().OpenHintsView({});
    world.Run(0.1);
    EXPECT_TRUE(IsActive("HintsScreen"));
    EXPECT_FALSE(IsActive("PuzzlePage") || IsActive("ItemPage"));
    world.Run(0.2);
    EXPECT_TRUE(Shows("Hint_test_chest/Chosen") && Shows("UnlockPuzzleDescription"));
}

TEST_F(HintsScreen, LinksTurnToTheOtherTabAndEachShowingOpensOnThePuzzles) {
    Open();
    Tap("UnlockPuzzleItems");
    // Stops the clock at 0.05 seconds, when the items are listed but the line is not yet chosen; a
    // further 0.1 completes it.
    Tap("NeededItem1", 0.05);
    EXPECT_TRUE(Shows("Hint_test_key") && !Shows("Hint_test_key/Chosen")) << "the list is given a moment";
    world.Run(0.1);
    EXPECT_TRUE(Shows("Hint_test_key/Chosen") && Shows("UnlockItemPuzzles"));
    Tap("CloseHintsButton");

    Open();
    EXPECT_TRUE(Shows("Hint_test_chest") && !Shows("Hint_test_key"));
    EXPECT_TRUE(Shows("UnlockItemPuzzles")) << "the page stays until a line is chosen";
    Tap("ItemsTab");
    // Selects a puzzle's line directly, since it cannot be tapped while the items are in view.
    world.On<HintSelectableView>("Hint_test_well").Select();
    EXPECT_TRUE(Shows("UnlockItemPuzzles")) << "only the lines of the tab in view choose the page";
    Tap("Hint_test_note");
    EXPECT_TRUE(Shows("UnlockItemDescription") && !Shows("UnlockItemPuzzles"));

    Tap("Hint_test_key");
    Tap("UnlockItemPuzzles");
    Tap("LinkedPuzzle1");
    EXPECT_TRUE(Shows("Hint_test_chest/Chosen") && Shows("NeededItem1"));
    EXPECT_FALSE(Shows("LinkedPuzzle1"));
}

TEST_F(HintsScreen, TheHudIconTurnsToTheItemsForAnItem) {
    Notice("HintItemButtonActive")->Achieve(key);
    Open();
    EXPECT_TRUE(Shows("Hint_test_key/Chosen") && Shows("UnlockItemCheat"));
}

TEST_F(HintsScreen, ACheatWaitsForItsEventsAndIsAskedForAfterTheFade) {
    std::vector<std::string> cheats;
    const Connection onCheat = screen.OnCheat.Connect(nullptr, [&](const std::string& name) {
        // The order on using a cheat is: the screen goes, the cheat is asked for, the pause ends.
        EXPECT_FALSE(IsActive("HintsScreen"));
        EXPECT_TRUE(Paused()) << "the game goes on only after the cheat";
        cheats.push_back(name);
    });
    Open();
    Tap("UnlockPuzzleCheat");
    // Begun has not happened yet, so the tap brings up a popup and the cheat stays locked.
    Tap("PopupAccept");
    EXPECT_FALSE(Shows("PuzzleCheat"));

    events->Achieve("Begun");
    Tap("UnlockPuzzleCheat");
    Tap("PuzzleCheat");
    EXPECT_THAT(cheats, testing::ElementsAre("test_chest"));
    EXPECT_FALSE(Paused());

    run.StartGame();
    Open();
    // Starting a run has locked the cheat again, although Begun was achieved before.
    EXPECT_TRUE(Shows("UnlockPuzzleCheat"));

    // Without cheat events the cheat never unlocks, but a radar with events of its own does.
    events->Achieve("WellSeen");
    Tap("Hint_test_well");
    Tap("UnlockPuzzleRadar");
    EXPECT_TRUE(Shows("PuzzleRadar"));
    Tap("UnlockPuzzleCheat");
    EXPECT_TRUE(Shows("PopupAccept"));
}

TEST_F(HintsScreen, AnUnlockedRadarSwitchesItselfOnAndTheTrailEndsTheFirst) {
    events->Achieve("Begun");
    Open();
    Tap("UnlockPuzzleRadar");
    Tap("CloseHintsButton");
    Open();
    EXPECT_TRUE(settings.RadarEnable() && Shows("PuzzleRadar/Tick"));
    // The two radars exclude each other: unlocking the trail switches it on and the distance off.
    // The final tap then turns the trail off, which gives the four requests in this order.
    Tap("UnlockPuzzleTrail");
    EXPECT_FALSE(settings.RadarEnable() || Shows("PuzzleRadar/Tick"));
    Tap("PuzzleTrail");
    EXPECT_THAT(requests, testing::ElementsAre("distance test_chest true", "distance test_chest false",
                                               "trail test_chest true", "trail test_chest false"));
}

TEST_F(HintsScreen, TheLateSwitchOnLeavesAnotherEntryAndATickedBoxAlone) {
    events->Achieve("Begun");
    Open();
    // Leaves the entry 0.1 seconds after unlocking, before the radar switches itself on; no
    // request may follow for either entry.
    Tap("UnlockPuzzleRadar", 0.1);
    Tap("Hint_test_well");
    EXPECT_THAT(requests, testing::IsEmpty());

    Tap("Hint_test_chest");
    Tap("UnlockPuzzleTrail", 0.1);
    // Ticks the box by hand before the late switch on comes. If that merely toggled the box, the
    // trail would be off again by the end of this tap.
    Tap("PuzzleTrail");
    EXPECT_TRUE(settings.AdvancedRadarEnable());
}

TEST_F(HintsScreen, TheHudIconLeadsToItsHintAndIsRenewedForEachRun) {
    Notice("HintItemButtonActive")->Achieve(key);
    Notice("HintPuzleButtonActive")->Achieve(well);
    Open();
    // The newer notice wins, here the well over the key.
    EXPECT_TRUE(Shows("Hint_test_well/Chosen"));
    EXPECT_FALSE(IsActive("HintIcon"));
    Tap("CloseHintsButton");
    Notice("HintPuzleButtonActive")->Fail();
    // The puzzle's notice is gone but the key's still stands, so the icon stays.
    EXPECT_TRUE(IsActive("HintIcon"));

    run.EndGame();
    EXPECT_FALSE(IsActive("HintIcon"));
    world.Resolve<ICheckableAssetEventsProvider>().Reset();
    run.StartGame();
    Notice("HintPuzleButtonActive")->Achieve(well);
    EXPECT_TRUE(IsActive("HintIcon"));
    // After the reset the key's notice no longer counts, so withdrawing the well's leaves nothing
    // to show.
    Notice("HintPuzleButtonActive")->Fail();
    EXPECT_FALSE(IsActive("HintIcon"));
}

// With no entries there is nothing to choose, yet the screen must open and offer its close button.
TEST(EmptyHintsScreen, ShowsNoPage) {
    GameWorld world{"HintsDataAsset: {Assets/Hints/HintsDataAsset: {}}"};
    world.InstallServices();
    world.Resolve<IHintsService>().OpenHintsView({});
    world.Run(0.5);
    EXPECT_TRUE(ElementProbe::Of(world.Object("CloseHintsButton")).tappable);
    EXPECT_FALSE(world.Object("PuzzlePage").IsActive() || world.Object("ItemPage").IsActive());
}

}  // namespace
}  // namespace vorn
