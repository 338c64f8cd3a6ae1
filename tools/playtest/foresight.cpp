#include "foresight.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/scene/type_registry.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"

namespace vorn::playtest {
namespace {

/// What he allows for the turn of a head and the sway of a walk.
constexpr float kRangeMargin = 1;
constexpr float kAngleMargin = 10;
/// How far aside of where an enemy stands it may look from after a step or a lean.
constexpr float kSway = 0.4f;
/// The game notices him this near from any side.
constexpr float kCloseRange = 1.5f;
/// Moving slower than this, an enemy stands.
constexpr float kStill = 0.2f;
/// How far along its way he follows an enemy.
constexpr float kWayAhead = 12;
/// An enemy on another floor does not run into him.
constexpr float kStoreyApart = 2;
/// Come to the end of its way, an enemy turns to look about it so soon after.
constexpr float kTurnSeconds = 0.5f;
/// An enemy that has stood for less than this on its round, or where it came to see, is about to turn and go on: a
/// round stops for at most 10 s at a point, and a look at a spot lasts 2 s before it turns to go. One that has stood
/// longer is settled.
constexpr float kRoundStopSeconds = 10;
constexpr float kCheckSeconds = 3;
/// Rests in which an enemy keeps its eyes open, for when its eyes cannot say.
constexpr std::array kWatchfulRests{std::string_view{"NPCRestBehaviour"},
                                    std::string_view{"EnemyRestDoingStuffBehabiour"}};

LayerMask SightLayers(World& world) {
    LayerMask layers;
    // As the enemies' own sight, but for the player's body, which is elsewhere now.
    for (const std::string_view name : {"Default", "Doors"}) {
        layers = layers | LayerMask::Of(world.GetProject().FindLayer(name).value());
    }
    return layers;
}

/// Picks the numbers of the sight out of its description, as the content gave them.
class SightReader final : public Describer {
public:
    void Field(std::string_view name, void* value, ReadFunction, bool) override {
        if (name == "maxDistance") range = static_cast<const float*>(value);
        if (name == "maxAngle") angle = static_cast<const float*>(value);
    }

    const float* range = nullptr;
    const float* angle = nullptr;
};

template <class Interface>
std::string_view TypeNameOf(const Ref<Interface>& object) {
    const Ref<Component> component = object.template As<Component>();
    return component ? component->GetTypeInfo().name : std::string_view{};
}

/// When it comes to the end of its way; never for one that stands.
float ArrivalAfter(const Gaze& enemy) {
    if (enemy.way.size() < 2 || enemy.pace <= 0) return std::numeric_limits<float>::infinity();
    return Course{enemy.way, enemy.pace}.Length() / enemy.pace;
}

/// How long an enemy that has stopped may stand and look about before it goes on.
float StopsFor(State state) {
    if (state == State::Rest || state == State::InDrugs) return 0;
    return state == State::Patrol ? kRoundStopSeconds : kCheckSeconds;
}

/// The nearer future is looked at more closely.
float StepAfter(float seconds) { return seconds < 2 ? Foresight::kStepSeconds : 2 * Foresight::kStepSeconds; }

}  // namespace

float Course::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
    return length;
}

Vec3 Course::At(float seconds) const {
    float left = pace * seconds;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float leg = Distance(way[i - 1], way[i]);
        if (left <= leg) return leg > 0 ? Lerp(way[i - 1], way[i], left / leg) : way[i];
        left -= leg;
    }
    return way.back();
}

std::optional<bool> Foresight::EyesOpen(const std::string& name, const Ref<IEnemySeeTarget>& sight) {
    EyesWatch& watched = eyes[name];
    // A new day brings new enemies.
    if (watched.Sight() != sight) watched.Watch(sight, [this] { return game.Now(); });
    return watched.Open();
}

std::vector<Gaze> Foresight::Gazes() {
    std::vector<Gaze> gazes;
    // Crouched, he is looked for lower down.
    const Ref<ITarget> target = game.Player().TargetBehaviour();
    const Ref<Transform> sightPoint = target ? target->CheckPosition() : nullptr;
    sightHeight = sightPoint ? sightPoint->Position().y - game.Feet().y : kStandingSightHeight;
    const std::vector<Ref<IAI>> ais = game.GetWorld().GetScene().FindAll<IAI>();
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    for (Sighting& enemy : lookout.Watchers()) {
        const auto found = std::ranges::find_if(ais, [&](const Ref<IAI>& ai) { return ai->Position() == enemy.feet; });
        if (found == ais.end()) continue;
        const SceneObject& object = found->As<Component>()->GetObject();
        Gaze gaze{.enemy = enemy};

        const Ref<IEnemySeeTarget> sight = object.Find<IEnemySeeTarget>();
        if (sight) ReadSight(sight, gaze);
        const Ref<NavAgent> agent = object.Find<NavAgent>();
        const bool moving = agent && Length(agent->Velocity()) > kStill;
        // Whether an enemy looks is best told by its eyes: one that stands at its bed may not have shut them yet, and
        // one that gets up may have opened them already.
        // Without a target on him, no sight reports, whether its eyes are open or not.
        const std::optional<bool> open = sight && target ? EyesOpen(enemy.name, sight) : std::nullopt;
        if (open) {
            gaze.looking = *open;
        } else if (enemy.state == State::Rest && !moving) {
            // Who rests on his way to his bed still looks about him.
            gaze.looking =
                std::ranges::find(kWatchfulRests, TypeNameOf((*found)->EnemyBehaviour())) != kWatchfulRests.end();
        }

        if (moving) lastWalked[enemy.name] = game.Now();
        const auto walked = lastWalked.find(enemy.name);
        if (walked != lastWalked.end()) gaze.stood = static_cast<float>(game.Now() - walked->second);

        gaze.way = {enemy.feet};
        if (moving && agent->HasPath()) {
            gaze.pace = std::max(enemy.speed, Length(agent->Velocity()));
            if (navigation.FindPath(enemy.feet, agent->Destination(), scratch) && scratch.corners.size() > 1) {
                gaze.way = scratch.corners;
            } else {
                gaze.way.push_back(enemy.feet + agent->Velocity() * 2.f);
            }
        }
        gazes.push_back(std::move(gaze));
    }
    return gazes;
}

void Foresight::ReadSight(const Ref<IEnemySeeTarget>& sight, Gaze& gaze) {
    if (const Ref<Transform> eyes = sight->OriginPoint()) gaze.facing = eyes->Forward();
    SightReader reader;
    const Ref<Component> component = sight.As<Component>();
    component->GetTypeInfo().describe(*component, reader);
    if (reader.range) gaze.range = *reader.range;
    if (reader.angle) gaze.fieldAngle = *reader.angle;
    // The enemy's own flag is raised only while it answers the sight; its eyes say whether they have him.
    gaze.enemy.seesPlayer = sight->SeeTarget();
}

std::vector<Gaze> Foresight::Risers() {
    std::vector<Gaze> risers;
    const std::vector<Ref<IAI>> ais = game.GetWorld().GetScene().FindAll<IAI>();
    for (Sighting& enemy : lookout.Risers()) {
        const auto found = std::ranges::find_if(ais, [&](const Ref<IAI>& ai) { return ai->Position() == enemy.feet; });
        if (found == ais.end()) continue;
        Gaze gaze{.enemy = enemy};
        if (const Ref<IEnemySeeTarget> sight = found->As<Component>()->GetObject().Find<IEnemySeeTarget>()) {
            ReadSight(sight, gaze);
        }
        // Down, it sees nothing; once up, it looks about for whoever laid it low.
        gaze.enemy.seesPlayer = false;
        gaze.enemy.state = State::LookForPlayer;
        gaze.way = {enemy.feet};
        risers.push_back(std::move(gaze));
    }
    return risers;
}

std::pair<Vec3, Vec3> Foresight::Ahead(const Gaze& enemy, float seconds) {
    const Course course{enemy.way, enemy.pace};
    const Vec3 feet = course.At(seconds);
    if (enemy.way.size() < 2 || seconds <= 0) return {feet, enemy.facing};
    // It looks the way it walks, and keeps looking that way where it stops.
    const Vec3 next = course.At(seconds + 0.3f);
    const Vec3 heading = Flattened(next - feet);
    if (Length(heading) < 0.05f) {
        const Vec3 last = Flattened(enemy.way.back() - enemy.way[enemy.way.size() - 2]);
        return {feet, Length(last) > 0.05f ? Normalized(last) : enemy.facing};
    }
    return {feet, Normalized(heading)};
}

bool Foresight::WouldSee(const Gaze& enemy, Vec3 feet, Vec3 facing, Vec3 player) {
    if (!enemy.looking) return false;
    const Vec3 eyes = feet + (enemy.enemy.eyes - enemy.enemy.feet);
    const Vec3 chest = player + kUp * sightHeight;
    const Vec3 toChest = chest - eyes;
    const float distance = Length(toChest);
    if (distance >= enemy.range + kRangeMargin) return false;
    if (distance >= kCloseRange + kRangeMargin && AngleBetween(toChest, facing) > enemy.fieldAngle + kAngleMargin) {
        return false;
    }
    if (distance < 0.1f) return true;
    World& world = game.GetWorld();
    const LayerMask layers = SightLayers(world);
    const auto clear = [&](Vec3 from) {
        const Vec3 to = chest - from;
        return !world.Get<Physics>().CastRay({from, Normalized(to)}, Length(to), layers, Triggers::Ignore);
    };
    if (clear(eyes)) return true;
    // A look that only just misses him past the edge of a doorway has him after the enemy's next step.
    const Vec3 side = Flattened(glm::cross(toChest, kUp));
    if (Length(side) < 0.01f) return false;
    const Vec3 step = Normalized(side) * kSway;
    return clear(eyes + step) || clear(eyes - step);
}

bool Foresight::Meets(const Gaze& enemy, Vec3 player, float seconds) {
    const auto [feet, facing] = Ahead(enemy, seconds);
    if (Distance(Flattened(feet), Flattened(player)) < kNear && std::abs(feet.y - player.y) < kStoreyApart) {
        return true;
    }
    // Where it stops, it may look any way: the way that it came as well. One that searches for him looks about all
    // the time, and one that has only just stopped on its round or where it came to see turns to go on before long;
    // one at rest, or settled where it stands, keeps to what it is about.
    const bool standing = enemy.way.size() < 2;
    const bool lookingAbout = enemy.enemy.state == State::LookForPlayer ||
                              seconds > ArrivalAfter(enemy) + kTurnSeconds ||
                              (standing && enemy.stood < StopsFor(enemy.enemy.state));
    return WouldSee(enemy, feet, lookingAbout ? Flattened(player - feet) : facing, player);
}

float Foresight::Nearest(std::span<const Gaze> enemies, const Course& course, float horizon) {
    float nearest = std::numeric_limits<float>::infinity();
    for (float seconds = 0; seconds <= horizon; seconds += StepAfter(seconds)) {
        const Vec3 player = course.At(seconds);
        for (const Gaze& enemy : enemies) {
            const Vec3 feet = Ahead(enemy, seconds).first;
            if (std::abs(feet.y - player.y) < kStoreyApart) {
                nearest = std::min(nearest, Distance(Flattened(feet), Flattened(player)));
            }
        }
    }
    return nearest;
}

float Foresight::UntilCover(std::span<const Gaze> enemies, const Course& course, float least, float most) {
    const float walk = course.pace > 0 ? course.Length() / course.pace : 0;
    const float end = std::clamp(walk, least, most);
    for (float seconds = least; seconds < end; seconds += StepAfter(seconds)) {
        const Vec3 player = course.At(seconds);
        const bool open = std::ranges::any_of(enemies, [&](const Gaze& enemy) {
            const Vec3 feet = Ahead(enemy, seconds).first;
            return WouldSee(enemy, feet, Flattened(player - feet), player);
        });
        if (!open) return seconds;
    }
    return end;
}

const Gaze* Foresight::Spotter(std::span<const Gaze> enemies, const Course& course, float horizon) {
    for (float seconds = 0; seconds <= horizon; seconds += StepAfter(seconds)) {
        const Vec3 player = course.At(seconds);
        for (const Gaze& enemy : enemies) {
            if (Meets(enemy, player, seconds)) return &enemy;
        }
    }
    return nullptr;
}

float Foresight::Exposure(std::span<const Gaze> enemies, const Course& course, float horizon) {
    float exposure = 0;
    for (float seconds = 0; seconds <= horizon; seconds += StepAfter(seconds)) {
        const Vec3 player = course.At(seconds);
        for (const Gaze& enemy : enemies) {
            if (!Meets(enemy, player, seconds)) continue;
            const float distance = Distance(Ahead(enemy, seconds).first, player);
            exposure += distance < kNear * 2 ? 4.f : 1.f;
        }
    }
    return exposure;
}

float Foresight::OnTheirWay(std::span<const Gaze> enemies, Vec3 spot) {
    float count = 0;
    for (const Gaze& enemy : enemies) {
        if (enemy.way.size() < 2) continue;
        const Course its{enemy.way, 1};
        const float length = std::min(its.Length(), kWayAhead);
        for (float walked = 0; walked <= length; walked += 1) {
            const Vec3 feet = its.At(walked);
            const Vec3 heading = Flattened(its.At(walked + 0.5f) - feet);
            const Vec3 facing = Length(heading) > 0.05f ? Normalized(heading) : enemy.facing;
            if (Distance(feet, spot) < kNear || WouldSee(enemy, feet, facing, spot)) {
                count += 1;
                break;
            }
        }
    }
    return count;
}

float Foresight::UntilLookedFor(std::span<const Gaze> enemies, Vec3 spot, float most) {
    float until = 0;
    for (const Gaze& enemy : enemies) {
        // Looked through to the first step after it has turned there.
        const float turned = ArrivalAfter(enemy) + kTurnSeconds;
        const float arrival = turned + StepAfter(turned);
        if (arrival > most || arrival <= until) continue;
        const Vec3 end = enemy.way.back();
        if (WouldSee(enemy, end, Flattened(spot - end), spot)) until = arrival;
    }
    return until;
}

}  // namespace vorn::playtest
