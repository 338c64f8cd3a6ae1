#include "engine/navigation/navigation.h"
#include "pilot.h"

namespace vorn::playtest {
namespace {

/// How far ahead in time he looks: on his way, standing at a task, and in a shelter after he gets there.
constexpr float kHorizon = 3;
constexpr float kStandingHorizon = 1;
constexpr float kShelterStay = 5;
/// A stretch in the open is looked along to its end, up to so many seconds of it.
constexpr float kLongestStretch = 8;
/// An enemy whose way ends so near him, as when it comes to look where a noise was, will be upon him before a task is
/// done.
constexpr float kComingNear = 8;
constexpr double kLookSeconds = 0.2;
constexpr double kReplanSeconds = 0.5;
constexpr int kClearLooks = 2;
/// He waits so long for a way to clear, and then takes his chance for a while: a patrol moves on in the end, and
/// the day is long.
constexpr double kLongestWait = 60;
constexpr double kDaringSeconds = 6;
constexpr float kArrival = 0.3f;
/// While the way stays watched, he looks so often for another that is not, and follows one for so long at most.
constexpr double kDetourSeconds = 2;
constexpr float kLongestDetour = 12;
/// A way round keeps so far from everybody, asleep or not: a sleeper may wake, and a walker may turn.
constexpr float kDetourClearance = 6;
/// Of the best few shelters, he weighs how much of a lead he would keep by running on from there if an enemy awake
/// within so many metres came on to him: a room with one door hides him well until somebody comes in.
constexpr std::size_t kSheltersWeighedOnward = 4;
constexpr float kComersRadius = 20;
constexpr float kShelterLeadWanted = 6;
constexpr float kCornerCost = 1.5f;
/// What a step of a stay in an enemy's sight costs a shelter. An enemy that lies down for a while, as in a trap, gets
/// up where it lies and has him if he is beside it or in its sight: it counts as one that stands there and looks
/// about for the whole stay.
constexpr float kExposureCost = 10;

}  // namespace

Course Pilot::CourseTo(std::optional<Vec3> goal) {
    const Vec3 feet = game.Feet();
    if (!goal || !game.GetWorld().Get<Navigation>().FindPath(feet, *goal, scratch) || scratch.corners.empty()) {
        return {{feet}, 0};
    }
    return {scratch.corners, kPlayerSpeed};
}

bool Pilot::Forestall(std::optional<Vec3> goal, const std::function<bool()>& done) {
    if (!Sneaking() || game.Now() < nextForesight || game.Now() < daringUntil) return false;
    nextForesight = game.Now() + kLookSeconds;
    if (!FreeToWalk()) return false;
    std::vector<Gaze> enemies = foresight.Gazes();
    // Standing at a task, he minds only what is upon him, or coming for the spot: an errand done quickly is often done
    // before anybody comes.
    const bool coming = std::ranges::any_of(enemies, [&](const Gaze& enemy) {
        return enemy.way.size() > 1 && Distance(enemy.way.back(), game.Feet()) < kComingNear;
    });
    // On his way he looks along the whole stretch that he would be in the open.
    const Course course = CourseTo(goal);
    // Standing, he looks far enough ahead to see out of the way whoever comes to stand within sight of him and look
    // about: once it is there, it is too late to go.
    const float horizon = goal ? foresight.UntilCover(enemies, course, kHorizon, kLongestStretch)
                               : std::max(coming ? kHorizon : kStandingHorizon,
                                          foresight.UntilLookedFor(enemies, game.Feet(), kLongestStretch));
    // Standing, he also minds those that lie in a trap or after a blow: one gets up where it lies, and looks about for
    // whoever laid it low, so that a wait beside it or in its sight ends with him caught, however quiet the time
    // down was. On his way, he passes them while they are down.
    const std::vector<Gaze> risers = goal ? std::vector<Gaze>{} : foresight.Risers();
    const Gaze* spotter = foresight.Spotter(enemies, course, horizon);
    if (!spotter) spotter = foresight.Spotter(risers, course, kStandingHorizon);
    if (!spotter) return false;
    const Vec3 spot = game.Feet();
    fmt::print("[{:7.1f}] keeps out of the way of {} at {:.1f} m\n", game.Now(), spotter->enemy.name,
               Distance(spotter->enemy.feet, spot));

    const ScopeExit letGo{[this] { controls.LetGo(); }};
    const std::vector<Ref<Collider>> crawlSpaces = CrawlSpaces();
    // A way round that comes to nothing and the next stop on the same way count together.
    if (waitedFor != goal) waited = 0;
    waitedFor = goal;
    const double since = game.Now();
    double evading = 0;
    bool dared = false;
    double giveUp = game.Now() + kLongestWait - waited;
    double nextLook = game.Now();
    double nextPlan = game.Now();
    double nextDetour = game.Now() + kDetourSeconds;
    std::optional<Vec3> shelter;
    bool detouring = false;
    int clearLooks = 0;
    // Without an errand, he waits until the spot that he left is safe again.
    const std::optional<Vec3> aim = goal ? goal : std::optional{spot};
    while (game.Player().Alive()) {
        // Knocked down, hidden or paused, he can keep out of nobody's way: the walk or the wait sees to it.
        if (!game.HasControl()) break;
        // What he walks or waits for may come about while he keeps out of the way, as an enemy that wakes: the walk
        // or the wait then ends, and the errand goes on from there.
        if (done && done()) break;
        // A chase is the lookout's, and does not count as waiting.
        const double before = game.Now();
        if (Evade()) {
            shelter.reset();
            detouring = false;
            giveUp += game.Now() - before;
            evading += game.Now() - before;
            // Caught in the chase, he has nobody left to keep out of the way of.
            if (!game.Player().Alive()) break;
        }
        if (game.Now() >= giveUp) {
            fmt::print("[{:7.1f}] takes his chance\n", game.Now());
            daringUntil = game.Now() + kDaringSeconds;
            dared = true;
            break;
        }
        if (game.Now() >= nextLook) {
            nextLook = game.Now() + kLookSeconds;
            enemies = foresight.Gazes();
            // He goes on only once the whole stretch ahead is clear, so that the way is not watched again as soon as
            // he is on it; and once it has stayed clear for a moment, since a look that only just clears it may not
            // on his next step.
            const Course ahead = CourseTo(aim);
            const bool clear =
                !foresight.Spotter(enemies, ahead, foresight.UntilCover(enemies, ahead, kHorizon, kLongestStretch)) &&
                (goal || !foresight.Spotter(foresight.Risers(), Course{{*aim}, 0}, kStandingHorizon));
            clearLooks = clear ? clearLooks + 1 : 0;
            if (clearLooks >= kClearLooks) break;
            // On his way round he minds only the way to the spot that it goes by.
            const bool exposed = !shelter || foresight.Exposure(enemies, CourseTo(shelter),
                                                                Distance(game.Feet(), *shelter) / kPlayerSpeed +
                                                                    (detouring ? 0 : kShelterStay)) > 0;
            if (exposed && game.Now() >= nextPlan) {
                nextPlan = game.Now() + kReplanSeconds;
                const std::optional<Vec3> found = FindShelter(enemies);
                if (found) shelter = found;
                detouring = false;
            }
            if (goal && !detouring && game.Now() >= nextDetour) {
                nextDetour = game.Now() + kDetourSeconds;
                if (const std::optional<Vec3> way = FindDetour(enemies, *goal)) {
                    fmt::print("[{:7.1f}] goes round by {:.1f}, {:.1f}, {:.1f}\n", game.Now(), way->x, way->y, way->z);
                    shelter = way;
                    detouring = true;
                }
            }
        }
        if (!shelter || Distance(*shelter, game.Feet()) < kArrival) {
            // Where the way round fails him after all, he shelters again.
            if (detouring) shelter.reset();
            detouring = false;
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
    waited = dared ? 0 : waited + game.Now() - since - evading;
    return true;
}

std::optional<Vec3> Pilot::FindShelter(std::span<const Gaze> enemies) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 feet = game.Feet();
    struct Candidate {
        Vec3 spot;
        float cost;
        float length;
    };
    std::vector<Candidate> candidates;
    const std::vector<Gaze> risers = foresight.Risers();
    const auto consider = [&](Vec3 spot, float longest) {
        if (!navigation.FindPath(feet, spot, scratch) || scratch.status != NavPathStatus::Complete) return;
        const Course course{scratch.corners, kPlayerSpeed};
        const float length = course.Length();
        if (length > longest) return;
        float remoteness = 15;
        for (const Gaze& enemy : enemies) remoteness = std::min(remoteness, Distance(enemy.enemy.feet, spot));
        const float cost = (foresight.Exposure(enemies, course, length / kPlayerSpeed + kShelterStay) +
                            foresight.Exposure(risers, Course{{spot}, 0}, kShelterStay)) *
                               kExposureCost +
                           foresight.OnTheirWay(enemies, spot) * 5 + length * 0.3f - remoteness * 0.3f;
        candidates.push_back({spot, cost, length});
    };
    consider(feet, 0.5f);
    ForSpotsAround({3.f, 6.f, 10.f}, consider);
    if (candidates.empty()) return std::nullopt;

    const std::size_t weighed = std::min(candidates.size(), kSheltersWeighedOnward);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(weighed), candidates.end(),
                      [](const Candidate& one, const Candidate& other) { return one.cost < other.cost; });
    candidates.resize(weighed);
    for (Candidate& candidate : candidates) {
        // Each is weighed against the enemies as they will be once he has been there a while: one asleep stays where
        // it is and comes on to nobody.
        const float after = candidate.length / kPlayerSpeed + kShelterStay;
        std::vector<Sighting> comers;
        for (const Gaze& enemy : enemies) {
            if (!enemy.looking && enemy.way.size() < 2) continue;
            Sighting coming = enemy.enemy;
            coming.feet = Foresight::Ahead(enemy, after).first;
            coming.eyes = coming.feet + (enemy.enemy.eyes - enemy.enemy.feet);
            if (Distance(coming.feet, candidate.spot) < kComersRadius) comers.push_back(coming);
        }
        if (comers.empty()) continue;
        const float lead = OnwardLead(candidate.spot, 0, comers).first;
        candidate.cost +=
            (kShelterLeadWanted - std::clamp(lead, -kShelterLeadWanted, kShelterLeadWanted)) * kCornerCost;
    }
    return std::ranges::min_element(candidates, {}, &Candidate::cost)->spot;
}

std::optional<Vec3> Pilot::FindDetour(std::span<const Gaze> enemies, Vec3 goal) {
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 feet = game.Feet();
    const float direct = CourseTo(goal).Length();
    // The shortest ways round are looked through first, since each costs a look along all of it.
    struct Way {
        float length;
        Vec3 by;
        Course course;
    };
    std::vector<Way> ways;
    ForSpotsAround({5.f, 10.f}, [&](Vec3 spot, float longest) {
        if (!navigation.FindPath(feet, spot, scratch) || scratch.status != NavPathStatus::Complete) return;
        Course course{scratch.corners, kPlayerSpeed};
        if (course.Length() > longest || Distance(spot, feet) < 1) return;
        if (!navigation.FindPath(spot, goal, scratch) || scratch.status != NavPathStatus::Complete) return;
        course.way.insert(course.way.end(), scratch.corners.begin() + 1, scratch.corners.end());
        const float length = course.Length();
        if (length < direct + 1 || length > 2 * direct + 20) return;
        ways.push_back({length, spot, std::move(course)});
    });
    std::ranges::sort(ways, {}, &Way::length);
    for (const Way& way : ways) {
        const float horizon = std::min(way.length / kPlayerSpeed, kLongestDetour);
        if (foresight.Nearest(enemies, way.course, horizon) > kDetourClearance &&
            foresight.Exposure(enemies, way.course, horizon) == 0) {
            return way.by;
        }
    }
    return std::nullopt;
}

}  // namespace vorn::playtest
