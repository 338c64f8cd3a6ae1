#include "pilot.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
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
constexpr float kLadderDistance = 0.4f;
constexpr float kWalkingAngle = 25;
constexpr float kEyeHeight = 1.55f;
constexpr float kComfortableReach = 1.9f;
constexpr float kDoorReach = 1.3f;
constexpr float kPoorViewCost = 5;
constexpr double kDoorSeconds = 1;
constexpr double kProgressSeconds = 1;
constexpr float kLeastProgress = 0.25f;
constexpr int kMaxDodges = 12;
constexpr float kLadderPitch = 60;

std::string Text(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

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
    std::optional<Vec3> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const float radius : {0.7f, 1.1f, 1.6f}) {
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 around = points.front() + AroundAxis(kUp, static_cast<float>(bearing)) * kForward * radius;
            const std::optional<RayHit> floor = game.GetWorld().Get<Physics>().CastRay(
                {around + kUp * 0.3f, -kUp}, 4, SolidLayers(game.GetWorld()), Triggers::Ignore);
            const std::optional<Vec3> spot = floor ? navigation.NearestPoint(floor->point, 0.3f) : std::nullopt;
            if (!spot) continue;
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

void Pilot::Approach(const SceneObject& object) {
    if (!object.Find<ISelectable>()) return WalkTo(object.GetTransform().Position());
    const Vec3 eyes = game.Eyes().Position();
    const std::optional<Vec3> seen = VisiblePoint(object, eyes);
    if (seen && Distance(eyes, *seen) <= kComfortableReach) return;

    const std::optional<Vec3> standpoint = FindStandpoint(object);
    if (!standpoint) throw Failure(fmt::format("{} cannot be reached from {}", object.Path(), Text(game.Feet())));
    WalkTo(*standpoint);
}

void Pilot::Select(const SceneObject& object) {
    const Ref<const SceneObject> target = object;
    // Somebody may walk in between, or push him away.
    for (int attempt = 0; attempt < kSelectAttempts; ++attempt) {
        Approach(*target);
        LookAt(*target);
        if (game.WaitFor([&] { return HasSelected(*target); }, 2)) return;
    }
    throw Failure(fmt::format("the crosshair does not select {} from {}", target->Path(), Text(game.Feet())));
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
    std::vector<Ref<Collider>> crawlSpaces = game.GetWorld().GetScene().FindAll<Collider>();
    std::erase_if(crawlSpaces, [](const Ref<Collider>& collider) { return !collider->HasTag("Crouch"); });

    const double deadline = game.Now() + timeLimit;
    double nextCheck = game.Now() + kProgressSeconds;
    Vec3 lastChecked = game.Feet();
    int dodges = 0;
    while (!arrived || !arrived()) {
        const Vec3 feet = game.Feet();
        if (!game.Player().Alive()) throw Failure(fmt::format("the player died at {}", Text(feet)));
        if (game.Now() > deadline || dodges > kMaxDodges) {
            throw Failure(fmt::format("the walk to {} is stuck at {}", Text(goal), Text(feet)));
        }
        if (!game.HasControl()) {
            Halt();
            nextCheck = game.Now() + kProgressSeconds;
            continue;
        }
        if (!game.GetWorld().Get<Navigation>().FindPath(feet, goal, path)) {
            throw Failure(fmt::format("there is no way from {} to {}", Text(feet), Text(goal)));
        }
        if (path.Length() < kArrivalDistance) {
            if (path.status == NavPathStatus::Complete) break;
            throw Failure(fmt::format("the way to {} ends at {}", Text(goal), Text(feet)));
        }
        if (!path.linkStarts.empty() && Distance(path.corners[path.linkStarts[0]], feet) < kLadderDistance) {
            Climb({path.corners[path.linkStarts[0]], path.corners[path.linkStarts[0] + 1]});
            continue;
        }

        const auto isAhead = [&](Vec3 corner) { return Length(Flattened(corner - feet)) > kCornerDistance; };
        const Vec3 corner = *std::find_if(path.corners.begin() + 1, path.corners.end() - 1, isAhead);
        MindTheCeiling(crawlSpaces);
        OpenDoorAhead(corner);
        StepTowards(corner);
        if (game.Now() < nextCheck) continue;
        if (Distance(game.Feet(), std::exchange(lastChecked, game.Feet())) < kLeastProgress) {
            ++dodges;
            GetUnstuck();
        }
        nextCheck = game.Now() + kProgressSeconds;
    }
    Halt();
}

void Pilot::StepTowards(Vec3 point) {
    const Transform& body = game.Player().PlayerMovement()->CharacterController()->GetTransform();
    const float yaw = TurnBetween(body.Forward(), Flattened(point - game.Feet())).x;
    const float pitchToLevel = -Wrap180(game.Eyes().Euler().x);
    controls.Turn({yaw, pitchToLevel * 0.1f});
    controls.Move({0, std::abs(yaw) < kWalkingAngle ? 1 : 0});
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
    LookAt(hit->point);
    if (!door || door->IsOpen() || !HasSelected(object)) return;
    controls.Perform(Action::Use);
    game.Wait(kDoorSeconds);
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
    const bool up = ladder.end.y > ladder.start.y;
    const auto level = [&] { return up ? game.Feet().y > ladder.end.y : game.Feet().y < ladder.end.y + 0.2f; };
    const auto wayTo = [&](Vec3 point) { return Flattened(point - game.Feet()); };
    const auto there = [&] { return Length(wayTo(ladder.end)) < kLadderDistance; };
    const double deadline = game.Now() + 15;

    // A hatch is little wider than the player, so he lines up with it first.
    while (Length(wayTo(ladder.start)) > kCornerDistance && game.Now() < deadline) StepTowards(ladder.start);
    Halt();
    const Vec3 heading = Normalized(wayTo(ladder.end));
    LookAt(game.Eyes().Position() + Facing(heading) * FromEuler({up ? -kLadderPitch : kLadderPitch, 0, 0}) * kForward);
    while (!level() && game.Now() < deadline) {
        controls.Move({0, 1});
        game.Frame();
    }
    while (!there() && game.Now() < deadline) StepTowards(ladder.end);
    if (!there()) throw Failure(fmt::format("the climb to {} is stuck at {}", Text(ladder.end), Text(game.Feet())));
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
