/*
 * Checks the on-screen controls and the keys behind them: showing, hiding, pausing, switching
 * between the keyboard and touch schemes, stuns, overlays and traps. One manager owns the current
 * scheme and the overlays, and much of what is tested is one of these interrupting another. Many
 * calls return a task; where a test waits for it, the fade must be complete, and where it does
 * not, the overlap is the point. F1 replaces the controller, so views have to be fetched again
 * from the manager after a switch.
 */
#include "engine/animation/animator.h"
#include "engine/platform/local_ad_network.h"
#include "game/core/interfaces/run.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/player_fixture.h"
#include "game/services/interfaces/ads.h"
#include "game/story/interfaces/puzzles.h"
#include "game/ui/interfaces/game_screens.h"

namespace vorn {
namespace {

class Controls : public PlayerTest {
protected:
    // The wait lets the escape button appear before it is tapped; ten taps, 0.05 seconds apart,
    // are what ends a stun.
    void BreakFree() {
        world.Run(0.3);
        for (int tap = 0; tap < 10; ++tap) Tap("EscapeButton", 0.05);
    }

    void GiveTraps(int amount) {
        player->PlayerTransform()->GetObject().Require<IPlayerTrapMaker>().OnStartGame(amount);
    }

    // Counts root objects by name, so traps stay counted after they have sprung or a new day has
    // begun, for as long as they exist.
    int TrapsLaid() {
        return static_cast<int>(std::ranges::count(world.GetScene().Roots(), "PlayerTrap", &SceneObject::Name));
    }
};

TEST_F(Controls, ComeBackAfterACutsceneAndOnePressStaysOneAction) {
    manager->HideInput({});
    EndDay();
    EXPECT_FALSE(input.CursorLocked());
    BeginDay();
    world.Finish(manager->ShowControlsView(true, {}));
    EXPECT_TRUE(input.CursorLocked());
    Press(Key::Tab);
    // After a hide, a change of day and a new showing, one press must still open one hint.
    // Handlers connected again without being released would open two.
    EXPECT_EQ(HintsOpened(), 1);
}

TEST_F(Controls, AHideVoidsAShowingThatIsUnderWay) {
    world.Finish(manager->HideControlsView({}));
    // This showing is left unfinished on purpose. If it went on after the hide, the diary button
    // would answer again.
    manager->ShowControlsView(true, {});
    world.Run(0.3);
    world.Finish(manager->HideControlsView({}));
    manager->GameInputController()->OpenDiaryInputView()->ForceAction();
    EXPECT_EQ(HintsOpened(), 0);
}

TEST_F(Controls, HidingThemStopsAPlayerWhoseKeyIsHeld) {
    for (const auto hide :
         {&IGameInputControllerManager::HideMovementControlsView, &IGameInputControllerManager::HideControlsView}) {
        world.Finish(manager->ShowControlsView(true, {}));
        // The key is not released in either round, so it is the hiding that has to stop him, not
        // the input.
        input.PressKey(Key::W);
        world.Run(0.2);
        world.Finish((*manager.*hide)({}));
        const Vec3 stopped = Position();
        world.Run(0.5);
        EXPECT_THAT(Position(), IsNear(stopped));
    }
}

TEST_F(Controls, APauseFreesTheCursorAndSilencesTheKeys) {
    int exits = 0;
    const Connection counting = controller->OnBackToMainMenu.Connect(nullptr, [&] { ++exits; });
    auto& menu = world.On<IPauseUIView>("Screen/PauseMenu");
    Press(Key::Escape);
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(input.CursorVisible());
    // None of these may act now or be saved up for later. The checks after the game continues
    // would show a crouch, an opened hint or an exit.
    for (const Key key : {Key::Tab, Key::C, Key::Escape}) Press(key);

    menu.OnContinueGameActionBegin.Raise();
    world.Run(1);
    EXPECT_TRUE(input.CursorLocked());
    EXPECT_TRUE(player->IsStanding());
    EXPECT_EQ(HintsOpened() + exits, 0);

    Press(Key::Escape);
    menu.BackToMenu({});
    world.Run(1);
    EXPECT_EQ(exits, 1);
}

TEST_F(Controls, TheMouseRestsWhileThereIsSomethingToPointAt) {
    for (const Ref<IWindow>& overlay :
         std::vector<Ref<IWindow>>{manager->EnterCodeView(), manager->CutsceneView(), manager->TelescopeView(),
                                   manager->CatchedInputView()}) {
        overlay->Show(CancellationToken{});
        world.Run(0.3);
        EXPECT_TRUE(input.CursorVisible());
        // The mouse moves while the overlay is up. The view is checked after hiding, so the
        // movement must be dropped and not applied late.
        input.MoveMouseBy({300, 0});
        world.Frames();
        world.Finish(overlay->Hide(CancellationToken{}));
        EXPECT_TRUE(input.CursorLocked());
        EXPECT_THAT(Eye().Forward(), IsNear(kForward));
    }
}

TEST_F(Controls, F1CarriesThePostureOverAndLeavesHiddenControlsHidden) {
    Press(Key::C);
    // He is crouching, so the touch scheme has to come up with its stand button in place of the
    // crouch button.
    SwitchScheme();
    EXPECT_FALSE(input.CursorLocked());
    EXPECT_FALSE(Shows("WalkKeys"));
    EXPECT_FALSE(Shows("CrouchButton"));
    Tap("StandButton");
    EXPECT_TRUE(player->IsStanding());

    // The hide is not awaited, so the switch falls into it; the new scheme must take over the
    // hidden state rather than show itself.
    manager->HideControlsView({});
    SwitchScheme();
    EXPECT_FALSE(Shows("WalkKeys"));
    EXPECT_FALSE(manager->GameInputController()->BendDownInputView()->Visible());
    world.Finish(manager->ShowControlsView(true, {}));
    Press(Key::C);
    EXPECT_FALSE(player->IsStanding());
}

TEST_F(Controls, AKeyLetGoStillCountsForTheOtherKeysOfItsFrame) {
    struct Case {
        std::vector<Key> before, after;
        std::vector<BidimensionalInput> reported;
        BidimensionalInput left;
    };
    // In the first row A and W are held, both are let go, and W is pressed again in the same
    // frame. The press reports (-1, 1), as A still counts for that frame, and then (0, 1) is left.
    // In the third row both keys return, so each press reports its own direction. The last row has
    // no new press and reports nothing.
    const Case cases[] = {
        {{Key::A, Key::W}, {Key::W}, {{-1, 1}}, {0, 1}},
        {{Key::D, Key::S}, {Key::D}, {{1, -1}}, {1, 0}},
        {{Key::A, Key::D}, {Key::A, Key::D}, {{-1, 0}, {1, 0}}, {1, 0}},
        {{Key::W}, {}, {}, {0, 0}},
    };
    IGameMovementInputView& keys = *manager->GameInputController()->MovementInput();
    for (const Case& test : cases) {
        for (const Key key : test.before) input.PressKey(key);
        world.Frames();
        for (const Key key : test.before) input.ReleaseKey(key);
        for (const Key key : test.after) input.PressKey(key);
        std::vector<BidimensionalInput> reported;
        // Connected after the keys are set and before the frame runs, so the reports of the first
        // press are left out.
        const Connection listening = keys.OnActionBegin.Connect(nullptr, [&] { reported.push_back(keys.Input()); });
        world.Frames();
        EXPECT_EQ(reported, test.reported);
        EXPECT_EQ(keys.Input(), test.left);
        for (const Key key : test.after) input.ReleaseKey(key);
        world.Frames();
    }
}

TEST_F(Controls, HidingThemEndsAMovementOnlyWhileItIsHeld) {
    int ends = 0;
    const Connection counting = manager->OnMovementActionEnd.Connect(nullptr, [&] { ++ends; });
    world.Finish(manager->HideControlsView({}));
    world.Finish(manager->ShowControlsView(true, {}));
    const auto countEndsOfAHide = [&] {
        // Two frames let a held key register as movement. The counter is cleared after that, so
        // earlier ends are not counted.
        world.Frames(2);
        ends = 0;
        const Task<> hiding = manager->HideControlsView({});
        // Read before the hiding is awaited: the movement must end at the call itself, not when
        // the fade is over.
        const int counted = ends;
        world.Finish(hiding);
        world.Finish(manager->ShowControlsView(true, {}));
        return counted;
    };
    EXPECT_EQ(countEndsOfAHide(), 0);
    input.PressKey(Key::W);
    EXPECT_EQ(countEndsOfAHide(), 1);
    input.ReleaseKey(Key::W);

    SwitchScheme();
    EXPECT_EQ(countEndsOfAHide(), 0);
    const Vec2 stick = Probe("Joystick").rect.Center();
    input.BeginTouch(0, stick);
    input.MoveTouch(0, stick + Vec2{0, 50});
    EXPECT_EQ(countEndsOfAHide(), 1);
    input.EndTouch(0, stick);
}

TEST_F(Controls, F1CarriesOverTheButtonsAsTheyWereWhenItWasPressed) {
    // Keeps the old controller within reach, so that its buttons can be changed while the switch
    // is under way.
    const Ref<IGameInputController> old = manager->GameInputController();
    world.Finish(old->ShootWeaponInputView()->Show(CancellationToken{}));
    input.PressKey(Key::F1);
    input.ReleaseKey(Key::F1);
    world.Frames();
    // These changes come after the key press. The new scheme must show the state at the press:
    // shoot visible, drop hidden.
    old->DropItemInputView()->Show(0, CancellationToken{});
    old->ShootWeaponInputView()->Hide(0, CancellationToken{});
    world.Run(1);
    ASSERT_NE(manager->GameInputController(), old);
    EXPECT_FALSE(manager->GameInputController()->DropItemInputView()->Visible());
    EXPECT_TRUE(manager->GameInputController()->ShootWeaponInputView()->Visible());
}

TEST_F(Controls, OneFingerWalksWhileAnotherLooks) {
    SwitchScheme();
    const Vec2 stick = Probe("Joystick").rect.Center();
    input.BeginTouch(0, stick);
    input.MoveTouch(0, stick + Vec2{0, 50});
    world.Run(1);
    // A pull of 50 gives half speed, so full speed is reached at 100.
    EXPECT_NEAR(Position().z, player->Speed() / 2, 0.1f);

    // A pull of 300 is far past the stick's range and must still give no more than full speed.
    // Meanwhile the second finger's drag turns him to the right, so the same forward pull now
    // carries him along x.
    input.MoveTouch(0, stick + Vec2{0, 300});
    input.BeginTouch(1, {600, 400});
    input.MoveTouch(1, {601, 400});
    input.MoveTouch(1, {1140, 400});
    world.Run(1);
    EXPECT_NEAR(Position().x, player->Speed(), 0.1f);

    input.EndTouch(0, stick);
    world.Frames();
    const Vec3 stopped = Position();
    world.Run(0.5);
    EXPECT_THAT(Position(), IsNear(stopped));
    EXPECT_EQ(Probe("Joystick/Knob").rect.Center(), stick);
}

TEST_F(Controls, ASurvivedCatchGivesThemBack) {
    // The pause button is hidden before the catch, and being freed brings it back with the rest.
    manager->GameInputController()->PauseGameInputView()->Hide(CancellationToken{});
    player->Catch(world.Object("Start").GetTransform(), {});
    world.Run(1);
    EXPECT_FALSE(Shows("WalkKeys"));
    player->Free();
    world.Run(1);
    EXPECT_TRUE(Shows("PauseKey"));
    Hold(Key::W, 0.5);
    EXPECT_GT(Position().z, 1);
}

TEST_F(Controls, TenTapsEndAStunAndTwoStunsFreeHimOnce) {
    int freed = 0;
    const Connection counting = player->OnFreed.Connect(nullptr, [&] { ++freed; });
    player->Stun();
    world.Frames(3);
    // This stun falls on top of one that has barely begun. One round of taps must end both, and he
    // is reported freed once.
    player->Stun();
    world.Run(1.5);
    EXPECT_TRUE(Shows("EscapeButton"));
    BreakFree();
    // Right after the last tap he still lies low and cannot move; getting up takes part of the
    // next two seconds.
    EXPECT_LT(Eye().Position().y, 0.8f);
    EXPECT_FALSE(player->CanMove());
    world.Run(2);
    EXPECT_EQ(freed, 1);
    Hold(Key::W, 0.5);
    EXPECT_GT(Position().z, 1);
    EXPECT_NEAR(Eye().Position().y, 1.55f, 0.03f);

    // By touch, the controls that come back are the touch scheme's.
    SwitchScheme();
    player->Stun();
    world.Run(0.5);
    EXPECT_FALSE(Shows("Joystick"));
    BreakFree();
    world.Run(2);
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(Shows("Joystick") && Shows("CrouchButton") && !Shows("WalkKeys"));
}

TEST_F(Controls, TheEscapeEndsWithACatchOrTheRunOnlyOnceItHasFadedIn) {
    ICatchedInputView& overlay = *manager->CatchedInputView();
    const std::function<void()> ends[] = {
        [&] { player->Catch(world.Object("Start").GetTransform(), {}); },
        [&] { world.Resolve<IGameRestarter>().EndGame(); },
    };
    for (const auto& end : ends) {
        // After two frames the overlay is still fading in, so the first end must leave the escape
        // pending. The same end, repeated after the fade, completes it at once.
        const Task<> escape = overlay.Show(CancellationToken{});
        world.Frames(2);
        end();
        world.Run(0.5);
        EXPECT_FALSE(escape.IsDone());
        end();
        EXPECT_TRUE(escape.IsDone());
        world.Finish(overlay.Hide(CancellationToken{}));
    }
}

TEST_F(Controls, AStunEndsWithItsDayAndDoesNotFreeACaughtPlayer) {
    player->Stun();
    world.Run(0.5);
    // The day ends during a stun. Both the button and the fallen pose have to go, or he would
    // start the next day on the floor.
    EndDay();
    EXPECT_FALSE(Shows("EscapeButton"));
    BeginDay();
    EXPECT_NEAR(Eye().Position().y, 1.55f, 0.03f);
    EXPECT_FALSE(world.On<Animator>("Player").GetBool("fall"));

    player->Stun();
    world.Run(0.5);
    // The catch takes over from the stun: the escape button disappears, but the end of the stun
    // must not hand movement back to a caught player.
    player->Catch(world.Object("Start").GetTransform(), {});
    world.Run(2);
    EXPECT_FALSE(Shows("EscapeButton"));
    EXPECT_FALSE(player->CanMove());

    // Killed while he lay stunned, he still gets up on the next day.
    player->Stun();
    world.Run(0.5);
    player->ForceDeath();
    world.Run(1);
    EndDay();
    BeginDay();
    EXPECT_FALSE(world.On<Animator>("Player").GetBool("fall"));
    EXPECT_NEAR(Eye().Position().y, 1.55f, 0.03f);
}

TEST_F(Controls, SkipWorksOnlyWhileItIsShown) {
    int skips = 0;
    const Ref<ICutsceneInputView> view = manager->CutsceneView();
    const Connection counting = view->OnSkip.Connect(nullptr, [&] { ++skips; });
    // The first showing is cut short by a hide and followed by a second one. If each had left a
    // listener behind, one tap would count as two skips.
    view->Show(CancellationToken{});
    world.Finish(view->Hide(CancellationToken{}));
    world.Finish(view->Show(CancellationToken{}));
    Tap("SkipButton");
    EXPECT_EQ(skips, 1);
}

TEST_F(Controls, TheTelescopeStandsInForWalkingAndItsLeverFollowsAnEvent) {
    auto& events = world.Resolve<ICheckableEventsProvider>();
    const Ref<ITelescopeInputView> view = manager->TelescopeView();
    const Connection closing = view->OnLeave.Connect(nullptr, [&] { view->Hide(CancellationToken{}); });
    // Crouching first makes the return testable: the stand key must come back, and not the crouch
    // key.
    Press(Key::C);
    world.Finish(view->Show(CancellationToken{}));
    EXPECT_FALSE(Shows("WalkKeys") || Shows("StandKey") || Shows("TrapKey"));

    Tap("TelescopeLeverButton");
    EXPECT_TRUE(events.IsAchieved("TelescopeLeverPulled"));
    // The lever follows the event rather than the tap, so achieving it from outside hides the
    // button at once.
    events.Achieve("TelescopeLeverSpent");
    EXPECT_FALSE(Shows("TelescopeLeverButton"));

    Tap("TelescopeLeaveButton");
    EXPECT_TRUE(Shows("WalkKeys") && Shows("StandKey") && Shows("TrapKey"));
    EXPECT_FALSE(Shows("CrouchKey") || Shows("TelescopeMask"));
}

TEST_F(Controls, ATelescopeHiddenBeforeItHasFadedInDoesNotListen) {
    int leaves = 0;
    const Ref<ITelescopeInputView> view = manager->TelescopeView();
    const Connection counting = view->OnLeave.Connect(nullptr, [&] { ++leaves; });
    view->Show(CancellationToken{});
    world.Frames(2);
    world.Finish(view->Hide(CancellationToken{}));
    world.Run(0.5);
    // The pause button and a catch are both tried after the hide, and neither may be reported as
    // leaving a telescope that never finished appearing.
    manager->GameInputController()->PauseGameInputView()->ForceAction();
    player->Catch(world.Object("Start").GetTransform(), {});
    EXPECT_EQ(leaves, 0);
}

TEST_F(Controls, TrapsRunOutAndOnlyAWatchedVideoBringsMore) {
    GiveTraps(1);
    Press(Key::T);
    EXPECT_NEAR(world.Object("PlayerTrap").GetTransform().Position().y, 0.1f, 0.01f);
    EXPECT_FALSE(Shows("TrapKey/Count"));

    // With no traps left, the key brings up a video instead. Escape must then not pause the game,
    // and no traps are granted by it.
    Press(Key::T);
    Press(Key::Escape);
    EXPECT_FALSE(world.Resolve<IPauseController>().IsPaused());
    EXPECT_FALSE(Shows("TrapKey/Count"));

    // This press waits one second longer than the video lasts, and the reward is three traps.
    Press(Key::T, LocalAdNetwork::kVideoSeconds + 1);
    EXPECT_EQ(Probe("TrapKey/Count").text, "3");
    Press(Key::T);
    EXPECT_EQ(TrapsLaid(), 2);
}

// Follows one supply through both schemes and a change of day: 3, then 2 after the first trap, 1
// after the second, and 0 after the third, where the count is hidden.
TEST_F(Controls, TrapsAreLaidWithTheButtonOfWhicheverSchemeIsCurrent) {
    GiveTraps(3);
    SwitchScheme();
    EXPECT_EQ(Probe("TrapButton").text, "3");
    Tap("TrapButton");
    EXPECT_EQ(TrapsLaid(), 1);

    EndDay();
    BeginDay();
    EXPECT_EQ(Probe("TrapButton").text, "2");
    Tap("TrapButton");
    EXPECT_EQ(TrapsLaid(), 2);

    SwitchScheme();
    EXPECT_EQ(Probe("TrapKey/Count").text, "1");
    Press(Key::T);
    EXPECT_EQ(TrapsLaid(), 3);
    EXPECT_FALSE(Shows("TrapKey/Count"));
}

TEST_F(Controls, TheTrapButtonHearsOfVideosBeforeTheFirstRun) {
    SwitchScheme();
    EndDay();
    BeginDay();
    // No run has used the button since the day began, yet its state has to follow the news in both
    // directions.
    for (const bool available : {false, true}) {
        world.Resolve<IAdsService>().OnRewardedVideoAvailableEvent.Raise(available);
        world.Frames();
        EXPECT_EQ(Probe("TrapButton").tappable, available);
    }
}

TEST_F(Controls, ATrapLandsOnWhatTheRayMeetsFirstOnItsLayers) {
    struct Case {
        std::string_view layer;
        bool trigger;
        float height;
    };
    // The shelf's top is at y = 0.31 and a trap rests 0.1 above what carries it, which gives 0.41;
    // on the floor it is 0.1. A trigger on the Default layer stops the ray too, while the Items
    // layer lets it pass.
    const Case cases[] = {{"Default", true, 0.41f}, {"Default", false, 0.41f}, {"Items", false, 0.1f}};
    GiveTraps(3);
    for (const Case& test : cases) {
        SceneObject& shelf = world.Spawn(
            fmt::format("- {{layer: {}, position: [0, 0.3, 0.3], components: [BoxCollider: {{size: [1, 0.02, 1], "
                        "trigger: {}}}]}}",
                        test.layer, test.trigger));
        world.Frames();
        Press(Key::T);
        SceneObject& trap = world.Object("PlayerTrap");
        EXPECT_NEAR(trap.GetTransform().Position().y, test.height, 0.01f) << test.layer << " " << test.trigger;
        shelf.Destroy();
        // Removing the trap as well lets the next row find its own one by name.
        trap.Destroy();
        world.Frames();
    }
}

TEST_F(Controls, AKeyIsNamedForWhatItOffersAndACountStaysBesideIt) {
    const Ref<IGameInputView> action = manager->GameInputController()->ActionButtonInputView();
    const std::string ownName = Probe("ActionKey/Purpose").text;
    action->ChangeText("Light");
    EXPECT_EQ(Probe("ActionKey/Purpose").text, "Light");
    EXPECT_EQ(Probe("ActionKey/Count").text, "");

    // A number goes to the count and the key's own name returns; other text replaces the name and
    // empties the count.
    action->ChangeText("3");
    EXPECT_EQ(Probe("ActionKey/Purpose").text, ownName);
    EXPECT_EQ(Probe("ActionKey/Count").text, "3");

    // A key that names nothing but its count keeps its own name.
    GiveTraps(2);
    EXPECT_EQ(Probe("TrapKey/Count").text, "2");
    EXPECT_NE(Probe("TrapKey/Purpose").text, "2");

    // The touch button writes the name under itself, and the count in its badge.
    SwitchScheme();
    const Ref<IGameInputView> button = manager->GameInputController()->ActionButtonInputView();
    button->ChangeText("Encender");
    EXPECT_EQ(Probe("ActionButton/Name").text, "Encender");
    EXPECT_EQ(Probe("ActionButton/Face/Count").text, "");
    button->ChangeText("4");
    EXPECT_EQ(Probe("ActionButton/Name").text, "");
    EXPECT_EQ(Probe("ActionButton/Face/Count").text, "4");
}

TEST_F(Controls, ALaidTrapSpringsUnderAnEnemyButNotUnderThePlayer) {
    GiveTraps(1);
    Press(Key::T);
    // The player stands where he laid the trap, and that alone must not spring it.
    EXPECT_FALSE(world.Object("PlayerTrap/Sprung").IsActive());
    world.Spawn(
        "- {layer: Enemies, position: [0, 0.4, 0.3], components: [SphereCollider, RigidBody: {kinematic: true}, "
        "TrappableTrap]}");
    world.Frames(2);
    EXPECT_TRUE(world.Object("PlayerTrap/Sprung").IsActive());
    EXPECT_EQ(Played("TrapSnap"), 1);
}

TEST_F(Controls, AViewCanBeShownFromTheStart) {
    const SceneObject& view = world.Spawn("- components: [CanvasGroup, View: {visible: true}]");
    world.Frames();
    EXPECT_TRUE(view.IsActive());
}

TEST_F(Controls, NoTrapIsLaidUnderALowCeiling) {
    GiveTraps(1);
    // The block's centre is at 1.6, about the eye height of a standing player, so he has to be
    // crouched before it appears there.
    Press(Key::C);
    world.Spawn("- {position: [0, 1.6, 0], components: [BoxCollider]}");
    Press(Key::T);
    EXPECT_EQ(TrapsLaid(), 0);
    EXPECT_THAT(LastMessage(), testing::HasSubstr("no room"));
}

}  // namespace
}  // namespace vorn
