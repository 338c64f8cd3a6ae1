/*
 * Tests the buttons that context brings up: the action button, the rewarded video button and the
 * hint button. Each test places objects whose components refer to one another, then selects them,
 * walks into zones or changes named events, and counts achievements, analytics lines or messages.
 * Rewards hinge on whether a video is watched to its end or closed early, and on whose video it
 * was. The hint tests bind an in-memory record of unlocks, so they can read or preset what has
 * been paid for.
 */
#include "game/interaction/interfaces/context_buttons.h"

#include "engine/platform/local_ad_network.h"
#include "engine/ui/controls.h"
#include "game/core/interfaces/asset_data.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/hints/interfaces/object_hints.h"
#include "game/reactions/reaction_fixture.h"
#include "game/services/interfaces/ads.h"

namespace vorn {
namespace {

class ContextButtons : public ReactionTest {
protected:
    // Runs half a second past the end, so that the reward has been handed out by the time the test
    // checks.
    void WatchVideo() { world.Run(LocalAdNetwork::kVideoSeconds + 0.5); }

    // Closes the video before its end, which must earn nothing.
    void CloseVideo() {
        world.On<Button>("RewardedVideo/Close").Click();
        world.Run(0.5);
    }

    // Watches a full video that none of the buttons here asked for. A response that ignored the
    // placement would pay out on it.
    void WatchAnotherPlacementsVideo() {
        world.Resolve<IAdsService>().ShowRewardedAd("Traps");
        WatchVideo();
    }

    // Turns to a point behind the player, away from the objects at z 1. This ends the selection,
    // so the next AimAt starts a new one.
    void LookAway() { AimAt("TestFloor", {0, 1, -9}); }
};

TEST_F(ContextButtons, TheActionButtonServesOnePressForEachSelectionThatMeetsItsConditions) {
    // A live count: the reference follows every later achievement, so it is read again after each
    // press.
    const int& rung = Achievements("Rung");
    Place(R"(
- name: Bell
  template: test/switch
  position: [0, 1.5, 1]
  components:
    - AchieveCheckableEventOnInteract: {eventToAchieveOnInteractName: Rung, achieveEventJustOnce: false}
    - ShowViewCheckableAchievedCondition: {eventsToCheckName: [A, B]}
    - ShowActionButtonOnSelect: {conditions: [.]}
    - ActionButtonInteractResponse: {button: ., interactable: .}
)");
    const Ref<IGameInputView> button = Controls().ActionButtonInputView();
    // The condition names both A and B, so with A alone the button has to stay hidden.
    events->Achieve("A");
    AimAt("Bell");
    EXPECT_FALSE(button->Visible());
    events->Achieve("B");
    // Each round selects the bell anew and fires the button twice, once by key and once by force.
    // Just the first may count, so the total equals the round: 1, then 2.
    for (int selection = 1; selection <= 2; ++selection) {
        LookAway();
        AimAt("Bell");
        Press(Key::F);
        button->ForceAction();
        EXPECT_EQ(rung, selection);
        EXPECT_FALSE(button->Visible());
    }

    LookAway();
    AimAt("Bell");
    // Destroyed while selected, the bell gets no ordinary unselect by aim, yet its button must not
    // stay behind.
    world.Object("Bell").Destroy();
    world.Frames(2);
    EXPECT_FALSE(button->Visible());
}

TEST_F(ContextButtons, ARewardIsPaidOnceAndOnlyForTheButtonsOwnVideo) {
    const int& answered = Achievements("Answered");
    const int& watched = Achievements("Watched");
    Place(R"(
- name: Shrine
  template: test/switch
  position: [0, 1.5, 1]
  components:
    - ShowRewardedVideoButtonOnSelect
    - ActionButtonRewardedVideoResponse: {button: ., achieveEventOnRewardedVideoShown: Answered}
    - AchieveCheckableEventOnClickRewardedVideoButton: {rewardedVideoEvent: ., eventToAchieveOnInteractName: Watched}
)");
    // Two videos are opened and closed early. Should either attempt leave a listener behind, the
    // foreign video that follows would pay it, or the final counts would come out above 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LookAway();
        AimAt("Shrine");
        Press(Key::R);
        CloseVideo();
    }
    WatchAnotherPlacementsVideo();
    EXPECT_EQ(answered + watched, 0);

    // The shrine is still selected from the second attempt, so the button can be pressed without
    // aiming again.
    Press(Key::R);
    WatchVideo();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(watched, 1);
}

TEST_F(ContextButtons, AVideoButtonThatWasLockedCanBePressedByItsNextUser) {
    Place(
        "- {name: Shrine, template: test/switch, position: [9, 0, 0], components: [ShowRewardedVideoButtonOnSelect]}");
    // The foreign video is already running when the shrine is selected, which locks its button.
    // The lock holds for this selection even after the video ends, hence no presses.
    world.Resolve<IAdsService>().ShowRewardedAd("Traps");
    world.On<ISelectable>("Shrine").Select();
    WatchVideo();
    int presses = 0;
    const Ref<IGameInputView> button = Controls().RewardedVideoAdView();
    const Connection counting = button->OnActionBegin.Connect(nullptr, [&] { ++presses; });
    Press(Key::R);
    EXPECT_EQ(presses, 0);

    // Unselecting and showing the button again stands for the next user, who must find it
    // unlocked.
    world.On<ISelectable>("Shrine").Unselect();
    world.Finish(button->Show(CancellationToken{}));
    Press(Key::R);
    EXPECT_EQ(presses, 1);
}

// Entry and exit follow the conditions as well as the player's position. The consequences sit
// beside the controllers on a child object; the one that would disable Fog sits a level deeper and
// must not be run.
TEST_F(ContextButtons, AZoneFollowsItsConditionsWhileThePlayerIsInside) {
    Place(R"(
- {name: Fog}
- template: test/volume
  position: [5, 0, 0]
  components: [HintTrigger, ShowViewCheckableAchievedCondition: {eventsToCheckName: [A]}, OnTriggerEvents: {conditions: [.]}]
  children:
    - components:
        - OnTriggerEnterController
        - AchieveEventTriggerEnterConsecuence: {puzleAsset: test_chest, hintPuzleButtonActiveEventName: AtChest}
        - OnTriggerExitController
        - SendAnalyticsEventOnTriggerExitConsecuence: {eventName: EveryExit, sendOnce: false}
        - SendAnalyticsEventOnTriggerExitConsecuence: {eventName: FirstExit}
      children: [components: [DisableOnTriggerExitConsecuence: {disableObject: Fog}]]
)");
    const auto atChest = world.Resolve<ICheckableAssetEventsProvider>().GetCheckableEvent("AtChest");
    MovePlayer({5, 0, 0});
    EXPECT_FALSE(atChest->Achieved());
    events->Achieve("A");
    EXPECT_TRUE(atChest->Achieved());
    // With the player still inside, failing A counts as the first exit and achieving it as a
    // second entry, which must not leave AtChest achieved. Walking out is the second exit, so
    // EveryExit is logged twice and FirstExit, sent once by default, a single time.
    events->Fail("A");
    events->Achieve("A");
    EXPECT_FALSE(atChest->Achieved());

    MovePlayer({});
    EXPECT_EQ(world.Logged("Analytics: EveryExit"), 2);
    EXPECT_EQ(world.Logged("Analytics: FirstExit"), 1);
    EXPECT_TRUE(IsActive("Fog"));
}

/// The unlocks of one item and one puzzle, kept in memory.
struct Unlocks final : IHintsMediator, IHintDataSaveLoad {
    Ref<IHintDataSaveLoad> SaveLoad() const override { return self; }
    Ref<IHintsSource> Source() const override { return {}; }
    const HintSaveData& CurrentData() const override { return data; }
    void Init(const Ref<IHintsData>&) override {}
    void Load() override {}
    void Save() override {}
    // The same record is returned whatever asset is asked for, so a test can follow one item and
    // one puzzle but not tell two apart.
    HintSaveItemData& GetItem(const Ref<IItemData>&) override { return item; }
    HintSavePuzleData& GetPuzle(const Ref<IPuzleData>&) override { return puzzle; }
    bool IsCompleted(const Ref<ISelectableHintView>&) override { return false; }
    void UnlockItemDescription(const Ref<IItemData>&) override { item.info.dscUnlocked = true; }
    void UnlockPuzleDescription(const Ref<IPuzleData>&) override { puzzle.info.dscUnlocked = true; }

    // SaveLoad is const, where this points to a const object; the stored pointer lets it hand out
    // a mutable reference.
    IHintDataSaveLoad* self = this;
    HintSaveData data;
    HintSaveItemData item;
    HintSavePuzleData puzzle;
};

/// An object with one hint, which can be told once.
struct OneHint final : Component, IInteractableHint {
    const std::vector<HintInfo>& Hints() const override { return hints; }
    bool HintAvailable() const override { return !hints[0].hasBeenShown; }
    // Null once the hint has been told. Until then it points into the vector, which must not be
    // resized meanwhile.
    const HintInfo* LastHint() const override { return HintAvailable() ? hints.data() : nullptr; }
    bool UpdateHint() override { return HintAvailable(); }
    void ShowHint(CancellationToken) override { hints[0].hasBeenShown = true; }

    // One default hint. The methods read the first element without checking, so the list must not
    // be empty.
    std::vector<HintInfo> hints{1};
};

// Supplies empty icons and a default colour and ignores what is reported to it, so its list of
// hints stays empty. It exists so that a hint button has a manager to ask.
struct HintIcons final : Component, IHintsManager {
    const std::vector<Ref<IInteractableHint>>& Hints() const override { return hints; }
    TextureRef VideoIcon() const override { return {}; }
    TextureRef HintIcon() const override { return {}; }
    Color HintMessageColor() const override { return {}; }
    void AddInteractableHint(const Ref<IInteractableHint>&) override {}
    void OnShowHint(const std::string&, const std::string&) override {}
    void OnShowRecipe(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    void OpenHintsMenu(CancellationToken) override {}

    std::vector<Ref<IInteractableHint>> hints;
};

class HintButtons : public ContextButtons {
protected:
    // Bound before any test places its objects, so hint components created later find this record.
    HintButtons() { world.GetContainer().BindInstance<IHintsMediator>(unlocks); }

    bool Offered() { return Controls().HintInputView()->Visible(); }

    Unlocks unlocks;
};

TEST_F(HintButtons, AZoneSellsItsDescriptionForOneVideoUntilThePuzzleIsSolved) {
    Place("- {template: kit/hint_zone, with: {puzzle: test_chest, solved: [Opened]}, position: [5, 1, 0]}");
    MovePlayer({5, 0, 0});
    Press(Key::H);
    CloseVideo();
    WatchAnotherPlacementsVideo();
    EXPECT_FALSE(unlocks.puzzle.info.dscUnlocked);

    // Every change of a condition runs the entry again.
    events->Fail("Opened");
    // This time the video is watched to the end, which unlocks the description and tells it.
    Press(Key::H);
    WatchVideo();
    EXPECT_EQ(Message(), "Find its key.");
    // The description is paid for by now, so this press must not start another video. The count of
    // 2 covers the closed one and the watched one.
    Press(Key::H);
    EXPECT_EQ(world.Logged("Analytics: ShowRewarded_ShowRewarded_PuzleDescription_Button"), 2);

    EXPECT_TRUE(Offered());
    events->Achieve("Opened");
    EXPECT_FALSE(Offered());
}

TEST_F(HintButtons, TheHeldItemsButtonStepsBackInAZoneAndGoesWithTheItem) {
    Place(R"(
- {template: kit/held_item_hint}
- {template: kit/hint_zone, with: {puzzle: test_chest}, position: [5, 1, 0]}
- {name: ChestKey, template: test/key}
)");
    // With the puzzle already unlocked, a press in the zone tells its hint without a video. The
    // item's flag staying false shows that the held item's button did not answer the same press.
    unlocks.puzzle.info.dscUnlocked = true;
    Grab("ChestKey");
    MovePlayer({5, 0, 0});
    Press(Key::H);
    EXPECT_EQ(Message(), "Find its key.");
    EXPECT_FALSE(unlocks.item.info.dscUnlocked);

    // Outside the zone the button belongs to the held item again, and pressing it tells and
    // unlocks the item's own description.
    MovePlayer({});
    Press(Key::H);
    EXPECT_EQ(Message(), "It opens the chest.");
    EXPECT_TRUE(unlocks.item.info.dscUnlocked);

    const auto notice = world.Resolve<ICheckableAssetEventsProvider>().GetCheckableEvent("HintItemButtonActive");
    EXPECT_TRUE(notice->Achieved());
    Hand().DropItem();
    // No frame runs after the drop, so both the button and its event must be withdrawn at once.
    EXPECT_FALSE(Offered() || notice->Achieved());
}

TEST_F(HintButtons, APosterTellsOfAnItemOnlyTheFirstTime) {
    Place(
        "- {name: Poster, components: [Interactable, ShowDescriptionHintOnInteract: {itemAsset: test_key, duration: "
        "1}]}");
    Use("Poster");
    EXPECT_EQ(Message(), "It opens the chest.");
    // Outlasts the 1 s message, so that text found after the second use could only come from that
    // use.
    world.Run(3);
    Use("Poster");
    EXPECT_EQ(Message(), "");
}

TEST_F(HintButtons, ASelectedObjectOffersItsHintWhileItHasOne) {
    // Both types must be registered before the scene below names them.
    world.Types().Add<OneHint, HintIcons>();
    Place(R"(
- components: [HintIcons]
- {name: Chest, template: test/switch, position: [0, 1.5, 1], components: [OneHint, ShowHintButtonOnSelect, ShowViewNoHintsAvailableCondition]}
)");
    // This condition is the opposite of having a hint: it is unmet while the hint is new and
    // becomes met as soon as H has told it. Selecting the chest again then offers nothing.
    const auto& nothingNew = world.On<IShowViewCondition>("Chest");
    AimAt("Chest");
    EXPECT_FALSE(nothingNew.ConditionIsMet());
    Press(Key::H);
    EXPECT_TRUE(nothingNew.ConditionIsMet());
    LookAway();
    AimAt("Chest");
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace vorn
