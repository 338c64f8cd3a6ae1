#include "engine/platform/local_ad_network.h"
#include "engine/ui/controls.h"
#include "game/reactions/reaction_fixture.h"
#include "game/services/interfaces/ads.h"

namespace vorn {
namespace {

class ContextButtons : public ReactionTest {
protected:
    void WatchVideo() { world.Run(LocalAdNetwork::kVideoSeconds + 0.5); }

    void CloseVideo() {
        world.On<Button>("RewardedVideo/Close").Click();
        world.Run(0.5);
    }

    void WatchAnotherPlacementsVideo() {
        world.Resolve<IAdsService>().ShowRewardedAd("Traps");
        WatchVideo();
    }

    void LookAway() { AimAt("TestFloor", {0, 1, -9}); }
};

TEST_F(ContextButtons, TheActionButtonServesOnePressForEachSelectionThatMeetsItsConditions) {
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
    events->Achieve("A");
    AimAt("Bell");
    EXPECT_FALSE(button->Visible());
    events->Achieve("B");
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
    for (int attempt = 0; attempt < 2; ++attempt) {
        LookAway();
        AimAt("Shrine");
        Press(Key::R);
        CloseVideo();
    }
    WatchAnotherPlacementsVideo();
    EXPECT_EQ(answered + watched, 0);

    Press(Key::R);
    WatchVideo();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(watched, 1);
}

TEST_F(ContextButtons, AVideoButtonThatWasLockedCanBePressedByItsNextUser) {
    Place(
        "- {name: Shrine, template: test/switch, position: [9, 0, 0], components: [ShowRewardedVideoButtonOnSelect]}");
    world.Resolve<IAdsService>().ShowRewardedAd("Traps");
    world.On<ISelectable>("Shrine").Select();
    WatchVideo();
    int presses = 0;
    const Ref<IGameInputView> button = Controls().RewardedVideoAdView();
    const Connection counting = button->OnActionBegin.Connect(nullptr, [&] { ++presses; });
    Press(Key::R);
    EXPECT_EQ(presses, 0);

    world.On<ISelectable>("Shrine").Unselect();
    world.Finish(button->Show(CancellationToken{}));
    Press(Key::R);
    EXPECT_EQ(presses, 1);
}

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
    events->Fail("A");
    events->Achieve("A");
    EXPECT_FALSE(atChest->Achieved());

    MovePlayer({});
    EXPECT_EQ(world.Logged("Analytics: EveryExit"), 2);
    EXPECT_EQ(world.Logged("Analytics: FirstExit"), 1);
    EXPECT_TRUE(IsActive("Fog"));
}

}  // namespace
}  // namespace vorn
