#pragma once

#include "controls.h"
#include "engine/navigation/nav_path.h"
#include "foresight.h"
#include "lookout.h"

namespace vorn {
class Collider;
class Navigation;
}  // namespace vorn

namespace vorn::playtest {

/// A storey of the level: what lies more than half of this above or below him is on another.
inline constexpr float kStoreyHeight = 3.5f;

/// A point as the pilot's lines in the log write it.
std::string Text(Vec3 point);

/// The volumes of the wardrobes, chests and cupboards that hide whoever walks into them.
std::vector<Bounds> HidingPlaces(World& world);
/// Whether a man who stood there would be inside one of them.
bool InHidingPlace(Vec3 feet, std::span<const Bounds> places);

/// Whether the way, from where he stands at its start, comes on to an enemy's body that stands or lies there: nearer
/// than a step clear of it, or nearer than he is already.
bool ComesOnTo(std::span<const Vec3> way, Vec3 body);

/// Of the hunters, the one that a trap dropped on the spot, on his way, would hold: one that a trap holds, that follows
/// him close behind and that comes over the spot on its way to where he will be a little farther on. None where one
/// that a trap does not hold would come over it first and spend it.
const Sighting* TrapFor(Navigation& navigation, std::span<const Vec3> way, Vec3 spot,
                        std::span<const Sighting> hunters);

/// Gets the player about the level as a person would, with nothing but the controls. What cannot be done throws.
class Pilot {
public:
    /// Running, in metres a second.
    static constexpr float kPlayerSpeed = 3.6f;

    Pilot(GameProbe& game, Controls& controls) : game(game), controls(controls) {}

    void LookAt(Vec3 point);
    /// At a part of it that can be seen from here, if there is one.
    void LookAt(const SceneObject& object);

    /// Follows the navigation mesh, opening doors, crawling and climbing on the way. `arrived` may end the walk early.
    void WalkTo(Vec3 goal, const std::function<bool()>& arrived = {});
    /// Walks to where the object is within reach and in sight; to the object itself if it cannot be selected.
    void Approach(const SceneObject& object);
    /// Approaches it and puts the crosshair on it.
    void Select(const SceneObject& object);
    bool HasSelected(const SceneObject& object);
    void SetCrouched(bool crouched);

    /// Where enemies can catch him, he keeps out of their way: `Evade` gets him away from those that chase him or see
    /// him, out of their sight if he can, and back to his errand once they have given up. Answers whether he had to.
    bool Evade();
    void SetSneaking(bool sneaking) { this->sneaking = sneaking; }
    bool Sneaking();
    /// As `GameProbe::WaitFor`, but he gets out of the way meanwhile, and the time that this takes is not counted.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Frees him when a bird has knocked him down.
    void Struggle();

    void SetTimeLimit(double seconds) { timeLimit = seconds; }
    /// The traps that he has left, as the trap button shows them.
    int TrapsLeft();

private:
    std::optional<Vec3> VisiblePoint(const SceneObject& object, Vec3 eyes);
    std::optional<Vec3> FindStandpoint(const SceneObject& object);
    /// Whether an enemy's body stands on the spot.
    static bool Occupied(Vec3 spot, std::span<const Vec3> bodies);
    /// Turns towards the point and walks once it is ahead, for one frame.
    void StepTowards(Vec3 point);
    /// One frame of the walk along the path to the goal, which it finds anew: false once he is there.
    bool StepAlong(Vec3 goal, std::span<const Ref<Collider>> crawlSpaces);
    std::vector<Ref<Collider>> CrawlSpaces();
    /// The boards that creak, loudly enough to bring an enemy, and the way past them to the corner if there is one.
    void FindCreakingBoards();
    Vec3 AroundCreakingBoards(Vec3 corner);
    /// Steps clear of an enemy's body that stands against him, towards where he is going if he can: false where none
    /// does.
    bool StepRound(Vec3 towards);
    /// The mesh knows nothing of a wardrobe's or a chest's lid that an enemy has left open, which may stand across his
    /// way as a wall does: where one bars his way on to the goal, he shuts it. Answers whether he did.
    bool ShutWhatBars(Vec3 goal);
    /// An enemy's body, standing or fallen, that keeps him from getting on towards the goal, if one does.
    std::optional<Vec3> BodyInTheWay(Vec3 goal);
    /// Where an enemy's body blocks his way, as in a doorway, he waits for it to move out of sight of it, rather than
    /// wait at its side for it to get up or turn round. Answers whether he had to.
    bool StandAside(Vec3 goal, Vec3 blocker);
    /// On the run from a chaser that a trap holds, he lays one on his own way where it follows close behind him, so
    /// that it steps on it: answers whether he did.
    bool LayTrap(std::span<const Sighting> hunters);
    /// With no trap left, and nobody after him or in sight of him, he takes the three that a video pays; and at once
    /// where one of the hunters that a trap holds follows close behind him.
    void Restock(std::span<const Sighting> hunters = {});
    /// Says which of the traps that he laid have caught somebody since.
    void WatchTraps();
    /// The enemies about him and what they do, for a failure.
    std::string Hunted();
    /// The enemies that search for him near by, after a chase or a noise.
    std::vector<Sighting> Searchers();
    /// A place near him that he can reach before the enemies, out of their sight if there is one.
    /// Spots on the mesh at so many metres around him, on this storey, half a storey and a storey up and down, each
    /// with how far he may walk to it.
    void ForSpotsAround(std::initializer_list<float> radii, const std::function<void(Vec3, float)>& visit);
    /// Where he runs, and where he means to run on from there.
    struct Flight {
        Vec3 refuge{0};
        std::optional<Vec3> beyond;
        /// Where he was when he chose it.
        Vec3 from{0};
    };
    /// He holds to the flight under way unless it is cut off or another is clearly better.
    std::optional<Flight> FindRefuge(std::span<const Sighting> enemies, std::span<const Gaze> bystanders,
                                     const std::optional<Flight>& held);
    /// How good a refuge the spot is; none if he cannot walk there in so many metres. Bystanders are the enemies that
    /// do not hunt him yet, but would if he ran into their sight.
    struct RefugeValue {
        float worth = 0;
        /// The lead over the nearest chaser, in metres of its way, when he gets there.
        float lead = 0;
        /// What it takes him to get there, in metres of running.
        float run = 0;
        /// What the worth has lost for a chaser that can get there first.
        float unsafe = 0;
    };
    std::optional<RefugeValue> RefugeWorth(Vec3 spot, std::span<const Sighting> enemies,
                                           std::span<const Gaze> bystanders,
                                           float longest = std::numeric_limits<float>::infinity());
    /// The most lead over the chasers that he can keep by running on from the refuge, and where to: little at the end
    /// of a dead end.
    std::pair<float, std::optional<Vec3>> OnwardLead(Vec3 refuge, float run, std::span<const Sighting> enemies,
                                                     int depth = 2);
    /// Those awake near him that are not among the hunters.
    std::vector<Gaze> Bystanders(std::span<const Sighting> hunters);
    /// Before he walks on towards the goal, or stays where he is without one, he makes sure that no enemy will see
    /// him or run into him there over the next seconds; if one would, he keeps out of sight until the way is clear, or
    /// until `done` says that the walk or the wait that he is on has come to its end meanwhile. Answers whether he had
    /// to.
    bool Forestall(std::optional<Vec3> goal, const std::function<bool()>& done = {});
    /// The way that he would take from here, or the spot where he stands.
    Course CourseTo(std::optional<Vec3> goal);
    /// A place near him where no enemy will see him as he gets there and for a while after, and from which he can still
    /// get away if one comes on to him there.
    std::optional<Vec3> FindShelter(std::span<const Gaze> enemies);
    /// A spot near him by which a way to the goal keeps out of every enemy's sight, even if it is longer.
    std::optional<Vec3> FindDetour(std::span<const Gaze> enemies, Vec3 goal);
    /// In control and offered the keys or the stick to walk with.
    bool FreeToWalk();
    void OpenDoorAhead(Vec3 point);
    void MindTheCeiling(std::span<const Ref<Collider>> crawlSpaces);
    void Climb(NavLinkEnds ladder);
    /// Up or down the ladder from wherever he is on it, to its end, facing the way that it leads off.
    void ClimbOn(NavLinkEnds ladder, Vec3 heading);
    /// Whether he hangs on the ladder, between its foot and its top.
    bool OnLadder(NavLinkEnds ladder);
    void GetUnstuck();
    void Halt();

    GameProbe& game;
    Controls& controls;
    Lookout lookout{game};
    Foresight foresight{game, lookout};
    double nextForesight = 0;
    /// Until then he takes his chance rather than wait for a way that stays watched.
    double daringUntil = 0;
    /// How long he has kept out of the way on the way to this goal, over every stop.
    std::optional<Vec3> waitedFor;
    double waited = 0;
    NavPath path;
    NavPath scratch;
    std::vector<Bounds> creakingBoards;
    bool sneaking = true;
    double timeLimit = 120;
    bool crawling = false;
    /// The ladder that he is on, until he is off at its end.
    std::optional<NavLinkEnds> ladder;
    /// Running from a chaser, he does not linger at doors.
    bool fleeing = false;
    float dodgeSide = 1;
    struct LaidTrap {
        Ref<SceneObject> trap;
        std::string chaser;
        double laid = 0;
    };
    std::vector<LaidTrap> laidTraps;
    double nextTrapCheck = 0;
    double nextRestock = 0;

    // The chase as the chasers run it.
    struct Pursuit {
        /// How near the chasers come to him on the way.
        float margin = 0;
        /// How long, in seconds, before one has him, on the way and standing at its end; the horizon if none does.
        float held = 0;
    };
    /// The chase played out along the way, where each chaser runs after where he was at its last look: it is told
    /// where he is only so often, and runs to that spot by its own way meanwhile.
    Pursuit PursuitMargin(std::span<const Vec3> way, std::span<const Sighting> enemies);
    /// His way to the refuge and on beyond it.
    std::vector<Vec3> FlightWay(Vec3 refuge, const std::optional<Vec3>& beyond);
    NavPath pursuitPath;
    /// The bodies that have stood in his way on the run and kept him from getting by, as one caught in a trap in a
    /// passage does: the mesh knows nothing of them, so each way that it gives him leads back into them. While they
    /// stay where they are, he runs for no refuge that his way takes him past them to.
    std::vector<Vec3> blockers;
    /// Whether the way comes on to one of them from where he stands.
    bool PastABlocker(std::span<const Vec3> way);
};

}  // namespace vorn::playtest
