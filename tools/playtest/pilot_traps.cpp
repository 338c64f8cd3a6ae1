#include <charconv>

#include "engine/navigation/navigation.h"
#include "engine/ui/element_probe.h"
#include "engine/ui/label.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/input/interfaces/input_manager.h"
#include "pilot.h"

namespace vorn::playtest {
namespace {

/// A chaser farther behind him than this may lose him before it comes to the trap, and is better outrun.
constexpr float kTrapReach = 8;
/// How near the middle of a trap a chaser's way must pass for its feet to spring it: the trap's half width, and a
/// little of the chaser's own.
constexpr float kTrapTread = 0.35f;
/// How near his own way the trap must lie, or it is beside the way that the chaser follows.
constexpr float kOnHisWay = 0.25f;
/// The chaser runs to where he was a moment before, which is beyond the trap by the time it gets there: it must come
/// over the trap on its way to each of these spots of his way on, or it cuts a corner past it.
constexpr std::array kChaserAims{1.5f, 3.f};
/// One that a trap does not hold and that comes to the trap no later than so much after the chaser that it is for may
/// be over it first: they run at about the same pace, and a step of either's way is in doubt.
constexpr float kSpringsFirst = 1;
/// He lays the next one only so long after the last, or he lays them all in a row.
constexpr double kBetweenTraps = 2;
constexpr double kTrapCheckSeconds = 0.1;
/// After a trap that was not laid, as where there is no room for one.
constexpr double kTrapRetrySeconds = 1;
constexpr double kRestockSeconds = 1;
constexpr double kVideoSeconds = 12;
constexpr double kNoVideoSeconds = 60;

/// How near the way comes to the spot, on the spot's storey.
float Nearest(std::span<const Vec3> way, Vec3 spot) {
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t corner = 1; corner < way.size(); ++corner) {
        const Vec3 from = way[corner - 1];
        const Vec3 to = way[corner];
        const Vec3 leg = Flattened(to - from);
        const float length = Length(leg);
        const float along =
            length > 0 ? std::clamp(glm::dot(Flattened(spot - from), leg) / (length * length), 0.f, 1.f) : 0.f;
        const Vec3 point = Lerp(from, to, along);
        if (std::abs(point.y - spot.y) > kStoreyHeight / 2) continue;
        least = std::min(least, Length(Flattened(spot - point)));
    }
    return least;
}

/// How far along the way the point nearest the spot is.
float Along(std::span<const Vec3> way, Vec3 spot) {
    float best = std::numeric_limits<float>::infinity();
    float bestAlong = 0;
    float walked = 0;
    for (std::size_t corner = 1; corner < way.size(); ++corner) {
        const Vec3 from = way[corner - 1];
        const Vec3 to = way[corner];
        const float length = Distance(from, to);
        const float part =
            length > 0 ? std::clamp(glm::dot(spot - from, to - from) / (length * length), 0.f, 1.f) : 0.f;
        const float off = Distance(Lerp(from, to, part), spot);
        if (off < best) {
            best = off;
            bestAlong = walked + part * length;
        }
        walked += length;
    }
    return bestAlong;
}

/// A chaser that a trap holds, on his storey and close enough behind him to come to a trap before it loses him.
bool Follows(const Sighting& enemy, Vec3 feet) {
    return enemy.trappable && enemy.state == State::FollowPlayer && std::abs(enemy.feet.y - feet.y) < 1 &&
           Distance(enemy.feet, feet) < kTrapReach;
}

}  // namespace

const Sighting* TrapFor(Navigation& navigation, std::span<const Vec3> way, Vec3 spot,
                        std::span<const Sighting> hunters) {
    if (way.size() < 2) return nullptr;
    // He may be running sideways while he turns, and then the trap lands beside his way.
    if (Nearest(way, spot) > kOnHisWay) return nullptr;
    const Course course{{way.begin(), way.end()}, 1};
    const float along = Along(way, spot);
    // Where his way ends at a refuge, he runs on another way that the chaser may cut across to.
    if (along + kChaserAims.back() > course.Length()) return nullptr;
    NavPath scratch;
    const auto overIt = [&](const Sighting& enemy) {
        return std::ranges::all_of(kChaserAims, [&](float aim) {
            return navigation.FindPath(enemy.feet, course.At(along + aim), scratch) &&
                   scratch.status == NavPathStatus::Complete && Nearest(scratch.corners, spot) <= kTrapTread;
        });
    };
    const auto wayTo = [&](const Sighting& enemy) {
        return navigation.FindPath(enemy.feet, spot, scratch) && scratch.status == NavPathStatus::Complete
                   ? scratch.Length()
                   : std::numeric_limits<float>::infinity();
    };
    const auto caught = std::ranges::find_if(
        hunters, [&](const Sighting& enemy) { return Follows(enemy, way.front()) && overIt(enemy); });
    if (caught == hunters.end()) return nullptr;
    // One that a trap does not hold springs it all the same, and it is spent: where such a one would come over it
    // before the chaser that it is for, as the Drowned Keeper does running at his heels ahead of Vorn, it is wasted.
    const float caughtWay = wayTo(*caught);
    for (const Sighting& enemy : hunters) {
        if (enemy.trappable || std::abs(enemy.feet.y - spot.y) > kStoreyHeight / 2) continue;
        if (wayTo(enemy) <= caughtWay + kSpringsFirst && overIt(enemy)) return nullptr;
    }
    return &*caught;
}

int Pilot::TrapsLeft() {
    const Ref<IGameInputView> button =
        game.Service<IGameInputControllerManager>().GameInputController()->TrapInputView();
    if (!button) return 0;
    // The badge with the count is shown only while there are traps left; the button then offers a video.
    const auto& children = button->Transform()->GetObject().Children();
    if (children.empty() || children.front()->Children().size() < 2) return 0;
    const Ref<SceneObject> badge = children.front()->Children()[1];
    if (!badge->IsActive()) return 0;
    const Ref<Label> count = badge->FindInChildren<Label>();
    if (!count) return 0;
    int left = 0;
    const std::string& text = count->Text();
    std::from_chars(text.data(), text.data() + text.size(), left);
    return left;
}

bool Pilot::LayTrap(std::span<const Sighting> hunters) {
    if (game.Now() < nextTrapCheck) return false;
    nextTrapCheck = game.Now() + kTrapCheckSeconds;
    const Vec3 feet = game.Feet();
    const bool close = std::ranges::any_of(hunters, [&](const Sighting& enemy) { return Follows(enemy, feet); });
    if (!close || crawling || !game.Player().IsStanding() || path.corners.size() < 2) return false;
    const Ref<SceneObject> point = game.FindObject("TrapPoint");
    if (!point || TrapsLeft() == 0 || !controls.Offers(Action::Trap)) return false;
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 ahead = point->GetTransform().Position();
    const std::optional<Vec3> spot = navigation.NearestPoint({ahead.x, feet.y, ahead.z}, 0.5f);
    if (!spot || Length(Flattened(*spot - ahead)) > 0.15f) return false;
    const Sighting* caught = TrapFor(navigation, path.corners, *spot, hunters);
    if (!caught) return false;

    const int before = TrapsLeft();
    controls.Perform(Action::Trap);
    if (TrapsLeft() >= before) {
        fmt::print("[{:7.1f}] finds no room for a trap at {}\n", game.Now(), Text(*spot));
        nextTrapCheck = game.Now() + kTrapRetrySeconds;
        return false;
    }
    Ref<SceneObject> laid;
    float nearest = 1;
    for (const Ref<ITrap>& trap : game.GetWorld().GetScene().FindAll<ITrap>()) {
        SceneObject& object = trap.As<Component>()->GetObject();
        const float off = Distance(object.GetTransform().Position(), *spot);
        if (off < nearest) {
            nearest = off;
            laid = object;
        }
    }
    nextTrapCheck = game.Now() + kBetweenTraps;
    fmt::print("[{:7.1f}] lays a trap at {} for {} {:.1f} m behind him\n", game.Now(), Text(*spot), caught->name,
               Distance(caught->feet, feet));
    if (laid) laidTraps.push_back({.trap = laid, .chaser = caught->name, .laid = game.Now()});
    return true;
}

void Pilot::WatchTraps() {
    std::erase_if(laidTraps, [&](const LaidTrap& laid) {
        if (!laid.trap) return true;
        const Ref<SceneObject> armed = laid.trap->FindChild("Armed");
        if (!armed || armed->IsActive()) return false;
        // Whoever lies nearest it now stepped on it.
        std::string who = "nobody";
        float nearest = 2;
        for (const Ref<IAI>& ai : game.GetWorld().GetScene().FindAll<IAI>()) {
            const float off = Distance(ai->Position(), laid.trap->GetTransform().Position());
            if (off < nearest) {
                nearest = off;
                who = ai.As<Component>()->GetObject().Name();
            }
        }
        fmt::print("[{:7.1f}] {} steps on the trap laid for {} {:.1f} s before\n", game.Now(), who, laid.chaser,
                   game.Now() - laid.laid);
        return true;
    });
}

void Pilot::Restock(std::span<const Sighting> hunters) {
    if (game.Now() < nextRestock) return;
    nextRestock = game.Now() + kRestockSeconds;
    if (!FreeToWalk() || TrapsLeft() > 0 || !controls.Offers(Action::Trap)) return;
    // The video stops the game, so whoever is on to him now is on to him after it, as near as before: it does not
    // help him away. But with one that a trap holds close behind him, he has traps to lay for it the moment that the
    // game goes on, and nothing has moved meanwhile.
    const Vec3 feet = game.Feet();
    const bool toLay = std::ranges::any_of(hunters, [&](const Sighting& enemy) { return Follows(enemy, feet); });
    for (const Sighting& enemy : lookout.Watchers()) {
        const bool onToHim = enemy.state == State::FollowPlayer || enemy.state == State::LookForPlayer ||
                             enemy.state == State::AggressiveGoToCheckLocation;
        if (!toLay && (enemy.seesPlayer || onToHim)) return;
    }
    Halt();
    const auto showing = [&] {
        const Ref<SceneObject> screen = FindElement(game.GetWorld(), "RewardedVideo");
        return screen && ElementProbe::Of(*screen).visible;
    };
    controls.Perform(Action::Trap);
    const bool shown = game.WaitFor(showing, 2);
    const bool over = shown && game.WaitFor([&] { return !showing(); }, kVideoSeconds);
    const int left = TrapsLeft();
    fmt::print("[{:7.1f}] takes a video for traps, and has {}\n", game.Now(), left);
    if (!over || left == 0) nextRestock = game.Now() + kNoVideoSeconds;
}

}  // namespace vorn::playtest
