#include "pilot.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/element_probe.h"
#include "game/core/interfaces/settings.h"
#include "game/interaction/interfaces/hiding.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn::playtest {
namespace {

constexpr float kAimTolerance = 0.4f;
constexpr float kAimOvershoot = 0.2f;
constexpr float kSteepestLook = 75;
constexpr int kSelectAttempts = 5;
constexpr int kAimAttempts = 8;
/// The camera trails the input by a few frames.
constexpr double kSettleSeconds = 0.2;
constexpr float kArrivalDistance = 0.2f;
constexpr float kCornerDistance = 0.15f;
/// How near the spot off a creaking board's corner he must come for it to be passed on his way round.
constexpr float kBoardCornerPassed = 0.3f;
constexpr float kLadderDistance = 0.4f;
constexpr float kWalkingAngle = 25;
constexpr float kEyeHeight = 1.55f;
constexpr float kComfortableReach = 1.9f;
constexpr float kDoorReach = 1.3f;
constexpr float kPoorViewCost = 5;
/// How near an enemy's middle a standpoint may be: any nearer and his body is in the way.
constexpr float kBodyClearance = 0.9f;
constexpr int kStandpointAttempts = 4;
constexpr double kRestingSeconds = 2;
constexpr double kDoorSeconds = 1;
constexpr double kHastyDoorSeconds = 0.3;
constexpr double kProgressSeconds = 1;
constexpr float kLeastProgress = 0.25f;
constexpr int kMaxDodges = 12;
constexpr float kLadderPitch = 60;
/// The steps in which he measures a way.
constexpr float kWayStep = 0.5f;
/// How near an enemy may come on his way to a refuge.
constexpr float kCatchMargin = 1.5f;
constexpr float kFirstSteps = 4;
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 1.8f;
constexpr float kHiddenWorth = 5;
/// What a refuge is worth more where the chaser will not see him as he gets there.
constexpr float kLostWorth = 8;
/// How long after he gets to a refuge the chaser must still be without sight of him there for it to lose him.
constexpr float kLostFor = 2;
/// The lead over a chaser, in metres, that a refuge is worth more for, up to so much.
constexpr float kLeadWanted = 15;
constexpr float kLeadWorth = 1.5f;
constexpr std::size_t kRefugesWeighedOnward = 6;
/// And so many more of those that a chaser could get to first.
constexpr std::size_t kRefugesOutrun = 3;
/// The ways on from a refuge that are followed a step farther, to see whether they end in a dead end.
constexpr std::size_t kOnwardsFollowed = 2;
/// What a refuge that an enemy can cut him off from is worth less.
constexpr float kUnsafe = 100;
/// And so much more for each metre by which the enemy comes nearer than the margin.
constexpr float kUnsafePerMetre = 5;
/// How much better another refuge must be before he turns from the one that he runs for.
constexpr float kClearlyBetter = 5;
/// The lead below which the chaser cuts him off from the refuge that he runs for.
constexpr float kCutOff = 0.5f;
constexpr float kStoreyDrop = 1;
constexpr double kPlanSeconds = 0.5;
/// He waits so long with nobody about before he takes up his errand again.
constexpr double kCalmSeconds = 1.5;
constexpr double kLongestEvasion = 30;
/// What keeping out of the way may add to one walk or wait, all told; then he goes on regardless. An enemy that stays
/// at his side without catching him would otherwise keep the run going for ever, and on a day with others after it a
/// capture costs less than an errand that is never done. Going on past those who wait about his way, he still runs
/// from those who chase him, which is seldom for long, until twice that time has gone.
constexpr double kMostAdded = 240;
constexpr double kMostAddedInChases = 2 * kMostAdded;
/// How near an enemy that searches for him keeps him out of the way.
constexpr float kSearchRadius = 12;
/// The enemies farther off than this that do not hunt him are left out of a refuge's worth.
constexpr float kBystanderRadius = 20;
/// How long he stays at the foot of a ladder before he is out of reach on it.
constexpr float kLadderStall = 2.5f;
/// What a shut door costs him on the run: he stops, turns to it, opens it and waits for it to swing.
constexpr float kDoorDelay = 1.5f;
/// How long after he gets to a refuge an enemy that sees him there still counts against it.
constexpr float kSeenAfter = 2;
constexpr float kExposureCost = 3;
/// A body this near him may stand in the way that he runs.
constexpr float kBesideHim = 1.6f;
constexpr double kStepRoundSeconds = 1.2;
/// Hanging on a ladder, he is this much above its foot and below its top, and this near it across.
constexpr float kLadderFoot = 0.3f;
constexpr float kLadderReach = 1.5f;
/// The heights at which he feels ahead for a lid that stands open across his way: a knee's and a chest's.
constexpr std::array kBarHeights{0.5f, 1.2f};
/// What a refuge is worth less that takes him back to where he ran from a moment before: a chaser that is not on his
/// heels, or one that searches, sees him run to and fro along the same stretch until it has him.
constexpr float kTurningBack = 6;
constexpr float kSameStretch = 2;
/// How near his way a body must lie to block it, and how far ahead along it he looks.
constexpr float kBlockingClearance = 0.9f;
constexpr float kBlockingAhead = 2.5f;
/// How long he waits aside for a body to clear his way, at most, and how far from it he waits.
constexpr double kLongestStandAside = 30;
constexpr float kAsideDistance = 5;
constexpr int kMostAsides = 6;
/// Shut in past one that lies in a trap, he waits at least so far from it, where he can.
constexpr float kShutInDistance = 2.5f;
/// How far a chase must take him for the walk to begin its time again, and how often it does.
constexpr float kRestartDistance = 8;
constexpr int kMostRestarts = 4;
/// A chaser is told where he is so often, and runs there meanwhile; how far ahead the chase is played out, in steps of
/// so long.
constexpr float kPursuitStep = 0.1f;
constexpr int kStepsBetweenLooks = 5;
constexpr float kPursuitHorizon = 10;
/// How far behind him a chaser must keep all the way for a refuge that it could get to first to be safe after all.
constexpr float kOutrunMargin = 2;
/// A chaser this near has him: its reach, and a little for the moment that it takes him.
constexpr float kCaughtWithin = 1.3f;
/// Where the chase played out catches him whichever way he runs, what each second more that a way holds the chaser off
/// is worth: the chaser may yet lose sight of him, trip on a trap or be held up at a door.
constexpr float kHeldWorth = 50;
/// He stays where a searcher cannot see him while it keeps so far off.
constexpr float kSearcherReach = 6;

std::string Describe(const Sighting& enemy) {
    return fmt::format("{} ({}{} at {})", enemy.name, EnumName(enemy.state), enemy.seesPlayer ? ", seeing" : "",
                       Text(enemy.feet));
}

/// (yaw, pitch) from one heading to another.
Vec2 TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 change = ToEuler(Facing(to)) - ToEuler(Facing(from));
    return {Wrap180(change.y), Wrap180(change.x)};
}

/// What stops the crosshair, near enough.
LayerMask SolidLayers(World& world) {
    LayerMask layers;
    for (const std::string_view name : {"Default", "Items", "Doors", "IgnoreCharacters"}) {
        layers = layers | LayerMask::Of(world.GetProject().FindLayer(name).value());
    }
    return layers;
}

/// The middle of each collider, then points towards its top and its sides.
std::vector<Vec3> AimPoints(const SceneObject& object) {
    std::vector<Vec3> points;
    for (const Vec3& offset : {Vec3{}, kUp, kRight, -kRight, kForward, -kForward}) {
        for (const Ref<Collider>& collider : object.FindAllInChildren<Collider>()) {
            if (&collider->BodyObject() != &object || !collider->IsLive()) continue;
            const Bounds bounds = collider->GetBounds();
            points.push_back(bounds.Center() + offset * bounds.Size() * 0.35f);
        }
    }
    return points;
}

}  // namespace

std::string Text(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

std::vector<Bounds> HidingPlaces(World& world) {
    std::vector<Bounds> places;
    for (const Ref<IHidingSpot>& place : world.GetScene().FindAll<IHidingSpot>()) {
        const Ref<Collider> volume = place.As<Component>()->GetObject().Find<Collider>();
        if (volume && volume->IsTrigger()) places.push_back(volume->GetBounds());
    }
    return places;
}

bool ComesOnTo(std::span<const Vec3> way, Vec3 body) {
    if (way.empty()) return false;
    const auto off = [&](Vec3 point) {
        return std::abs(point.y - body.y) < kStoreyHeight / 2 ? Length(Flattened(point - body))
                                                              : std::numeric_limits<float>::infinity();
    };
    // Pressed against it, he may go off to the side or back, but not on into it.
    const float now = off(way.front());
    const Course course{{way.begin(), way.end()}, 1};
    for (float along = kWayStep / 2; along <= course.Length(); along += kWayStep / 2) {
        if (off(course.At(along)) < std::min(now, kBlockingClearance) - 0.05f) return true;
    }
    return false;
}

bool InHidingPlace(Vec3 feet, std::span<const Bounds> places) {
    const Bounds body = Bounds::Around(feet + kUp * (kBodyHeight / 2), {2 * kBodyRadius, kBodyHeight, 2 * kBodyRadius});
    return std::ranges::any_of(places, [&](const Bounds& place) { return place.Overlaps(body); });
}

void Pilot::LookAt(Vec3 point) {
    for (int attempt = 0; attempt < kAimAttempts; ++attempt) {
        const Vec2 turn = TurnBetween(game.Eyes().Forward(), point - game.Eyes().Position());
        if (glm::length(turn) < kAimTolerance) break;
        controls.Turn(turn);
        game.Wait(kSettleSeconds);
    }
    controls.LetGo();
    game.Frame();
}

void Pilot::LookAt(const SceneObject& object) {
    LookAt(VisiblePoint(object, game.Eyes().Position()).value_or(object.GetTransform().Position()));
}

std::optional<Vec3> Pilot::VisiblePoint(const SceneObject& object, Vec3 eyes) {
    World& world = game.GetWorld();
    for (const Vec3& point : AimPoints(object)) {
        if (std::abs(Wrap180(ToEuler(Facing(point - eyes)).x)) > kSteepestLook) continue;
        // The aim is never exact, so what is only just in sight will not do.
        const auto hits = [&](Vec3 error) {
            const Vec3 aim = Facing(point - eyes) * FromEuler(error * kAimTolerance) * kForward;
            const std::optional<RayHit> hit =
                world.Get<Physics>().CastRay({eyes, aim}, Distance(eyes, point) + kAimOvershoot, SolidLayers(world));
            return hit && &hit->collider->BodyObject() == &object;
        };
        if (std::ranges::all_of(std::array{Vec3{}, kUp, -kUp, kRight, -kRight}, hits)) return point;
    }
    return std::nullopt;
}

std::optional<Vec3> Pilot::FindStandpoint(const SceneObject& object) {
    const std::vector<Vec3> points = AimPoints(object);
    if (points.empty()) return std::nullopt;
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    // An enemy asleep or at work beside the object may stand on the nearest spot, and would for as long as he waits.
    const std::vector<Vec3> bodies = lookout.Bodies();
    std::optional<Vec3> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const float radius : {0.7f, 1.1f, 1.6f}) {
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 around = points.front() + AroundAxis(kUp, static_cast<float>(bearing)) * kForward * radius;
            const std::optional<RayHit> floor = game.GetWorld().Get<Physics>().CastRay(
                {around + kUp * 0.3f, -kUp}, 4, SolidLayers(game.GetWorld()), Triggers::Ignore);
            const std::optional<Vec3> spot = floor ? navigation.NearestPoint(floor->point, 0.3f) : std::nullopt;
            if (!spot || Occupied(*spot, bodies)) continue;
            const Vec3 eyes = *spot + kUp * kEyeHeight;
            const std::optional<Vec3> seen = VisiblePoint(object, eyes);
            if (!seen || Distance(eyes, *seen) > kComfortableReach) continue;
            if (!navigation.FindPath(game.Feet(), *spot, path) || path.status != NavPathStatus::Complete) continue;
            // A walk ends a little short, which may be behind a corner.
            const bool clearView = std::ranges::all_of(
                std::array{kRight, -kRight, kForward, -kForward},
                [&](Vec3 side) { return VisiblePoint(object, eyes + side * kArrivalDistance).has_value(); });
            const float cost = path.Length() + (clearView ? 0 : kPoorViewCost);
            if (cost < bestCost) {
                bestCost = cost;
                best = spot;
            }
        }
    }
    return best;
}

bool Pilot::Occupied(Vec3 spot, std::span<const Vec3> bodies) {
    return std::ranges::any_of(bodies, [&](Vec3 body) {
        return std::abs(body.y - spot.y) < kStoreyHeight / 2 && Length(Flattened(body - spot)) < kBodyClearance;
    });
}

void Pilot::Approach(const SceneObject& object) {
    if (!object.Find<ISelectable>()) return WalkTo(object.GetTransform().Position());
    const auto inReach = [&] {
        const Vec3 eyes = game.Eyes().Position();
        const std::optional<Vec3> seen = VisiblePoint(object, eyes);
        return seen && Distance(eyes, *seen) <= kComfortableReach;
    };
    // The way there may take long while he keeps out of the way, and an enemy may meanwhile come to rest on the spot
    // that he makes for: he then makes for another. One that only walks past is no reason.
    for (int attempt = 1;; ++attempt) {
        if (inReach()) return;
        const std::optional<Vec3> standpoint = FindStandpoint(object);
        if (!standpoint) throw Failure(fmt::format("{} cannot be reached from {}", object.Path(), Text(game.Feet())));
        if (attempt == kStandpointAttempts) return WalkTo(*standpoint);
        std::optional<double> takenSince;
        WalkTo(*standpoint, [&] {
            if (!Occupied(*standpoint, lookout.Bodies()))
                takenSince.reset();
            else if (!takenSince)
                takenSince = game.Now();
            return takenSince && game.Now() - *takenSince > kRestingSeconds;
        });
        if (!takenSince) return;
    }
}

void Pilot::Select(const SceneObject& object) {
    const Ref<const SceneObject> target = object;
    Evade();
    // Somebody may walk in between, or push him away.
    for (int attempt = 0; attempt < kSelectAttempts; ++attempt) {
        Approach(*target);
        LookAt(*target);
        if (game.WaitFor([&] { return HasSelected(*target); }, 2)) return;
    }
    const Ref<ISelectable> selected = game.Player().ItemsSelector()->ItemSelected();
    throw Failure(fmt::format("the crosshair does not select {} from {}{}", target->Path(), Text(game.Feet()),
                              selected ? fmt::format(", but {}", selected.As<Component>()->GetObject().Path()) : ""));
}

bool Pilot::HasSelected(const SceneObject& object) {
    const Ref<ISelectable> selected = game.Player().ItemsSelector()->ItemSelected();
    return selected && selected == object.Find<ISelectable>();
}

void Pilot::SetCrouched(bool crouched) {
    if (game.Player().IsStanding() != crouched) return;
    controls.Perform(crouched ? Action::Crouch : Action::Stand);
    if (!game.WaitFor([&] { return game.Player().IsStanding() != crouched; }, 2)) {
        throw Failure(crouched ? "the player does not crouch" : "the player does not stand up");
    }
}

void Pilot::WalkTo(Vec3 goal, const std::function<bool()>& arrived) {
    const ScopeExit letGo{[this] { controls.LetGo(); }};
    FindCreakingBoards();
    const std::vector<Ref<Collider>> crawlSpaces = CrawlSpaces();
    path.Clear();
    double deadline = game.Now() + timeLimit;
    double nextCheck = game.Now() + kProgressSeconds;
    Vec3 lastChecked = game.Feet();
    int dodges = 0;
    int blockedChecks = 0;
    int asides = 0;
    int restarts = 0;
    double added = 0;
    bool regardless = false;
    bool heedless = false;
    while (!arrived || !arrived()) {
        const Vec3 feet = game.Feet();
        if (!game.Player().Alive()) throw Failure(fmt::format("the player died at {}", Text(feet)));
        if (game.Now() > deadline || dodges > kMaxDodges) {
            throw Failure(fmt::format("the walk to {} is stuck at {}", Text(goal), Text(feet)));
        }
        if (!game.HasControl()) {
            // Shoved into an open chest or wardrobe on the way, he climbs out again.
            if (controls.Offers(Action::Use)) controls.Perform(Action::Use);
            Struggle();
            Halt();
            nextCheck = game.Now() + kProgressSeconds;
            continue;
        }
        const double before = game.Now();
        const Vec3 from = game.Feet();
        const bool chased = !heedless && Evade();
        if (chased || (!regardless && Forestall(goal, arrived))) {
            deadline += game.Now() - before;
            added += game.Now() - before;
            // A chase that takes him far from where he was leaves him a walk as long as the one he began, which
            // may take all of its time again: it has it, a few times at most.
            if (chased && restarts < kMostRestarts && Distance(game.Feet(), from) > kRestartDistance) {
                ++restarts;
                deadline = std::max(deadline, game.Now() + timeLimit);
            }
            if (added > kMostAdded && !regardless) {
                fmt::print(
                    "[{:7.1f}] has kept out of the way for {:.0f} s on the walk to {} and goes on regardless{}\n",
                    game.Now(), added, Text(goal), Hunted());
                regardless = true;
            }
            if (added > kMostAddedInChases && !heedless) {
                fmt::print("[{:7.1f}] no longer runs from anybody on the walk to {}\n", game.Now(), Text(goal));
                heedless = true;
            }
            nextCheck = game.Now() + kProgressSeconds;
            lastChecked = game.Feet();
            continue;
        }
        if (!StepAlong(goal, crawlSpaces)) break;
        if (game.Now() < nextCheck) continue;
        if (Distance(game.Feet(), std::exchange(lastChecked, game.Feet())) < kLeastProgress) {
            if (ShutWhatBars(goal)) {
                lastChecked = game.Feet();
                nextCheck = game.Now() + kProgressSeconds;
                continue;
            }
            // An enemy's body in a doorway moves on in the end: one caught in a trap gets up within the half minute,
            // and one that stands there walks on. He waits for it out of its sight, as a failed dodge would not.
            const std::optional<Vec3> blocker = BodyInTheWay(goal);
            if (!blocker) ++dodges;
            // The way round a creaking board may be too narrow for him after all.
            creakingBoards.clear();
            // One that lies in a trap gets up where it lies: a step round it only brings him back against it, at its
            // side when it is up, so he waits out of its sight at once.
            const bool fallen = blocker && std::ranges::any_of(lookout.Fallen(), [&](Vec3 body) {
                                    return Distance(body, *blocker) < 0.1f;
                                });
            // The time that he waits aside is not the walk's.
            const auto standAside = [&](Vec3 body) {
                ++asides;
                blockedChecks = 0;
                const double aside = game.Now();
                if (StandAside(goal, body)) {
                    deadline += game.Now() - aside;
                    added += game.Now() - aside;
                }
                lastChecked = game.Feet();
            };
            if (fallen && asides < kMostAsides && Sneaking()) {
                standAside(*blocker);
                nextCheck = game.Now() + kProgressSeconds;
                continue;
            }
            const bool steppedRound = StepRound(goal);
            // Going on regardless of those about his way, he still does not wait at the side of one that will catch
            // him when it is up, but only a few times in one walk.
            if (blocker && ++blockedChecks > 1 && asides < kMostAsides && Sneaking()) {
                standAside(*blocker);
            } else if (!steppedRound) {
                GetUnstuck();
            }
            if (!blocker) blockedChecks = 0;
        } else {
            blockedChecks = 0;
        }
        nextCheck = game.Now() + kProgressSeconds;
    }
    Halt();
}

bool Pilot::StepAlong(Vec3 goal, std::span<const Ref<Collider>> crawlSpaces) {
    const Vec3 feet = game.Feet();
    if (!game.GetWorld().Get<Navigation>().FindPath(feet, goal, path)) {
        // Knocked off his feet halfway along a ladder, he hangs on it, off the mesh: he climbs on to its end first.
        if (ladder && OnLadder(*ladder)) {
            ClimbOn(*ladder, Normalized(Flattened(ladder->end - ladder->start)));
            return true;
        }
        throw Failure(fmt::format("there is no way from {} to {}", Text(feet), Text(goal)));
    }
    if (path.Length() < kArrivalDistance) {
        if (path.status == NavPathStatus::Complete) return false;
        throw Failure(fmt::format("the way to {} ends at {}", Text(goal), Text(feet)));
    }
    if (!path.linkStarts.empty() && Distance(path.corners[path.linkStarts[0]], feet) < kLadderDistance) {
        Climb({path.corners[path.linkStarts[0]], path.corners[path.linkStarts[0] + 1]});
        return true;
    }
    const auto isAhead = [&](Vec3 corner) { return Length(Flattened(corner - feet)) > kCornerDistance; };
    const Vec3 corner = *std::find_if(path.corners.begin() + 1, path.corners.end() - 1, isAhead);
    MindTheCeiling(crawlSpaces);
    OpenDoorAhead(corner);
    StepTowards(Sneaking() ? AroundCreakingBoards(corner) : corner);
    return true;
}

Vec3 Pilot::AroundCreakingBoards(Vec3 corner) {
    const Vec3 feet = game.Feet();
    const auto crosses = [&](const Bounds& board, Vec3 from, Vec3 to) {
        for (float part = 0; part <= 1; part += 0.05f) {
            const Vec3 point = Lerp(from, to, part) + kUp * 0.3f;
            if (board.Contains(point)) return true;
        }
        return false;
    };
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    for (const Bounds& found : creakingBoards) {
        const Bounds board{found.min - Vec3{kBodyRadius, 0.5f, kBodyRadius},
                           found.max + Vec3{kBodyRadius, 0.5f, kBodyRadius}};
        if (board.Contains(feet + kUp * 0.3f) || !crosses(board, feet, corner)) continue;
        std::optional<Vec3> best;
        bool bestClear = false;
        float bestLength = 0;
        for (const Vec3& side : {Vec3{board.min.x, 0, board.min.z}, Vec3{board.min.x, 0, board.max.z},
                                 Vec3{board.max.x, 0, board.min.z}, Vec3{board.max.x, 0, board.max.z}}) {
            const Vec3 outside = side + Normalized(Flattened(side - board.Center())) * kBodyRadius + kUp * feet.y;
            const std::optional<Vec3> spot = navigation.NearestPoint(outside, 0.3f);
            if (!spot || Distance(Flattened(*spot), Flattened(outside)) > 0.1f || crosses(board, feet, *spot)) continue;
            // The corner that he stands at is behind him: making for it turns him about on the spot, over and over.
            if (Length(Flattened(*spot - feet)) < kBoardCornerPassed) continue;
            if (!navigation.FindPath(feet, *spot, scratch) || scratch.corners.size() > 2) continue;
            // A corner from which the way on still crosses the board takes him only halfway round it, and from
            // there the nearest corner is the one that he came from.
            const bool clear = !crosses(board, *spot, corner);
            const float length = Distance(feet, *spot) + Distance(*spot, corner);
            if (!best || (clear && !bestClear) || (clear == bestClear && length < bestLength)) {
                best = spot;
                bestClear = clear;
                bestLength = length;
            }
        }
        if (best) return *best;
    }
    return corner;
}

void Pilot::FindCreakingBoards() {
    creakingBoards.clear();
    for (const Ref<Collider>& collider : game.GetWorld().GetScene().FindAll<Collider>()) {
        const auto& components = collider->GetObject().Components();
        const bool creaks = std::ranges::any_of(components, [](const std::unique_ptr<Component>& component) {
            return component->GetTypeInfo().name == "DoNoiseOnPlayerTriggerEnter";
        });
        if (creaks) creakingBoards.push_back(collider->GetBounds());
    }
}

std::vector<Ref<Collider>> Pilot::CrawlSpaces() {
    std::vector<Ref<Collider>> crawlSpaces = game.GetWorld().GetScene().FindAll<Collider>();
    std::erase_if(crawlSpaces, [](const Ref<Collider>& collider) { return !collider->HasTag("Crouch"); });
    return crawlSpaces;
}

bool Pilot::FreeToWalk() {
    if (!game.HasControl()) return false;
    for (const std::string_view name : {"WalkKeys", "Joystick"}) {
        const Ref<SceneObject> view = FindElement(game.GetWorld(), name);
        if (view && ElementProbe::Of(*view).visible) return true;
    }
    return false;
}

bool Pilot::Sneaking() { return sneaking && game.Service<ISettings>().DifficultyMode() != DifficultyMode::Ghost; }

bool Pilot::Evade() {
    if (!Sneaking()) return false;
    // Asked on every frame of every wait: the enemies are fewer to look through than the controls.
    std::vector<Sighting> hunters = lookout.Hunters();
    WatchTraps();
    if (hunters.empty()) Restock();
    if (hunters.empty() || !FreeToWalk()) return false;
    std::vector<std::string> names;
    for (const Sighting& enemy : hunters) names.push_back(Describe(enemy));
    fmt::print("[{:7.1f}] evades {} at {}\n", game.Now(), fmt::join(names, ", "), Text(game.Feet()));

    const ScopeExit letGo{[this] {
        controls.LetGo();
        fleeing = false;
        blockers.clear();
    }};
    fleeing = true;
    const std::vector<Ref<Collider>> crawlSpaces = CrawlSpaces();
    // Somebody who stays on his heels for so long is better faced on the errand.
    const double giveUp = game.Now() + kLongestEvasion;
    double calmSince = game.Now();
    double nextPlan = game.Now();
    double nextCheck = game.Now() + kProgressSeconds;
    Vec3 lastChecked = game.Feet();
    std::optional<Flight> flight;
    while (game.Player().Alive() && game.Now() < giveUp) {
        if (!game.HasControl()) {
            Struggle();
            Halt();
            nextCheck = game.Now() + kProgressSeconds;
            continue;
        }
        // Run into a corner, he may have a chaser pressed against him that cannot lay hands on him, and his way out
        // leads through its body: he steps round it, away from it, before he runs on.
        if (game.Now() >= nextCheck) {
            const bool stuck = flight && Distance(game.Feet(), lastChecked) < kLeastProgress &&
                               Distance(flight->refuge, game.Feet()) > 2 * kArrivalDistance;
            if (stuck && !ShutWhatBars(flight->refuge)) {
                // A body in the way stays in it, and the mesh's way to a refuge beyond it leads back into it from
                // wherever he steps: he steps to where the way on goes by it, or runs for another refuge on a way
                // that does not pass it.
                const std::optional<Vec3> body = BodyInTheWay(flight->refuge);
                if (body) blockers.push_back(*body);
                if (!StepRound(flight->refuge) && body && PastABlocker(FlightWay(flight->refuge, std::nullopt))) {
                    fmt::print("[{:7.1f}] turns from the body at {} in his way to {}\n", game.Now(), Text(*body),
                               Text(flight->refuge));
                    flight.reset();
                    nextPlan = game.Now();
                }
            }
            nextCheck = game.Now() + kProgressSeconds;
            lastChecked = game.Feet();
        }
        hunters = lookout.Hunters();
        // Once the chase is over, the one who searches for him nearby would find him on his way back.
        const bool searched = hunters.empty();
        if (searched) hunters = Searchers();
        if (!hunters.empty()) {
            calmSince = game.Now();
        } else if (game.Now() - calmSince > kCalmSeconds) {
            break;
        }
        // Standing still lets a chaser as fast as he is catch up, so at a refuge he makes for the next one at once.
        const bool arrived = flight && Distance(flight->refuge, game.Feet()) < kArrivalDistance;
        // Those that only search for him do not know where he is: where none of them can see him, he keeps still
        // until one comes near, rather than run on into their sight.
        const bool unseen =
            searched && std::ranges::all_of(hunters, [&](const Sighting& enemy) {
                return Distance(enemy.feet, game.Feet()) > kSearcherReach && !lookout.InLineOfSight(enemy, game.Feet());
            });
        if (unseen && (arrived || !flight)) {
            Halt();
            continue;
        }
        if (!hunters.empty() && (game.Now() >= nextPlan || arrived)) {
            // One that has got up or walked on is no longer in his way.
            const std::vector<Vec3> bodies = lookout.Bodies();
            std::erase_if(blockers, [&](Vec3 blocker) {
                return std::ranges::none_of(bodies, [&](Vec3 body) { return Distance(body, blocker) < 0.5f; });
            });
            const std::optional<Flight> found = FindRefuge(hunters, Bystanders(hunters), flight);
            if (found && (!flight || Distance(found->refuge, flight->refuge) > 1)) {
                fmt::print("[{:7.1f}] runs for {} from {}\n", game.Now(), Text(found->refuge), Text(game.Feet()));
            }
            flight = found;
            nextPlan = game.Now() + kPlanSeconds;
        }
        WatchTraps();
        if (!hunters.empty() && !searched) Restock(hunters);
        if (!hunters.empty()) LayTrap(hunters);
        if (!flight || Distance(flight->refuge, game.Feet()) < kArrivalDistance) {
            Halt();
            continue;
        }
        try {
            if (!StepAlong(flight->refuge, crawlSpaces)) {
                // There, he plans again at once, and runs on the way that he chose the refuge for.
                Halt();
                nextPlan = game.Now();
                if (hunters.empty()) flight.reset();
            }
        } catch (const Failure&) {
            flight.reset();
            nextPlan = game.Now();
        }
    }
    Halt();
    return true;
}

bool Pilot::StepRound(Vec3 towards) {
    const Vec3 feet = game.Feet();
    std::vector<Vec3> near;
    for (const Vec3& body : lookout.Bodies()) {
        if (std::abs(body.y - feet.y) < kStoreyHeight / 2 && Length(Flattened(body - feet)) < kBesideHim) {
            near.push_back(body);
        }
    }
    if (near.empty()) return false;
    // How near a step comes to a body on the floor, on the way and where it ends.
    const auto nearest = [&](Vec3 point) {
        float least = std::numeric_limits<float>::infinity();
        for (const Vec3& body : near) least = std::min(least, Length(Flattened(point - body)));
        return least;
    };
    const float now = nearest(feet);
    const auto closesIn = [&](Vec3 to) {
        for (float part = 0.25f; part < 1; part += 0.25f) {
            if (nearest(Lerp(feet, to, part)) < std::min(now, kBodyClearance) - 0.05f) return true;
        }
        return false;
    };
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    std::optional<Vec3> best;
    float bestScore = -std::numeric_limits<float>::infinity();
    // Past a body that bars the way on, a step may have to be a little longer.
    for (const float radius : {1.2f, 1.8f, 2.4f}) {
        if (radius > 2 && blockers.empty()) break;
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 around = feet + AroundAxis(kUp, static_cast<float>(bearing)) * kForward * radius;
            const std::optional<Vec3> spot = navigation.NearestPoint(around, 0.3f);
            if (!spot || Length(Flattened(*spot - feet)) < 0.8f) continue;
            // A straight step, with no wall in between.
            if (!navigation.FindPath(feet, *spot, scratch) || scratch.status != NavPathStatus::Complete ||
                scratch.corners.size() > 2) {
                continue;
            }
            const float clear = nearest(*spot);
            if (clear < kBodyClearance || closesIn(*spot)) continue;
            // Away from the bodies, and on towards where he is going if he can; not to where the way on leads
            // back into one that bars it.
            const bool found = navigation.FindPath(*spot, towards, scratch);
            if (found && PastABlocker(scratch.corners)) continue;
            const float onward = found ? scratch.Length() : 1000;
            const float score = clear - onward * 0.2f;
            if (score > bestScore) {
                bestScore = score;
                best = spot;
            }
        }
    }
    if (!best) return false;
    fmt::print("[{:7.1f}] steps round a body beside him to {}\n", game.Now(), Text(*best));
    const double until = game.Now() + kStepRoundSeconds;
    while (game.Now() < until && game.HasControl() && Length(Flattened(*best - game.Feet())) > kArrivalDistance) {
        StepTowards(*best);
    }
    Halt();
    return true;
}

bool Pilot::ShutWhatBars(Vec3 goal) {
    const Vec3 feet = game.Feet();
    if (!game.GetWorld().Get<Navigation>().FindPath(feet, goal, scratch) || scratch.corners.size() < 2) return false;
    const auto isAhead = [&](Vec3 corner) { return Length(Flattened(corner - feet)) > kCornerDistance; };
    const Vec3 corner = *std::find_if(scratch.corners.begin() + 1, scratch.corners.end() - 1, isAhead);
    const Vec3 ahead = Flattened(corner - feet);
    if (Length(ahead) < kCornerDistance) return false;
    for (const float height : kBarHeights) {
        const std::optional<RayHit> hit = game.GetWorld().Get<Physics>().CastRay(
            {feet + kUp * height, Normalized(ahead)}, std::min(kDoorReach, Length(ahead) + 0.5f),
            SolidLayers(game.GetWorld()), Triggers::Ignore);
        if (!hit) continue;
        const SceneObject& object = hit->collider->BodyObject();
        const Ref<IOpenClose> lid = object.Find<IOpenClose>();
        if (!lid || !lid->IsOpen() || !object.Find<ISelectable>()) continue;
        Halt();
        LookAt(hit->point);
        if (!HasSelected(object)) return false;
        fmt::print("[{:7.1f}] shuts {}, which stands open across his way at {}\n", game.Now(), object.Path(),
                   Text(hit->point));
        controls.Perform(Action::Use);
        game.Wait(kDoorSeconds);
        return true;
    }
    return false;
}

std::optional<Vec3> Pilot::BodyInTheWay(Vec3 goal) {
    const Vec3 feet = game.Feet();
    const auto beside = [&](Vec3 body) {
        return std::abs(body.y - feet.y) < kStoreyHeight / 2 && Length(Flattened(body - feet)) < kBesideHim;
    };
    for (const Vec3& body : lookout.Fallen()) {
        if (beside(body)) return body;
    }
    // Where nobody can catch him, one that stands in the way is only dodged.
    if (!Sneaking() || !game.GetWorld().Get<Navigation>().FindPath(feet, goal, scratch) || scratch.corners.empty()) {
        return {};
    }
    const Course course{scratch.corners, 1};
    for (const Vec3& body : lookout.Bodies()) {
        if (!beside(body)) continue;
        for (float along = 0; along <= std::min(kBlockingAhead, course.Length()); along += kWayStep / 2) {
            const Vec3 point = course.At(along);
            if (std::abs(body.y - point.y) < kStoreyHeight / 2 &&
                Length(Flattened(body - point)) < kBlockingClearance) {
                return body;
            }
        }
    }
    return {};
}

bool Pilot::StandAside(Vec3 goal, Vec3 blocker) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 feet = game.Feet();
    const auto onStorey = [&](Vec3 point) { return std::abs(point.y - blocker.y) < kStoreyHeight / 2; };
    const auto off = [&](Vec3 point) { return Length(Flattened(point - blocker)); };
    // One that lies in a trap is no watcher, but looks about as soon as it is up.
    Sighting owner{.feet = blocker, .eyes = blocker + kUp * kEyeHeight};
    for (const Sighting& enemy : lookout.Watchers()) {
        if (Distance(enemy.feet, blocker) < 0.5f) owner = enemy;
    }
    const std::vector<Gaze> gazes = foresight.Gazes();
    // Shut in past it, as at the end of a dead end, he waits as far from it as he can get, where he is if nowhere is
    // farther: stepping round it only brings him back to its side.
    const bool shutIn =
        std::ranges::any_of(lookout.Fallen(), [&](Vec3 body) { return Distance(body, blocker) < 0.1f; });
    std::optional<Vec3> best;
    float bestCost = std::numeric_limits<float>::infinity();
    std::optional<Vec3> farthest;
    float farthestCost = std::numeric_limits<float>::infinity();
    const float nearest = std::max(off(feet), kShutInDistance);
    ForSpotsAround({3.f, 6.f, 10.f}, [&](Vec3 spot, float longest) {
        const bool aside = !onStorey(spot) || off(spot) >= kAsideDistance;
        if (!aside && (!shutIn || off(spot) < nearest)) return;
        if (!navigation.FindPath(feet, spot, scratch) || scratch.status != NavPathStatus::Complete) return;
        const Course course{scratch.corners, 1};
        const float length = course.Length();
        if (length > longest) return;
        // Not past the body, which may get up or turn round as he goes by.
        const float now = off(feet);
        for (float along = kWayStep; along < length; along += kWayStep) {
            const Vec3 point = course.At(along);
            if (onStorey(point) && off(point) < std::min(now, kBlockingClearance) - 0.05f) return;
        }
        float cost = length + foresight.Exposure(gazes, Course{scratch.corners, kPlayerSpeed},
                                                 length / kPlayerSpeed + static_cast<float>(kRestingSeconds)) *
                                  kExposureCost;
        if (lookout.InLineOfSight(owner, spot)) cost += kUnsafe / 5;
        cost -= std::min(off(spot), 2 * kAsideDistance) * 0.5f;
        if (aside && cost < bestCost) {
            bestCost = cost;
            best = spot;
        } else if (!aside && cost - off(spot) < farthestCost) {
            farthestCost = cost - off(spot);
            farthest = spot;
        }
    });
    if (!best && shutIn && off(feet) >= kShutInDistance) farthest = farthest.value_or(feet);
    if (!best) best = farthest;
    if (!best) return false;
    fmt::print("[{:7.1f}] waits at {} for the body at {} to clear his way to {}\n", game.Now(), Text(*best),
               Text(blocker), Text(goal));
    const ScopeExit letGo{[this] { controls.LetGo(); }};
    const std::vector<Ref<Collider>> crawlSpaces = CrawlSpaces();
    const double until = game.Now() + kLongestStandAside;
    // One that gets up from a trap sways about the spot before it is on its feet, and watches nothing until then.
    const auto blocked = [&] {
        return std::ranges::any_of(lookout.Bodies(), [&](Vec3 body) { return Distance(body, blocker) < 1; }) ||
               std::ranges::any_of(lookout.Fallen(), [&](Vec3 body) { return Distance(body, blocker) < 2; });
    };
    while (game.Player().Alive() && game.Now() < until && blocked()) {
        if (!game.HasControl()) {
            Struggle();
            Halt();
            continue;
        }
        // A chase is the lookout's; the walk takes its way anew after it.
        if (Evade()) break;
        try {
            if (Length(Flattened(*best - game.Feet())) < kArrivalDistance || !StepAlong(*best, crawlSpaces)) Halt();
        } catch (const Failure&) {
            Halt();
        }
    }
    Halt();
    return true;
}

std::string Pilot::Hunted() {
    std::vector<std::string> names;
    for (const Sighting& enemy : lookout.Watchers()) {
        names.push_back(fmt::format("{} {:.1f} m off", Describe(enemy), Distance(enemy.feet, game.Feet())));
    }
    return names.empty() ? "" : fmt::format(", with {}", fmt::join(names, ", "));
}

std::vector<Sighting> Pilot::Searchers() {
    std::vector<Sighting> searchers = lookout.Watchers();
    std::erase_if(searchers, [&](const Sighting& enemy) {
        const bool searching = enemy.state == State::LookForPlayer || enemy.state == State::AggressiveGoToCheckLocation;
        return !searching || Distance(enemy.feet, game.Feet()) > kSearchRadius;
    });
    return searchers;
}

void Pilot::ForSpotsAround(std::initializer_list<float> radii, const std::function<void(Vec3, float)>& visit) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 feet = game.Feet();
    // A wardrobe or a chest whose lid stands open is on the mesh, and out of everybody's sight, but walking into it
    // hides him there with what he holds put away: nobody who hunts him passes it by, and nothing can be put down.
    const std::vector<Bounds> hidingPlaces = HidingPlaces(game.GetWorld());
    // The stairs are the best way out of a room, so the storeys above and below count too.
    // Halfway up the stairs, the floors are half a storey away.
    for (const float storey : {0.f, kStoreyHeight, -kStoreyHeight, kStoreyHeight / 2, -kStoreyHeight / 2}) {
        for (const float radius : radii) {
            for (int bearing = 0; bearing < 360; bearing += 45) {
                const Vec3 around =
                    feet + kUp * storey + AroundAxis(kUp, static_cast<float>(bearing)) * kForward * radius;
                const std::optional<Vec3> spot = navigation.NearestPoint(around, 1.5f);
                if (!spot || std::abs(spot->y - around.y) > kStoreyDrop || InHidingPlace(*spot, hidingPlaces)) {
                    continue;
                }
                visit(*spot, 2 * radius + 4 + std::abs(storey) * 3);
            }
        }
    }
}

std::vector<Gaze> Pilot::Bystanders(std::span<const Sighting> hunters) {
    std::vector<Gaze> bystanders = foresight.Gazes();
    std::erase_if(bystanders, [&](const Gaze& enemy) {
        const bool hunting = std::ranges::any_of(hunters, [&](const Sighting& hunter) {
            return hunter.name == enemy.enemy.name && Distance(hunter.feet, enemy.enemy.feet) < 0.1f;
        });
        // One that sleeps wakes up when he runs by.
        return hunting || Distance(enemy.enemy.feet, game.Feet()) > kBystanderRadius;
    });
    return bystanders;
}

std::optional<Pilot::Flight> Pilot::FindRefuge(std::span<const Sighting> enemies, std::span<const Gaze> bystanders,
                                               const std::optional<Flight>& held) {
    const Vec3 feet = game.Feet();
    // He keeps to the refuge that he is running to while he can still get there safely: turning this way and that
    // lets the enemy close in. Once there, the way on that he chose it for is where he runs next.
    std::optional<Vec3> kept;
    if (held && Distance(held->refuge, feet) > 1) {
        const std::optional<RefugeValue> value = RefugeWorth(held->refuge, enemies, bystanders);
        const float pursued = PursuitMargin(FlightWay(held->refuge, held->beyond), enemies).margin;
        const bool outrun = pursued >= kOutrunMargin;
        if (value && pursued >= kCatchMargin && value->worth + (outrun ? value->unsafe : 0) > -kUnsafe / 2) return held;
        kept = held->refuge;
    } else if (held && held->beyond && Distance(*held->beyond, feet) > 1) {
        kept = held->beyond;
    }
    std::vector<std::pair<Vec3, RefugeValue>> found;
    ForSpotsAround({5.f, 10.f, 16.f, 24.f}, [&](Vec3 spot, float longest) {
        if (const std::optional<RefugeValue> value = RefugeWorth(spot, enemies, bystanders, longest)) {
            found.emplace_back(spot, *value);
        }
    });
    // A refuge at the end of a dead end only puts off the capture, so the best few are weighed again by the lead that
    // he can keep beyond them; and, since a chaser only runs after him and never heads him off, a few of those that
    // it could get to first are weighed again by how near it comes after all.
    const auto byWorth = [](const auto& one, const auto& other) { return one.second.worth > other.second.worth; };
    const std::size_t weighed = std::min(found.size(), kRefugesWeighedOnward);
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(weighed), found.end(), byWorth);
    const auto bySafeWorth = [](const auto& one, const auto& other) {
        return one.second.worth + one.second.unsafe > other.second.worth + other.second.unsafe;
    };
    const std::size_t outrun = std::min(found.size(), weighed + kRefugesOutrun);
    std::partial_sort(found.begin() + static_cast<std::ptrdiff_t>(weighed),
                      found.begin() + static_cast<std::ptrdiff_t>(outrun), found.end(), bySafeWorth);
    found.resize(outrun);
    const std::optional<RefugeValue> keptValue = kept ? RefugeWorth(*kept, enemies, bystanders) : std::nullopt;
    if (keptValue) found.emplace_back(*kept, *keptValue);
    if (found.empty()) return std::nullopt;

    std::optional<Flight> best;
    float bestScore = -std::numeric_limits<float>::infinity();
    float keptScore = -std::numeric_limits<float>::infinity();
    float keptPursued = 0;
    std::optional<Flight> keptFlight;
    struct PlayedOut {
        Flight flight;
        float score;
        Pursuit pursuit;
        bool kept;
    };
    std::vector<PlayedOut> played;
    bool escapes = false;
    for (const auto& [spot, value] : found) {
        const auto [onward, beyond] = OnwardLead(spot, value.run, enemies);
        const Pursuit pursuit = PursuitMargin(FlightWay(spot, beyond), enemies);
        const float pursued = pursuit.margin;
        escapes = escapes || pursued >= kCatchMargin;
        float lead = std::min(value.lead, kLeadWanted);
        float score = value.worth - lead * kLeadWorth;
        // A chaser that could get there first but keeps behind him all the way does not cut him off.
        if (pursued >= kOutrunMargin && value.lead < pursued) {
            score += value.unsafe;
            lead = std::min(pursued, kLeadWanted);
        }
        score += std::min(lead, onward) * kLeadWorth;
        if (held && Distance(spot, held->from) < kSameStretch) score -= kTurningBack;
        if (pursued < kCatchMargin) score -= kUnsafe + (kCatchMargin - pursued) * kUnsafePerMetre;
        played.push_back({Flight{spot, beyond, feet}, score, pursuit, kept && Distance(spot, *kept) < 0.1f});
    }
    // Where the chaser has him on every way, the race to a refuge says little: the way that keeps it off him longest is
    // the one to run.
    for (const PlayedOut& one : played) {
        const float score = escapes ? one.score : one.score + one.pursuit.held * kHeldWorth;
        if (one.kept) {
            keptScore = score;
            keptPursued = one.pursuit.margin;
            keptFlight = one.flight;
        }
        if (score > bestScore) {
            bestScore = score;
            best = one.flight;
        }
    }
    // Running back and forth between refuges that are all about as good lets a chaser on his heels catch him, so he
    // changes his mind only for a clearly better one, or where the chaser would get there before him.
    const bool cutOff = keptValue && keptValue->lead <= kCutOff && keptPursued < kOutrunMargin;
    if (keptFlight && !cutOff && bestScore < keptScore + kClearlyBetter) return keptFlight;
    return best;
}

bool Pilot::PastABlocker(std::span<const Vec3> way) {
    return std::ranges::any_of(blockers, [&](Vec3 blocker) { return ComesOnTo(way, blocker); });
}

std::vector<Vec3> Pilot::FlightWay(Vec3 refuge, const std::optional<Vec3>& beyond) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    std::vector<Vec3> way;
    if (!navigation.FindPath(game.Feet(), refuge, pursuitPath) || pursuitPath.corners.empty()) return {game.Feet()};
    way = pursuitPath.corners;
    if (beyond && navigation.FindPath(refuge, *beyond, pursuitPath) && pursuitPath.status == NavPathStatus::Complete) {
        way.insert(way.end(), pursuitPath.corners.begin() + 1, pursuitPath.corners.end());
    }
    return way;
}

Pilot::Pursuit Pilot::PursuitMargin(std::span<const Vec3> way, std::span<const Sighting> enemies) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Course flight{{way.begin(), way.end()}, kPlayerSpeed};
    const int steps = static_cast<int>(std::min(flight.Length() / kPlayerSpeed, kPursuitHorizon) / kPursuitStep);
    // How long he is held off is played out to the horizon, with him standing at the end of a shorter way.
    const int heldSteps = static_cast<int>(kPursuitHorizon / kPursuitStep);
    Pursuit pursuit{.margin = std::numeric_limits<float>::infinity(), .held = kPursuitHorizon};
    for (const Sighting& enemy : enemies) {
        const float speed = std::clamp(enemy.speed, 2.5f, 4.f);
        Vec3 chaser = enemy.feet;
        Course run{{chaser}, 1};
        float ran = 0;
        for (int step = 0; step <= heldSteps; ++step) {
            const float time = static_cast<float>(step) * kPursuitStep;
            if (step > steps && time >= pursuit.held) break;
            const Vec3 him = flight.At(time);
            const float apart = Distance(chaser, him);
            if (step <= steps) pursuit.margin = std::min(pursuit.margin, apart);
            if (apart < kCaughtWithin) pursuit.held = std::min(pursuit.held, time);
            // At each look it takes the way to where he is then; one that gets there before its next look has him in
            // sight and looks again at once.
            if (step % kStepsBetweenLooks == 0 || ran >= run.Length()) {
                const bool found = navigation.FindPath(chaser, him, pursuitPath) && !pursuitPath.corners.empty();
                run = Course{found ? pursuitPath.corners : std::vector{chaser, him}, 1};
                ran = 0;
            }
            ran += speed * kPursuitStep;
            chaser = run.At(ran);
        }
    }
    return pursuit;
}

std::pair<float, std::optional<Vec3>> Pilot::OnwardLead(Vec3 refuge, float run, std::span<const Sighting> enemies,
                                                        int depth) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    struct Onward {
        Vec3 spot;
        float lead;
        float run;
    };
    std::vector<Onward> onwards;
    // Farther on, only the storey that he will be on then is looked at.
    static constexpr std::array kStoreys{0.f, kStoreyHeight / 2, -kStoreyHeight / 2};
    const std::span<const float> storeys = depth > 1 ? std::span{kStoreys} : std::span{kStoreys}.first(1);
    const std::vector<Bounds> hidingPlaces = HidingPlaces(game.GetWorld());
    for (const float storey : storeys) {
        for (const float radius : {10.f, 20.f}) {
            for (int bearing = 0; bearing < 360; bearing += 45) {
                const Vec3 around =
                    refuge + kUp * storey + AroundAxis(kUp, static_cast<float>(bearing)) * kForward * radius;
                const std::optional<Vec3> spot = navigation.NearestPoint(around, 1.5f);
                if (!spot || std::abs(spot->y - around.y) > kStoreyDrop || InHidingPlace(*spot, hidingPlaces)) {
                    continue;
                }
                if (!navigation.FindPath(refuge, *spot, scratch) || scratch.status != NavPathStatus::Complete) continue;
                const float further = scratch.Length();
                if (further > 2 * radius + 4) continue;
                float lead = std::numeric_limits<float>::infinity();
                for (const Sighting& enemy : enemies) {
                    const float pace = std::clamp(enemy.speed, 2.5f, 4.f) / kPlayerSpeed;
                    const bool reaches =
                        navigation.FindPath(enemy.feet, *spot, scratch) && scratch.status == NavPathStatus::Complete;
                    const float itsWay = reaches ? scratch.Length() : 2 * Distance(enemy.feet, *spot);
                    lead = std::min(lead, itsWay - pace * (run + further));
                }
                onwards.push_back({*spot, lead, run + further});
            }
        }
    }
    // A way on that leads only into a dead end a little farther is no way on: the best few are followed once more.
    const auto byLead = [](const Onward& one, const Onward& other) { return one.lead > other.lead; };
    const std::size_t followed = depth > 1 ? std::min(onwards.size(), kOnwardsFollowed) : 0;
    std::partial_sort(onwards.begin(), onwards.begin() + static_cast<std::ptrdiff_t>(followed), onwards.end(), byLead);
    for (std::size_t index = 0; index < followed; ++index) {
        Onward& onward = onwards[index];
        onward.lead = std::min(onward.lead, OnwardLead(onward.spot, onward.run, enemies, depth - 1).first);
    }
    if (followed > 0) onwards.resize(followed);
    const auto best = std::ranges::max_element(onwards, {}, &Onward::lead);
    if (best == onwards.end()) return {-std::numeric_limits<float>::infinity(), std::nullopt};
    return {best->lead, best->spot};
}

std::optional<Pilot::RefugeValue> Pilot::RefugeWorth(Vec3 spot, std::span<const Sighting> enemies,
                                                     std::span<const Gaze> bystanders, float longest) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    if (!navigation.FindPath(game.Feet(), spot, scratch) || scratch.status != NavPathStatus::Complete) return {};
    const float length = scratch.Length();
    if (length > longest) return {};
    const std::vector<Vec3> way = scratch.corners;
    if (PastABlocker(way)) return {};
    // A shut door on his way holds him up as long as a few metres of running would.
    const float delayed = length + static_cast<float>(lookout.ShutDoorsOn(way)) * kDoorDelay * kPlayerSpeed;
    // At the foot of a ladder he lines up with it and looks up before he climbs, within the reach of one close behind.
    std::vector<std::pair<Vec3, float>> ladders;
    for (const std::size_t start : scratch.linkStarts) {
        float walked = 0;
        for (std::size_t corner = 1; corner <= start; ++corner) walked += Distance(way[corner - 1], way[corner]);
        ladders.emplace_back(way[start], walked + kLadderStall * kPlayerSpeed);
    }

    // How near an enemy can come to him on the way, allowing for the distance it covers meanwhile; how far it has to
    // go; and whether it can see him there.
    float margin = std::numeric_limits<float>::infinity();
    float remoteness = std::numeric_limits<float>::infinity();
    bool hidden = true;
    bool lost = true;
    for (const Sighting& enemy : enemies) {
        const float pace = std::clamp(enemy.speed, 2.5f, 4.f) / kPlayerSpeed;
        // Beyond the first few steps its way round counts, as far as the end of his.
        float walked = 0;
        Vec3 from = way.front();
        for (const Vec3& corner : way) {
            for (; walked < kFirstSteps && Distance(from, corner) > kWayStep; walked += kWayStep) {
                from += Normalized(corner - from) * kWayStep;
                margin = std::min(margin, Distance(from, enemy.feet) - pace * walked);
            }
        }
        const bool reaches =
            navigation.FindPath(enemy.feet, spot, scratch) && scratch.status == NavPathStatus::Complete;
        const float itsWay = reaches ? scratch.Length() : 2 * Distance(enemy.feet, spot);
        margin = std::min(margin, itsWay - pace * delayed);
        remoteness = std::min(remoteness, itsWay);
        hidden = hidden && !lookout.InLineOfSight(enemy, spot);
        // A chaser keeps to his heels, and goes on knowing where he is until it has not seen him for a while: what
        // counts is whether it still sees him from where it will have got to a little after he is there. A refuge
        // round the next corner does not lose one that is close behind, which comes round it a moment later.
        Sighting following = enemy;
        if (reaches) {
            following.feet = Course{scratch.corners, 1}.At(pace * (delayed + kLostFor * kPlayerSpeed));
            following.eyes = following.feet + (enemy.eyes - enemy.feet);
        }
        lost = lost && !lookout.InLineOfSight(following, spot);
        for (const auto& [foot, stalled] : ladders) {
            const bool comes =
                navigation.FindPath(enemy.feet, foot, scratch) && scratch.status == NavPathStatus::Complete;
            margin = std::min(margin, (comes ? scratch.Length() : 2 * Distance(enemy.feet, foot)) - pace * stalled);
        }
    }
    // A chaser as fast as he is runs straight at where he is, so every step that is not away from it lets it close
    // in: the lead that he keeps to the refuge counts for the most, far beyond the margin that keeps him safe.
    float worth = std::min(margin, kLeadWanted) * kLeadWorth + std::min(remoteness, 30.f) * 0.2f +
                  (hidden ? kHiddenWorth : 0) + (lost ? kLostWorth : 0);
    // Where every way is unsafe, the one on which the chaser comes least near is the one to take, whatever lies beyond.
    const float unsafe = margin < kCatchMargin ? kUnsafe + (kCatchMargin - margin) * kUnsafePerMetre : 0;
    worth -= unsafe;
    // Running into the sight of another enemy turns one chaser into two.
    if (!bystanders.empty()) {
        const Course course{way, kPlayerSpeed};
        worth -= foresight.Exposure(bystanders, course, delayed / kPlayerSpeed + kSeenAfter) * kExposureCost;
    }
    return RefugeValue{.worth = worth, .lead = margin, .run = delayed, .unsafe = unsafe};
}

bool Pilot::WaitFor(const std::function<bool()>& condition, double seconds) {
    double deadline = game.Now() + seconds;
    double added = 0;
    bool regardless = false;
    bool heedless = false;
    while (!condition()) {
        if (game.Now() >= deadline) return false;
        const double before = game.Now();
        if ((!heedless && Evade()) || (!regardless && Forestall(std::nullopt, condition))) {
            deadline += game.Now() - before;
            added += game.Now() - before;
            if (added > kMostAdded && !regardless) {
                fmt::print(
                    "[{:7.1f}] has kept out of the way for {:.0f} s in a wait of {:.0f} s and waits on "
                    "regardless{}\n",
                    game.Now(), added, seconds, Hunted());
                regardless = true;
            }
            if (added > kMostAddedInChases && !heedless) {
                fmt::print("[{:7.1f}] no longer runs from anybody in the wait\n", game.Now());
                heedless = true;
            }
            continue;
        }
        // A video for traps stops the game while it plays, and what he waits for with it: its time is not the wait's.
        deadline += game.Now() - before;
        if (!game.HasControl()) Struggle();
        game.Frame();
    }
    return true;
}

void Pilot::Struggle() {
    if (!Sneaking()) return;
    const Ref<SceneObject> button = FindElement(game.GetWorld(), "EscapeButton");
    if (button && ElementProbe::Of(*button).tappable) controls.TapAt(ElementProbe::Of(*button).tapPoint);
}

void Pilot::StepTowards(Vec3 point) {
    const Transform& body = game.Player().PlayerMovement()->CharacterController()->GetTransform();
    const float yaw = TurnBetween(body.Forward(), Flattened(point - game.Feet())).x;
    const float pitchToLevel = -Wrap180(game.Eyes().Euler().x);
    controls.Turn({yaw, pitchToLevel * 0.1f});
    if (fleeing && std::abs(yaw) >= kWalkingAngle && Length(Flattened(point - game.Feet())) > 0.05f) {
        // On the run he does not stop to turn, which lets a chaser as fast as he is close in at every corner: he goes
        // the way that he means at once, sideways or back while he turns.
        const Vec3 way = Normalized(Flattened(point - game.Feet()));
        controls.Move({glm::dot(way, Flattened(body.Right())), glm::dot(way, Flattened(body.Forward()))});
    } else {
        controls.Move({0, std::abs(yaw) < kWalkingAngle ? 1 : 0});
    }
    game.Frame();
}

void Pilot::OpenDoorAhead(Vec3 point) {
    const Vec3 ahead = Flattened(point - game.Feet());
    const std::optional<RayHit> hit = game.GetWorld().Get<Physics>().CastRay(
        {game.Eyes().Position(), Normalized(ahead)}, std::min(kDoorReach, Length(ahead) + 0.5f),
        SolidLayers(game.GetWorld()), Triggers::Ignore);
    if (!hit) return;
    const SceneObject& object = hit->collider->BodyObject();
    const Ref<IOpenClose> door = object.Find<IOpenClose>();
    if (!door || door->IsOpen() || !object.Find<ISelectable>()) return;

    Halt();
    // On the run, a crosshair already on the door will do: aiming any finer costs him his lead.
    if (!fleeing || !HasSelected(object)) LookAt(hit->point);
    if (!door || door->IsOpen() || !HasSelected(object)) return;
    controls.Perform(Action::Use);
    // A door that enemies use lets him through while it swings, which one on his heels leaves no time to wait out.
    game.Wait(fleeing ? kHastyDoorSeconds : kDoorSeconds);
}

void Pilot::MindTheCeiling(std::span<const Ref<Collider>> crawlSpaces) {
    const Bounds around = Bounds::Around(game.Feet() + kUp * 0.5f, {1, 0.5f, 1});
    const bool low = std::ranges::any_of(
        crawlSpaces, [&](const Ref<Collider>& space) { return space && space->GetBounds().Overlaps(around); });
    const bool change = low ? game.Player().IsStanding() : crawling && game.Player().CanStandup();
    if (!change) return;
    Halt();
    SetCrouched(low);
    crawling = low;
}

void Pilot::Climb(NavLinkEnds ladder) {
    const auto wayTo = [&](Vec3 point) { return Flattened(point - game.Feet()); };
    const double deadline = game.Now() + 15;

    // A bird that knocks him down on the ladder leaves him wherever he falls: the walk or the chase that he is on frees
    // him, and takes its way anew from there.
    const auto climbing = [&] { return game.HasControl() && game.Now() < deadline; };

    // A hatch is little wider than the player, so he lines up with it first.
    while (Length(wayTo(ladder.start)) > kCornerDistance && climbing()) StepTowards(ladder.start);
    Halt();
    if (!game.HasControl()) return;
    ClimbOn(ladder, Normalized(wayTo(ladder.end)));
}

bool Pilot::OnLadder(NavLinkEnds ladder) {
    const Vec3 feet = game.Feet();
    const float low = std::min(ladder.start.y, ladder.end.y);
    const float high = std::max(ladder.start.y, ladder.end.y);
    if (feet.y < low + kLadderFoot || feet.y > high - kLadderFoot) return false;
    return Length(Flattened(feet - ladder.start)) < kLadderReach || Length(Flattened(feet - ladder.end)) < kLadderReach;
}

void Pilot::ClimbOn(NavLinkEnds ladder, Vec3 heading) {
    this->ladder = ladder;
    const bool up = ladder.end.y > ladder.start.y;
    const auto level = [&] { return up ? game.Feet().y > ladder.end.y : game.Feet().y < ladder.end.y + 0.2f; };
    const auto wayTo = [&](Vec3 point) { return Flattened(point - game.Feet()); };
    const auto there = [&] { return Length(wayTo(ladder.end)) < kLadderDistance; };
    const double deadline = game.Now() + 15;
    const auto climbing = [&] { return game.HasControl() && game.Now() < deadline; };
    LookAt(game.Eyes().Position() + Facing(heading) * FromEuler({up ? -kLadderPitch : kLadderPitch, 0, 0}) * kForward);
    while (!level() && climbing()) {
        controls.Move({0, 1});
        game.Frame();
    }
    while (!there() && climbing()) StepTowards(ladder.end);
    if (!game.HasControl()) {
        Halt();
        return;
    }
    if (!there()) throw Failure(fmt::format("the climb to {} is stuck at {}", Text(ladder.end), Text(game.Feet())));
    this->ladder.reset();
}

void Pilot::GetUnstuck() {
    dodgeSide = -dodgeSide;
    controls.Move({dodgeSide, -0.7f});
    game.Wait(0.25);
    controls.Move({dodgeSide, 0.7f});
    game.Wait(0.25);
}

void Pilot::Halt() {
    controls.LetGo();
    game.Frame();
}

}  // namespace vorn::playtest
