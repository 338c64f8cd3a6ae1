/*
 * Sets up the world that the enemy tests in this directory run in: a walled yard with connected
 * zones and a player who waits far away. The constructor loads the enemy templates and services,
 * Build then spawns yard, enemies and starter, and StartDay sets the enemies going. That order
 * matters, since StartDay, PutPlayerAt and Walks look up objects that exist once Build has run.
 * The helpers share one world, and the day counter rises through a handler that Build connects.
 */
#include "game/enemies/keeper_level.h"

namespace vorn {
namespace {

// The minion names test/wanderer as its replacement, so the two templates have to keep matching
// names. In the minion's table, losing sight of the player maps FollowPlayer and
// AggressiveGoToCheckLocation back to themselves, so that event does not end a chase.
constexpr const char* kCast = R"(
Template:
  test/keeper:
    template: enemies/hunter
    with: {figure: figures/vorn, start: Middle/Waypoint}
    components: [EnemyLocationChanger]
  test/minion:
    template: enemies/body
    with: {start: East/Waypoint}
    components:
      - MinionsAnimatorAbility: {animator: ., enemyCapsuleCollider: ., disableTime: 5, seePlayerReactionClips: [HumanoidRoar]}
      - Animator: {overrides: {HumanoidKill: HumanoidRoar}}
      - GroundDetector
      - EnemyLocationChanger
      - EnemyCurableReplace: {templateToReplace: test/wanderer}
      - MutantChickenAI:
          beginWithState: .
          stateTransitions:
            - {fromState: Patrol, transition: SeePlayer, toState: FollowPlayer}
            - {fromState: FollowPlayer, transition: SeePlayer, toState: FollowPlayer}
            - {fromState: FollowPlayer, transition: StopSeeingPlayer, toState: FollowPlayer}
            - {fromState: AggressiveGoToCheckLocation, transition: StopSeeingPlayer, toState: AggressiveGoToCheckLocation}
  test/wanderer:
    components:
      - NavAgent
      - Animator: {graph: {states: {Still: ~}}}
      - EnemyWalkerNavigation: {agent: .}
      - PathCalculatorAbilityNavigation: {agent: .}
      - RandomWander: {animator: ., enemyWalker: ., pathCalculator: ., wanderRadius: 3}
)";

constexpr const char* kYard = R"(
- {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 20]}]}
- {name: Rock, position: [0, -0.5, -40], components: [BoxCollider: {size: [4, 1, 4]}]}
- {name: Loft, position: [17, 1.75, 6], components: [BoxCollider: {size: [6, 3.5, 8]}]}
- {name: Ladder, template: zones/ladder, position: [17, 0, 2]}
- {name: WallNorth, position: [-14, 2, 5.275], components: [BoxCollider: {size: [0.3, 4, 9.45]}]}
- {name: WallSouth, position: [-14, 2, -5.275], components: [BoxCollider: {size: [0.3, 4, 9.45]}]}
- {name: Lintel, position: [-14, 2.55, 0], components: [BoxCollider: {size: [0.3, 2.9, 1.1]}]}
- {name: Crawl, template: zones/crawl, position: [-14, 0, 0], rotation: [0, 90, 0]}
- {name: West, template: zones/zone, position: [-8, 0, 0]}
- {name: Middle, template: zones/zone}
- name: East
  template: zones/zone
  position: [8, 0, 0]
  children: [{name: Wardrobe, template: zones/hiding_waypoint, position: [1, 0, 1]}]
- {name: Exit, template: zones/escape, position: [0, 0, 7]}
- {name: Exit2, template: zones/escape, position: [-10, 0, -8], with: {location: 2}}
- {name: Exit3, template: zones/escape, position: [-4, 0, -8], with: {location: 3}}
- {name: Exit4, template: zones/escape, position: [4, 0, -8], with: {location: 4}}
- {name: Exit5, template: zones/escape, position: [10, 0, -8], with: {location: 5}}
- name: Ways
  template: zones/connector
  with: {connections: [[West, Middle], [Middle, East], [Middle, Exit], [West, Exit2], [West, Exit3], [East, Exit4], [East, Exit5]]}
- {name: Shortcut, template: zones/connector, with: {connections: [{zoneA: West, zoneB: East}], open: false}}
- {name: PlayerStart}
)";

}  // namespace

KeeperLevel::KeeperLevel() : world(kCast) {
    world.InstallServices();
    world.Resolve<ISettings>().SetDifficultyMode(DifficultyMode::Medium);
}

// The starter is appended after the enemies because it refers to them by name. Both strings are
// pasted into YAML, so the enemies must form list items at column zero and the names a
// comma-separated list.
void KeeperLevel::Build(const std::string& enemies, const std::string& names) {
    world.Spawn(fmt::format("{}{}\n- {{template: enemies/starter, with: {{enemies: [{}]}}}}", kYard, enemies, names));
    world.Resolve<IZonesDataProvider>().OnStartGame();
    // The handler captures this, so it relies on the fixture outliving the starter's events.
    Starter().OnPlayerIsDead.Connect(nullptr, [this] { ++daysEnded; }).Keep();
    PutPlayerAt(kOutOfSight);
    world.Frames(2);
}

void KeeperLevel::StartDay() {
    PutPlayerAt(kOutOfSight);
    world.Finish(Starter().StartEnemies({}));
}

// Takes the position of the feet, while the character controller is placed by its centre: feet at
// y = 0 put it at 0.88. The start point moves first because a dead player is respawned from it,
// which lets a test go on after a lost day.
void KeeperLevel::PutPlayerAt(Vec3 feet) {
    constexpr float kBodyCentre = 0.88f;
    Transform& start = world.Object("PlayerStart").GetTransform();
    start.SetPosition(feet);
    if (!Player().Alive()) {
        Player().Reset();
        world.Finish(Player().Spawn(start, {}));
    }
    Player().PlayerMovement()->SetCharacterControllerPositionAndRotation(feet + kUp * kBodyCentre, {});
}

void KeeperLevel::MakeNoise(Vec3 position, NoiseIntensity intensity, Location location) {
    world.Resolve<INoiseManager>().OnNoise.Raise(position, location, intensity);
}

// Measures the straight line from the place at the time of the call, so an enemy that paces within
// a metre does not count, however far it walks in total.
bool KeeperLevel::Walks(std::string_view name, double seconds) {
    const Vec3 from = PositionOf(name);
    return world.RunUntil([&] { return Distance(PositionOf(name), from) > 1; }, seconds);
}

}  // namespace vorn
