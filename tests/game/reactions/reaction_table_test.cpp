/*
 * Checks reactions by table: a row gives the components of one object, the occasions to bring
 * about and a probe that boils the outcome down to an integer. The single test body spawns a stage
 * of named objects with Subject added, plays the occasions in order and compares the whole series
 * of readings. Occasions and probes are plain functions that find objects by name, so stage, rows
 * and functions must agree on those names. Every row gets a fresh fixture, so no event, held item
 * or count carries over to the next.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/run.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/zones/zone_connector.h"
#include "game/interaction/doors/interactable_double_door_basic.h"
#include "game/interaction/interfaces/reactions.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/reactions/reaction_fixture.h"

namespace vorn {
namespace {

/// Counts as an enemy, and goes only where it is put.
class Scarecrow final : public Component, public IAI {
public:
    // Read from the transform, so EnemyPasses moves this enemy just by setting that. The overrides
    // below start and change nothing, which leaves the place to the test alone.
    Vec3 Position() const override { return GetTransform().Position(); }
    bool SeePlayer() const override { return false; }
    Ref<IEnemyBehaviour> EnemyBehaviour() const override { return {}; }
    Task<> StartAI(CancellationToken) override { return {}; }
    Task<> StartAI(EnemyStatePosition, CancellationToken) override { return {}; }
    void StopAI() override {}
    void GoBlind() override {}
    Task<> RestartAI() override { return {}; }
};

// Must match the position written into Subject's text in the test body. It lies ten units from the
// origin, where the player starts and where Leave returns him, so he is well outside a volume two
// units wide.
constexpr Vec3 kSubjectPosition{10, 0, 0};

/// What the reactions act on. The object Subject, which carries them, is added to it.
const char* const kStage = R"(
- {name: Shown, position: [-10, 0, 0]}
- {name: Hidden, active: false, components: [Grabbable, RigidBody: {kinematic: true}]}
- {name: Disabled, components: [Interactable: {enabledItem: false}, BoxCollider: {enabled: false}]}
- {name: Never, components: [ConditionToInteract: {mandatoryPreviousEventName: Never}]}
- {name: Scarecrow, position: [20, 1, 0], layer: Enemies, components: [SphereCollider, RigidBody: {kinematic: true}, Scarecrow]}
- {name: OpenDoor, components: [InteractableOpenClose: {isOpen: true}, InteractableDoubleDoorBasic: {doors: [.]}]}
- name: Target
  position: [-20, 1, 0]
  components:
    - BoxCollider
    - RigidBody: {kinematic: true}
    - Interactable
    - AchieveCheckableEventOnInteract: {eventToAchieveOnInteractName: Done, achieveEventJustOnce: false}
    - SetNewConditionsToInteractable: {interactable: ., newConditions: [Never]}
    - NavObstacle: {carving: false}
    - NavLink: {end: [0, 0, 2]}
    - ZoneConnector: {connectorEnabled: false}
    - MeshRenderer: {mesh: box, material: "#000000"}
    - ParticleEmitter: {playOnEnable: false, loop: true}
    - Animator: {graph: test}
    - ClipPlayer: {clip: {length: 1}}
)";

using Occasion = void (*)(ReactionTest&);
using Probe = int (*)(ReactionTest&);

/// A reaction, what happens to it, and what is seen before the first occasion and after each.
struct Row {
    // Pasted into Subject's mapping between other keys, so it has to be at least one complete key
    // and value. More may follow after a comma, as in the row that adds children to kSwitch.
    std::string subject;
    // Pasted between the brackets of a list: several components are parted by commas, and their
    // settings stay inside their own braces.
    std::string components;
    // Returns int for everything so that one row type fits all: flags become 0 or 1, shares become
    // percent, and a few rows subtract or add two flags to watch both at once.
    Probe probe;
    // Plain function pointers, so a lambda written in a row must capture nothing.
    std::vector<Occasion> occasions;
    // Holds one number more than there are occasions; with any other length the comparison fails
    // whatever the readings are.
    std::vector<int> seen;
};

// GoogleTest finds this by the namespace of Row, so it has to stay beside it. Without it a failing
// row would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* stream) { *stream << row.components; }

// The tables below copy these strings while the program starts up, and globals in one source file
// are initialised from top to bottom. They therefore have to stay above the tables.
const std::string kSwitch = "template: test/switch";
const std::string kItem = "template: test/key";
const std::string kVolume = "template: test/volume";
// An object without a template. The test body puts a comma after the subject text, so an empty
// string would not do here.
const std::string kBare = "active: true";

// Does not wait for the task, so the probe sees what the reaction did at once. Rows with a delay
// or a tween add Wait.
void Use(ReactionTest& t) { t.Use("Subject"); }
// Runs the interaction to its end, so the probe reads a door that has finished opening or closing.
void UseDoor(ReactionTest& t) { t.world.Finish(t.Use("Subject")); }
// Chosen against the times in the rows: a delay of 1 is still pending after one Wait and over
// after two (1.2), while the tween of 0.3 and the fade of 0.5 end within one.
void Wait(ReactionTest& t) { t.world.Run(0.6); }
void Restore(ReactionTest& t) { t.world.On<IRestorer>("Subject").Restore(); }
void Select(ReactionTest& t) { t.world.On<ISelectable>("Subject").Select(); }
void Unselect(ReactionTest& t) { t.world.On<ISelectable>("Subject").Unselect(); }
void Grab(ReactionTest& t) { t.Grab("Subject"); }
void Drop(ReactionTest& t) { t.Hand().DropItem(); }
void Consume(ReactionTest& t) { t.world.On<IConsumable>("Subject").Consume(true); }
// Raises the trap's event directly, so nothing has to enter the volume.
void Spring(ReactionTest& t) { t.world.On<ITrap>("Subject").OnTrappableEnter.Raise({}); }
void Hit(ReactionTest& t) { t.world.On<IHitInteractableConsequence>("Subject").OnHitInteractable({}); }
void AchieveA(ReactionTest& t) { t.events->Achieve("A"); }
void AchieveB(ReactionTest& t) { t.events->Achieve("B"); }
void AchieveDone(ReactionTest& t) { t.events->Achieve("Done"); }
void FailA(ReactionTest& t) { t.events->Fail("A"); }
// Shows whether a raiser can act again once its event has failed. On the first row Use, Use,
// FailDone, Use counts 1, 1, 1, 2. The delayed raiser is expected to stay at 0 after the failure,
// even with another Use and two Waits.
void FailDone(ReactionTest& t) { t.events->Fail("Done"); }
// Serves the row with looping particles, which have to stop with the run: 0, then 1 on the
// achievement, then 0.
void EndRun(ReactionTest& t) { t.world.Resolve<IGameRestarter>().EndGame(); }
void Enter(ReactionTest& t) { t.MovePlayer(kSubjectPosition); }
void Leave(ReactionTest& t) { t.MovePlayer({}); }

// Ends outside the volume, so that a second Pass is a new entry. This tells a reaction that fires
// once (0, 1, 1) from one that repeats (0, 1, 2).
void Pass(ReactionTest& t) {
    Enter(t);
    Leave(t);
}

// Puts the scarecrow just above Subject's position, then back at {20, 1, 0}, which has to match
// its place on the stage. The frames at each stop give the physics time to notice the entry and
// the exit; setting both positions in a row would show it only the last.
void EnemyPasses(ReactionTest& t) {
    for (const Vec3& position : {kSubjectPosition + kUp, Vec3{20, 1, 0}}) {
        t.world.Object("Scarecrow").GetTransform().SetPosition(position);
        t.world.Frames(3);
    }
}

// Hands a collision made by hand straight to the reaction, so Subject needs no collider or body.
// The other party is TestFloor, whose tag TileSurface is what the rows with sounds by tag match or
// miss.
void Knock(ReactionTest& t) {
    const Collision collision{t.world.On<Collider>("TestFloor"), {{kSubjectPosition, kUp}}, {}};
    t.world.On<IOnCollision>("Subject").DoOnCollision(collision);
}

// Rebinds the animator, then switches Subject off and on. The row expects 0 after the first Blink,
// and 1 after Use and again after the second Blink: the parameter has to survive this, but only
// once Subject has been used.
void Blink(ReactionTest& t) {
    t.world.On<Animator>("Target").Rebind();
    t.world.Object("Subject").SetActive(false);
    t.world.Object("Subject").SetActive(true);
}

// The first call connects the counter, so the reading before the first occasion is what makes
// later achievements count.
int TimesDone(ReactionTest& t) { return t.Achievements("Done"); }
// Reads the present state, which drops back to 0 when the event fails; TimesDone never goes down.
int IsDone(ReactionTest& t) { return t.events->IsAchieved("Done"); }
int ShownIsOn(ReactionTest& t) { return t.IsActive("Shown"); }
int HiddenIsOn(ReactionTest& t) { return t.IsActive("Hidden"); }
// Gives 1 only when both objects have changed over, so half a swap reads 0 like no swap at all.
int Swapped(ReactionTest& t) { return t.IsActive("Hidden") && !t.IsActive("Shown"); }
int SubjectIsOn(ReactionTest& t) { return t.IsActive("Subject"); }
int SubjectUsable(ReactionTest& t) { return t.world.On<IInteractable>("Subject").Enabled(); }
int TargetUsable(ReactionTest& t) { return t.world.On<IInteractable>("Target").Enabled(); }
// Nothing in the tables achieves Never, so 0 means that the new conditions held by Target are in
// force. The trigger row without meetOnce stays at 1 after a pass; the one with it drops to 0.
int TargetAllowed(ReactionTest& t) { return t.world.On<IInteractable>("Target").MetConditions(); }
int DisabledUsable(ReactionTest& t) { return t.world.On<IInteractable>("Disabled").Enabled(); }
int DoorOpen(ReactionTest& t) { return t.world.On<IOpenClose>("OpenDoor").IsOpen(); }
// Target starts out kinematic, so 1 means that a reaction has handed it over to the physics.
int Loose(ReactionTest& t) { return !t.world.On<RigidBody>("Target").IsKinematic(); }
int Carves(ReactionTest& t) { return t.world.On<NavObstacle>("Target").IsCarving(); }
int LinkArea(ReactionTest& t) { return t.world.On<NavLink>("Target").Area(); }
int Connected(ReactionTest& t) { return t.world.On<ZoneConnector>("Target").ConnectorEnabled(); }
int Raised(ReactionTest& t) { return t.world.On<Animator>("Target").GetBool("raised"); }
int Sparks(ReactionTest& t) { return t.world.On<ParticleEmitter>("Target").IsPlaying(); }
// Not the same as Sparks: the emitter on the stage does not play on enable, yet its row expects
// this to read 1 at the start, 0 after the failure and 1 after the achievement.
int Emits(ReactionTest& t) { return t.world.On<ParticleEmitter>("Target").IsEmitting(); }
// Counts plays so far, so unlike Hums it does not drop when a sound ends.
int Bells(ReactionTest& t) { return t.Played("Bell"); }
// Rounds, because a float such as 0.1 is not exact and cutting off could make 9 of 10.
int Percent(float share) { return static_cast<int>(std::lround(share * 100)); }
// Target starts black. Adding 0.6 twice is expected to read 0, 60, 100, so the sum stops at full
// red.
int TargetRed(ReactionTest& t) { return Percent(t.world.On<Renderer>("Target").GetColor().r); }
// Uses -1 for a hidden object, since 0 is a height at which one row expects it to appear.
int HiddenHeight(ReactionTest& t) { return t.IsActive("Hidden") ? Percent(t.PositionOf("Hidden").y) : -1; }
// Tells the two places of appearance apart: -10 is where Shown stands, 10 is where Subject stands,
// and 0 is the start.
int HiddenX(ReactionTest& t) { return static_cast<int>(t.PositionOf("Hidden").x); }

// Dividing by 100 cancels the factor in Percent, which leaves whole degrees, rounded: 90 degrees
// become 0.9 and then 90. Wrapping first makes a small turn to the left a small negative number,
// not one near 360.
int SubjectYaw(ReactionTest& t) { return Percent(Wrap180(t.world.Object("Subject").GetTransform().Euler().y) / 100); }

// Counts the voices sounding now, so a loop that has been stopped reads 0 although it was played.
int Hums(ReactionTest& t) {
    return static_cast<int>(std::ranges::count(t.world.Get<Audio>().Voices(), "HumLoop", &SoundVoice::GroupName));
}

// Named with its component in a row, as in TargetHasOn<Collider>, this turns into an ordinary
// Probe.
template <class T>
int TargetHasOn(ReactionTest& t) {
    return t.world.On<T>("Target").IsComponentEnabled();
}

// The fixture is a plain test without parameters; the second base supplies GetParam and the
// instantiation by table.
class Reactions : public ReactionTest, public testing::WithParamInterface<Row> {};

TEST_P(Reactions, DoWhatTheirRowSays) {
    const Row& row = GetParam();
    // The stage names Scarecrow as a component, so the type has to be known before Place reads the
    // text.
    world.Types().Add<Scarecrow>();
    // Doubled braces come out as single ones, and the stage goes in as an argument so that its own
    // braces are not taken for placeholders. A switch row ends up as: - {name: Subject, position:
    // [10, 0, 0], template: test/switch, components: [...]}.
    Place(fmt::format("{}- {{name: Subject, position: [10, 0, 0], {}, components: [{}]}}", kStage, row.subject,
                      row.components));
    std::vector<int> seen{row.probe(*this)};
    for (const Occasion occasion : row.occasions) {
        occasion(*this);
        seen.push_back(row.probe(*this));
    }
    // Compares the series as a whole, so a failure shows all readings and the occasion at which
    // they part.
    EXPECT_EQ(seen, row.seen);
}

// clang-format off
const std::vector<Row> kEventRaisers{
    {kSwitch, "AchieveCheckableEventOnInteract: {eventToAchieveOnInteractName: Done}",
     TimesDone, {Use, Use, FailDone, Use}, {0, 1, 1, 1, 2}},
    {kSwitch, "AchieveCheckableEventOnInteract: {eventToAchieveOnInteractName: Done, achieveEventJustOnce: false}",
     TimesDone, {Use, Use}, {0, 1, 2}},
    {kSwitch, "AchieveCheckableEventWithDelayOnInteract: {eventToAchieveOnInteractName: Done, delay: 1}",
     IsDone, {Use, Wait, Wait, FailDone, Use, Wait, Wait}, {0, 0, 0, 1, 0, 0, 0, 0}},
    {kSwitch, "FailCheckableEventOnInteract: {eventToFailOnInteractName: Done}", IsDone, {AchieveDone, Use}, {0, 1, 0}},
    {kSwitch, "AchieveCheckableEventOnSelect: {eventToAchieveOnSelectName: Done}",
     TimesDone, {Select, Unselect, Select}, {0, 1, 1, 1}},
    {kItem, "FailCheckableEventOnGrab: {failEventName: Done}", IsDone, {AchieveDone, Grab}, {0, 1, 0}},
    {kItem, "CheckableEventOnGrabDrop: {eventToAchieveIfObjectOnHand: Done}",
     IsDone, {Grab, Drop, Grab, Consume}, {0, 1, 0, 1, 0}},
    {kItem, "FailCheckableEventOnDrop: {eventToFailOnDropName: Done}", IsDone, {AchieveDone, Grab, Drop}, {0, 1, 1, 0}},
    {kItem, "AchieveEventOnConsume: {achieveEventName: Done}", IsDone, {Consume}, {0, 1}},
    {kItem, "FailCheckableEventOnConsume: {failEventName: Done}", IsDone, {AchieveDone, Consume}, {0, 1, 0}},
    {kBare, "AchieveCheckableEventOnCollision: {eventToAchieveOnCollisionName: Done}",
     TimesDone, {Knock, Knock}, {0, 1, 1}},
};

// Many rows send both the player and the enemy through, to show that the wrong visitor is ignored.
// In the row that fails A, Shown stays on through the first failure and the achievement, and goes
// off when A fails after having been achieved. The row on staying is the one that uses Enter and
// Leave singly, as its event holds only while the player is inside: 0, 1, 0, 1.
const std::vector<Row> kTriggerVolumes{
    {kVolume, "AchieveCheckableEventOnPlayerTriggerEnter: {eventToAchieveOnCheatName: Done}",
     TimesDone, {EnemyPasses, Pass, Pass}, {0, 0, 1, 1}},
    {kVolume, "AchieveCheckableEventsOnPlayerTriggerEnter: {eventsToAchieveNames: [A, Done]}",
     TimesDone, {Pass, Pass}, {0, 1, 1}},
    {kVolume, "AchieveCheckableEventOnEnemyTriggerEnter: {eventToAchieveName: Done, achieveOnce: false}",
     TimesDone, {Pass, EnemyPasses, EnemyPasses}, {0, 0, 1, 2}},
    {kVolume, "AchieveCheckableEventOnTagTriggerEnter: {eventToAchieveName: Done, tagToCheck: Player}",
     TimesDone, {EnemyPasses, Pass, Pass}, {0, 0, 1, 1}},
    {kVolume, "FailCheckableEventOnEnemyTriggerEnter: {eventToFailName: A}, "
              "SwitchGameObjectOnAchieveOrFailCheckableEvent: {eventToCheckName: A, objectToSwitchActiveState: Shown}",
     ShownIsOn, {EnemyPasses, AchieveA, EnemyPasses}, {1, 1, 1, 0}},
    {kVolume, "CheckableEventEnabledOnTriggerStay: {eventToAchieveOnTriggerStay: Done}",
     IsDone, {Enter, Leave, Enter}, {0, 1, 0, 1}},
    {kVolume, "ActiveObjectOnPlayerTriggerEnter: {objectToActive: Hidden}", HiddenIsOn, {Pass, Pass}, {0, 1, 1}},
    {kVolume, "ActiveObjectOnPlayerTriggerEnter: {objectToActive: Hidden, unactiveIfActive: true}",
     HiddenIsOn, {Pass, Pass}, {0, 1, 0}},
    {kVolume, "EnableInteractableOnPlayerTriggerEnter: {interactable: Disabled}", DisabledUsable, {Pass}, {0, 1}},
    {kVolume, "InteractOnPlayerTriggerEnter: {interactable: Target}", TimesDone, {Pass, Pass}, {0, 1, 2}},
    {kVolume, "ChangeInteractableConditionsOnPlayerTriggerEnter: {interactable: Target}", TargetAllowed, {Pass}, {1, 1}},
    {kVolume, "ChangeInteractableConditionsOnPlayerTriggerEnter: {interactable: Target, meetOnce: true}",
     TargetAllowed, {Pass}, {1, 0}},
    {kVolume, "CloseOnEnemyTriggerEnter: {closable: OpenDoor}",
     DoorOpen, {Pass, EnemyPasses, Wait, EnemyPasses}, {1, 1, 0, 0, 0}},
    {kVolume, "PlaySoundByTagOnTriggerEnter: {tagToDetect: Player, audioName: Bell, playOnce: true}",
     Bells, {EnemyPasses, Pass, Pass}, {0, 0, 1, 1}},
};

// Second uses tell toggles (0, 1, 0) from lasting changes (0, 1, 1). The row with
// EnablePhysicsOnInteract also carries a component whose obstacle is not given, and Target must
// come loose all the same. The last row adds two flags of the obstacle: 1 is enabled without
// carving, 0 is disabled after opening, and 2 is enabled and carving after closing.
const std::vector<Row> kSceneSwitches{
    {kSwitch, "ActiveObjectOnInteract: {objectToActive: Hidden}", HiddenIsOn, {Use, Use}, {0, 1, 0}},
    {kSwitch, "ActiveObjectOnInteract: {objectToActive: Hidden, disactiveIfActived: false}",
     HiddenIsOn, {Use, Use}, {0, 1, 1}},
    {kSwitch, "UnactiveObjectOnInteract: {objectToUnactive: Shown}", ShownIsOn, {Use}, {1, 0}},
    {kSwitch, "SwitchBetweenObjectsOnInteract: {objectActiveOnBegin: Shown, objectUnactiveOnBegin: Hidden, soundOnInteract: Bell}",
     Bells, {Use, Use, Restore, Use}, {0, 1, 1, 1, 2}},
    {kItem, "SwitchBetweenObjectsOnDrop: {objectActiveOnBegin: Shown, objectUnactiveOnBegin: Hidden}",
     Swapped, {Grab, Drop, Grab, Drop}, {0, 0, 1, 1, 1}},
    {kSwitch, "DisableColliderOnInteract: {collider: Target}", TargetHasOn<Collider>, {Use}, {1, 0}},
    {kSwitch, "EnableColliderOnInteract: {collider: Disabled}",
     [](ReactionTest& t) -> int { return t.world.On<Collider>("Disabled").IsComponentEnabled(); }, {Use}, {0, 1}},
    {kSwitch, "EnableInteractableOnInteract: {interactable: Disabled}", DisabledUsable, {Use}, {0, 1}},
    {kSwitch, "EnableMultipleInteractableOnInteract: {interactables: [Target, Disabled]}", DisabledUsable, {Use}, {0, 1}},
    {kSwitch, "EnablePhysicsOnInteract: {rb: Target}, DisableNavmeshObstacleOnInteract", Loose, {Use}, {0, 1}},
    {kSwitch + ", children: [name: First, name: Second]", "DetachChildOnInteract",
     [](ReactionTest& t) -> int { return std::ssize(t.world.Object("Subject").Children()); }, {Use, Use}, {2, 1, 1}},
    {kSwitch, "CarveObjectOnInteract: {obstacle: Target, doCarve: true}", Carves, {Use}, {0, 1}},
    {kSwitch, "DisableNavmeshObstacleOnInteract: {obstacle: Target}", TargetHasOn<NavObstacle>, {Use}, {1, 0}},
    {kSwitch, "ActivateNavMeshLinkOnInteract: {navmeshLink: Target}", LinkArea, {Use, Use}, {0, 1, 0}},
    {kSwitch, "EnableConnectorOnInteract: {connector: Target}", Connected, {Use, Use}, {0, 1, 1}},
    {kSwitch, "UnselectOnInteract, AchieveCheckableEventOnSelect: {eventToAchieveOnSelectName: Done, achieveEventJustOnce: false}",
     TimesDone, {Select, Select, Use, Select}, {0, 1, 1, 1, 2}},
    {kBare, "ChangeLayerOnCollision: {layerName: Items, objectsToChangeLayer: [Shown]}",
     [](ReactionTest& t) -> int { return t.LayerOf("Shown") == "Items"; }, {Knock}, {0, 1}},
    {kBare, "InteractableOpenClose, ActiveObjectOnOpen: {objectToActive: Hidden}", HiddenIsOn, {UseDoor}, {0, 1}},
    {kBare, "InteractableOpenClose, InactiveObjectOnOpen: {objectToInactive: Shown}", ShownIsOn, {UseDoor}, {1, 0}},
    {kBare, "InteractableOpenClose, ActiveObjectOnClose: {objectToActive: Hidden}", HiddenIsOn, {UseDoor, UseDoor}, {0, 0, 1}},
    {kBare, "InteractableOpenClose, EnableInteractableOnOpen: {interactable: Disabled}, DisableInteractableOnClose: {interactable: Disabled}",
     DisabledUsable, {UseDoor, UseDoor}, {0, 1, 0}},
    {kBare, "InteractableOpenClose, DisableObstacleOnOpen: {obstacle: Target}, EnableObstacleOnClose: {obstacle: Target}",
     [](ReactionTest& t) { return TargetHasOn<NavObstacle>(t) + Carves(t); }, {UseDoor, UseDoor}, {1, 0, 2}},
};

// Some rows join two facts in one number. BreakOnCollision reads Loose minus SubjectIsOn, so it
// goes from -1 to 1 only if Target comes loose and Subject goes off. BreakObjectOnInteract reads
// an upward speed of 3 as 300 and expects the same after a second Use, so the push must not add
// up. The rotation row grabs and drops in one occasion, which leaves out a reading of the yaw in
// the hand.
const std::vector<Row> kEffects{
    {kSwitch, "PlaySoundInTransformOnInteract: {audioName: Bell, place: Shown}", Bells, {Use}, {0, 1}},
    {kSwitch, "PlaySoundOnInteract: {audioName: HumLoop}, StopSoundsAtTransformOnInteract", Hums, {Use}, {0, 0}},
    {kItem, "PlaySoundOnInteract: {audioName: HumLoop}, StopSoundsOfTransformOnGrab", Hums, {Use, Grab}, {0, 1, 0}},
    {kItem, "SetRotationOnDrop: {rotation: [0, 90, 0]}", SubjectYaw, {[](ReactionTest& t) { Grab(t); Drop(t); }}, {0, 90}},
    {kSwitch, "TweenPlayer: {steps: [{duration: 0.3, rotateBy: [0, 40, 0]}]}, PlayTweensOnInteract",
     SubjectYaw, {Use, Wait, Use, Wait}, {0, 0, 40, 0, 40}},
    {kSwitch, "PlaySoundOnInteract: {audioName: Bell}", Bells, {Use, Use}, {0, 1, 2}},
    {kItem, "PlaySoundOnDrop: {audioName: Bell}", Bells, {Grab, Drop}, {0, 0, 1}},
    {kBare, "PlaySoundOnCollision: {audioName: Bell}", Bells, {Knock, Knock}, {0, 1, 2}},
    {kBare, "PlaySoundOnCollision: {audioName: Bell, playOnce: true}", Bells, {Knock, Knock}, {0, 1, 1}},
    {kBare, "PlaySoundByTagOnCollision: {soundsByTags: [{tag: Body, soundName: Thud}, {tag: TileSurface, soundName: Bell}]}",
     Bells, {Knock}, {0, 1}},
    {kBare, "PlaySoundByTagOnCollision: {soundsByTags: [{tag: Body, soundName: Thud}], defaultSoundName: Bell}",
     Bells, {Knock}, {0, 1}},
    {kBare, "PlaySoundOnHitInteractable: {soundName: Bell}", Bells, {Hit}, {0, 1}},
    {kVolume, "Trap, PlaySoundOnTrappableEnter: {soundName: Bell}", Bells, {Spring}, {0, 1}},
    {kBare, "PlaySoundOnAchieveCheckableEvent: {eventToCheckName: A, soundName: Bell}", Bells, {AchieveA, AchieveA}, {0, 1, 2}},
    {kBare, "PlaySoundOnAchieveCheckableEvents: {eventsToCheckName: [A, B], soundName: Bell, playIn3D: false}",
     Bells, {AchieveA, AchieveB}, {0, 1, 2}},
    {kSwitch, "AnimatorParameterOnInteract: {animator: Target, parameterName: raised}", Raised, {Blink, Use, Blink}, {0, 0, 1, 1}},
    {kItem, "AnimatorParameterOnDrop: {animator: Target, parameterName: raised}", Raised, {Grab, Drop}, {0, 0, 1}},
    {kItem, "AnimatorParameterOnGrabDrop: {animator: Target, onGrabData: {parameterName: raised, parameterValue: true}, "
            "onDropData: {parameterName: raised}}", Raised, {Grab, Drop}, {0, 1, 0}},
    {kBare, "AnimationOnHitInteractable: {animation: Target}",
     [](ReactionTest& t) -> int { return t.world.On<ClipPlayer>("Target").IsPlaying(); }, {Hit}, {0, 1}},
    {kBare, "ParticlesOnHitInteractable: {ps: Target}", Sparks, {Hit}, {0, 1}},
    {kVolume, "Trap, PlayParticleSystemOnTrappableEnter: {ps: Target}", Sparks, {Spring}, {0, 1}},
    {kBare, "PlayParticleSystemOnAchieveCheckableEvent: {eventToCheckName: A, ps: Target}", Sparks, {AchieveA, EndRun}, {0, 1, 0}},
    {kBare, "EmitParticleSystemOnAchieveOrFailCheckableEvent: {eventToCheckName: A, ps: Target}", Emits, {FailA, AchieveA}, {1, 0, 1}},
    {kSwitch, "AddColorToMaterialOnInteract: {addColorRenderer: Target, addColor: [0.6, 0, 0, 1]}", TargetRed, {Use, Use}, {0, 60, 100}},
    {kBare, "MeshRenderer: {mesh: box, material: '#000000'}, ChangeMaterialOnAchieveCheckableEvent: {eventToCheckName: A, changeMaterial: '#ff0000'}",
     [](ReactionTest& t) { return Percent(t.world.On<Renderer>("Subject").GetColor().r); }, {AchieveA}, {0, 100}},
    {kBare, "EnableRendererOnAchieveCheckableEvent: {eventToCheckName: A, meshRenderer: Target}",
     TargetHasOn<Renderer>, {FailA, AchieveA}, {1, 0, 1}},
    {kBare, "Image, ChangeSpriteOnAchieveCheckableEvent: {eventToCheckName: A, sprite: icons/key}",
     [](ReactionTest& t) -> int { return static_cast<bool>(t.world.On<Image>("Subject").Sprite()); }, {AchieveA}, {0, 1}},
    {kBare, "Image, ChangeUIColorOnAchieveCheckableEvent: {eventToCheckName: B, color: [1, 1, 1, 0.5]}, "
            "FadeImageOnAchieveCheckableEvent: {eventToCheckName: A, startColor: [1, 0, 0, 0.8], endAlpha: 0.1, duration: 0.5}",
     [](ReactionTest& t) { return Percent(t.world.On<Image>("Subject").GetColor().a); },
     {AchieveB, AchieveA, Wait}, {100, 50, 80, 10}},
    {kBare, "BreakOnCollision: {break_pieces: [Shown, Target], disableOnBreak: true}",
     [](ReactionTest& t) { return Loose(t) - SubjectIsOn(t); }, {Knock}, {-1, 1}},
    {kSwitch, "BreakObjectOnInteract: {pieces: [Shown, Target], forceToApply: [0, 3, 0]}",
     [](ReactionTest& t) { return Percent(t.world.On<RigidBody>("Target").Velocity().y); }, {Use, Use}, {0, 300, 300}},
};

// In the rows with two events the goal is 2. A and B bring the counter to 2 and Done is achieved;
// FailA makes it 1, AchieveA makes it 2 and Done comes again, and one more AchieveA makes it 3
// without effect: 0, 0, 1, 1, 2, 2. Starting with FailA the count runs -1, 0, 1, 2, so the bell
// rings only at the second B.
const std::vector<Row> kListeners{
    {kBare, "ActiveObjectOnAchieveCheckableEvent: {eventToCheckName: A, objectToActive: Hidden}",
     HiddenIsOn, {AchieveB, AchieveA, FailA}, {0, 0, 1, 1}},
    {kBare, "DeactivateObjectOnAchieveCheckableEvent: {eventToCheckName: A, objectToDeactivate: Shown}", ShownIsOn, {AchieveA}, {1, 0}},
    {kBare, "SwitchBetweenObjectsOnAchieveCheckableEvent: {eventToCheckName: A, objectToActive: Hidden, objectToUnactive: Shown}",
     Swapped, {AchieveA}, {0, 1}},
    {kBare, "SwitchGameObjectOnAchieveOrFailCheckableEvent: {eventToCheckName: A, objectToSwitchActiveState: Shown, alwaysSwitchActiveState: true}",
     ShownIsOn, {AchieveA, FailA, FailA}, {1, 0, 1, 0}},
    {kBare, "DisableColliderOnAchieveCheckableEvent: {eventToCheckName: A, colliderToDisable: Target}",
     TargetHasOn<Collider>, {AchieveA}, {1, 0}},
    {kSwitch, "DisableInteractableOnAchieveCheckableEvent: {eventToCheckName: A}", SubjectUsable, {AchieveA}, {1, 0}},
    {kBare, "EnableOrDisableInteractableOnAchieveOrFailCheckableEvent: {eventToCheckName: A, interactable: Target}",
     TargetUsable, {FailA, AchieveA}, {1, 0, 1}},
    {kSwitch, "InteractOnAchieveCheckableEvent: {eventToCheckName: A}, PlaySoundOnInteract: {audioName: Bell}", Bells, {AchieveA}, {0, 1}},
    {kSwitch, "UnSelectOnAchieveCheckableEvent: {eventToCheckName: A}, "
              "AchieveCheckableEventOnSelect: {eventToAchieveOnSelectName: Done, achieveEventJustOnce: false}",
     TimesDone, {Select, AchieveA, Select}, {0, 1, 1, 2}},
    {kItem, "ConsumeOnAchieveCheckableEvent: {eventToCheckName: A}", SubjectIsOn, {AchieveA}, {1, 0}},
    {kBare, "SetCloseAutomaticOnAchieveCheckableEvent: {checkableEventName: A, doubleDoorBasic: OpenDoor, setTo: true}",
     [](ReactionTest& t) -> int { return t.world.On<InteractableDoubleDoorBasic>("OpenDoor").OpenAndCloseAutomatic(); },
     {AchieveA}, {0, 1}},
    // The counter counts calls: it passes its goal, and goes below zero.
    {kSwitch, "InteractOnAchieveMultipleCheckableEvents: {eventsToCheckName: [A, B], achieveEventNameOnAchievedAllEvents: Done}",
     TimesDone, {AchieveA, AchieveB, FailA, AchieveA, AchieveA}, {0, 0, 1, 1, 2, 2}},
    {kSwitch, "InteractOnAchieveMultipleCheckableEvents: {eventsToCheckName: [A, B]}, PlaySoundOnInteract: {audioName: Bell}",
     Bells, {FailA, AchieveA, AchieveB, AchieveB}, {0, 0, 0, 0, 1}},
    {kSwitch, "InteractOnAchieveMultipleCheckableEvents: {eventsToCheckName: [A, B], interactForEachAchievedEvent: true}, "
              "PlaySoundOnInteract: {audioName: Bell}", Bells, {AchieveA, AchieveB}, {0, 1, 2}},
    {kBare, "FillOrUnFillOnAchieveOrFailMultipleCheckableEvents: {fillableItems: [A, Done]}",
     IsDone, {AchieveDone, AchieveA}, {0, 1, 0}},
};

// One component says which item appears, another when and where. In the last row the probe is
// CrankHeld minus SubjectIsOn: -1 while the key exists, 0 once it is consumed and the crank is not
// yet in the hand, 1 when the crank is held. That is why it needs a Wait at the end.
const std::vector<Row> kAppearingItems{
    {kSwitch, "AppearItemSceneSource: {appearItem: Hidden}, AppearItemOnInteract", HiddenHeight, {Use}, {-1, 50}},
    {kSwitch, "AppearItemSceneSource: {appearItem: Hidden}, AppearItemOnInteract: {disableObject: true}", SubjectIsOn, {Use}, {1, 0}},
    {kBare, "AppearItemSceneSource: {appearItem: Hidden}, AppearItemOnAchieveCheckableEvent: {eventToCheckName: A, spawnPoint: Shown}",
     HiddenX, {AchieveA}, {0, -10}},
    {kBare, "AppearItemSceneSource: {appearItem: Hidden}, "
            "SpawnItemOnAchieveEvent: {enabled: false, eventToCheckName: A, spawnPoint: Shown, spawnInProceduralPoint: true}",
     HiddenX, {AchieveA}, {0, 10}},
    {kBare, "AppearItemSceneSource: {appearItem: Target}, AppearItemOnCollision", Loose, {Knock}, {0, 1}},
    {kSwitch, "AppearItemSceneSource: {appearItem: Hidden}, AppearItemOnLocationByPasswordInteract: {appearItemSource: .}",
     HiddenHeight, {Use}, {-1, 0}},
    {kItem, "AppearItemAssetSource: {appearItemAsset: crank}, ConsumeAndExchangeGrabbableOnAchieveCheckableEvent: {eventToCheckName: A}",
     [](ReactionTest& t) { return t.events->IsAchieved("CrankHeld") - SubjectIsOn(t); }, {Grab, AchieveA, Wait}, {-1, -1, 0, 1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EventRaisers, Reactions, testing::ValuesIn(kEventRaisers));
// The first argument leads the test names, as in TriggerVolumes/Reactions.DoWhatTheirRowSays/0, so
// a filter can pick one table. The number is the row's place in its table and shifts when a row is
// put in before it.
INSTANTIATE_TEST_SUITE_P(TriggerVolumes, Reactions, testing::ValuesIn(kTriggerVolumes));
INSTANTIATE_TEST_SUITE_P(SceneSwitches, Reactions, testing::ValuesIn(kSceneSwitches));
INSTANTIATE_TEST_SUITE_P(Effects, Reactions, testing::ValuesIn(kEffects));
INSTANTIATE_TEST_SUITE_P(Listeners, Reactions, testing::ValuesIn(kListeners));
// A further table needs a line of its own here; without one its rows compile but never run.
INSTANTIATE_TEST_SUITE_P(AppearingItems, Reactions, testing::ValuesIn(kAppearingItems));

}  // namespace
}  // namespace vorn
