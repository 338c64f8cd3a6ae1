#include "engine/navigation/navigation.h"
#include "pilot.h"

namespace vorn::playtest {
namespace {

/// How far ahead in time he looks: on his way, standing at a task, and in a shelter after he gets there.
constexpr float kHorizon = 3;
constexpr float kStandingHorizon = 1;
constexpr float kShelterStay = 5;
/// An enemy whose way ends so near him, as when it comes to look where a noise was, will be upon him before a task is
/// done.
constexpr float kComingNear = 8;
constexpr double kLookSeconds = 0.2;
constexpr double kReplanSeconds = 0.5;
/// He waits so long for a way to clear, and then takes his chance for a while: a patrol moves on in the end, and
/// the day is long.
constexpr double kLongestWait = 60;
constexpr double kDaringSeconds = 6;
constexpr float kArrival = 0.3f;

}  // namespace

Course Pilot::CourseTo(std::optional<Vec3> goal) {
    const Vec3 feet = game.Feet();
    if (!goal || !game.GetWorld().Get<Navigation>().FindPath(feet, *goal, scratch) || scratch.corners.empty()) {
        return {{feet}, 0};
    }
    return {scratch.corners, kPlayerSpeed};
}

bool Pilot::Forestall(std::optional<Vec3> goal) {
    if (!Sneaking() || game.Now() < nextForesight || game.Now() < daringUntil) return false;
    nextForesight = game.Now() + kLookSeconds;
    if (!FreeToWalk()) return false;
    std::vector<Gaze> enemies = foresight.Gazes();
    // Standing at a task, he minds only what is upon him, or coming for the spot: an errand done quickly is often done
    // before anybody comes.
    const bool coming = std::ranges::any_of(enemies, [&](const Gaze& enemy) {
        return enemy.way.size() > 1 && Distance(enemy.way.back(), game.Feet()) < kComingNear;
    });
    const Gaze* spotter = foresight.Spotter(enemies, CourseTo(goal), goal || coming ? kHorizon : kStandingHorizon);
    if (!spotter) return false;
    const Vec3 spot = game.Feet();
    fmt::print("[{:7.1f}] keeps out of the way of {} at {:.1f} m\n", game.Now(), spotter->enemy.name,
               Distance(spotter->enemy.feet, spot));

    const ScopeExit letGo{[this] { controls.LetGo(); }};
    const std::vector<Ref<Collider>> crawlSpaces = CrawlSpaces();
    const double giveUp = game.Now() + kLongestWait;
    double nextLook = game.Now();
    double nextPlan = game.Now();
    std::optional<Vec3> shelter;
    // Without an errand, he waits until the spot that he left is safe again.
    const std::optional<Vec3> aim = goal ? goal : std::optional{spot};
    while (game.Player().Alive()) {
        // Knocked down, hidden or paused, he can keep out of nobody's way: the walk or the wait sees to it.
        if (!game.HasControl()) break;
        // A chase is the lookout's.
        if (Evade()) shelter.reset();
        if (game.Now() >= giveUp) {
            fmt::print("[{:7.1f}] takes his chance\n", game.Now());
            daringUntil = game.Now() + kDaringSeconds;
            break;
        }
        if (game.Now() >= nextLook) {
            nextLook = game.Now() + kLookSeconds;
            enemies = foresight.Gazes();
            if (!foresight.Spotter(enemies, CourseTo(aim), kHorizon)) break;
            const bool exposed =
                !shelter || foresight.Exposure(enemies, CourseTo(shelter),
                                               Distance(game.Feet(), *shelter) / kPlayerSpeed + kShelterStay) > 0;
            if (exposed && game.Now() >= nextPlan) {
                nextPlan = game.Now() + kReplanSeconds;
                const std::optional<Vec3> found = FindShelter(enemies);
                if (found) shelter = found;
            }
        }
        if (!shelter || Distance(*shelter, game.Feet()) < kArrival) {
            Halt();
            continue;
        }
        try {
            if (!StepAlong(*shelter, crawlSpaces)) Halt();
        } catch (const Failure&) {
            shelter.reset();
            Halt();
        }
    }
    Halt();
    nextForesight = 0;
    return true;
}

std::optional<Vec3> Pilot::FindShelter(std::span<const Gaze> enemies) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 feet = game.Feet();
    std::optional<Vec3> best;
    float bestCost = std::numeric_limits<float>::infinity();
    const auto consider = [&](Vec3 spot, float longest) {
        if (!navigation.FindPath(feet, spot, scratch) || scratch.status != NavPathStatus::Complete) return;
        const Course course{scratch.corners, kPlayerSpeed};
        const float length = course.Length();
        if (length > longest) return;
        float remoteness = 15;
        for (const Gaze& enemy : enemies) remoteness = std::min(remoteness, Distance(enemy.enemy.feet, spot));
        const float cost = foresight.Exposure(enemies, course, length / kPlayerSpeed + kShelterStay) * 10 +
                           foresight.OnTheirWay(enemies, spot) * 5 + length * 0.3f - remoteness * 0.3f;
        if (cost < bestCost) {
            bestCost = cost;
            best = spot;
        }
    };
    consider(feet, 0.5f);
    ForSpotsAround({3.f, 6.f, 10.f}, consider);
    return best;
}

}  // namespace vorn::playtest
