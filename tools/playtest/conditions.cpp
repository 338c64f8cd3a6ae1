#include "conditions.h"

#include "controls.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/ui/element_probe.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_data.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"

namespace vorn::playtest {
namespace {

using Arguments = const std::vector<std::string>&;

struct ConditionKind {
    std::string_view name;
    std::size_t argumentCount;
    bool (*holds)(GameProbe& game, Arguments arguments);
};

ElementProbe Element(GameProbe& game, std::string_view path) {
    const Ref<SceneObject> element = FindElement(game.GetWorld(), path);
    if (!element) return {};
    return ElementProbe::Of(*element);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

double ToNumber(const std::string& word) { return Words{{&word, 1}}.Number(); }

Vec3 PlaceOf(GameProbe& game, std::string_view name) {
    return name == "player" ? game.Feet() : game.Object(name).GetTransform().Position();
}

bool AnyLabelSays(GameProbe& game, Arguments text) {
    return std::ranges::any_of(game.GetWorld().GetScene().FindAll<Label>(), [&](const Ref<Label>& label) {
        const ElementProbe probe = ElementProbe::Of(label->GetObject());
        return probe.visible && Contains(probe.text, text[0]);
    });
}

std::string StateOf(GameProbe& game, std::string_view enemy) {
    const Ref<IEnemyBehaviour> behaviour = game.Object(enemy).Require<IAI>().EnemyBehaviour();
    return behaviour ? std::string{EnumName(behaviour->MyState())} : std::string{};
}

/// Whether it would hear a noise of that loudness made there: the fainter the noise, the nearer it must be, as the
/// enemies' ears have it. Whether the noise adds up to enough to be heard at all is another matter.
bool HearsAt(GameProbe& game, std::string_view name, const std::string& loud, Vec3 place) {
    const float share = loud == "Weak" ? 1 / 3.f : loud == "Medium" ? 2 / 3.f : loud == "Strong" ? 1.f : -1.f;
    if (share < 0) throw Failure(fmt::format("'{}' is no loudness: Weak, Medium or Strong", loud));
    const SceneObject& enemy = game.Object(name);
    const Ref<IEnemyProperties> properties = enemy.Find<IEnemyProperties>();
    if (!properties || !properties->CurrentStats()) return false;
    const Ref<IEnemySeeTarget> sight = enemy.Find<IEnemySeeTarget>();
    const Ref<Transform> ears = sight ? sight->OriginPoint() : nullptr;
    const Vec3 head = ears ? ears->Position() : enemy.GetTransform().Position();
    return Distance(head, place) < properties->CurrentStats()->HearNoiseDistance() * share;
}

/// A noise at the player's feet.
bool Hears(GameProbe& game, Arguments a) { return HearsAt(game, a[0], a[1], game.Feet()); }

/// A noise at an object, such as a door that others use.
bool HasInEarshot(GameProbe& game, Arguments a) { return HearsAt(game, a[0], a[1], PlaceOf(game, a[2])); }

/// On its way somewhere, rather than settled at a spot.
bool IsWalking(GameProbe& game, Arguments a) {
    const Ref<IEnemyWalker> walker = game.Object(a[0]).Find<IEnemyWalker>();
    return walker && walker->RemainingDistanceToDestination() > 0.5f;
}

/// Nearer than this, a gun held up would touch the enemy's body, and does not fire.
constexpr float kTooCloseToShoot = 1.2f;
/// How far from his eyes the muzzle of a gun in his hand may be.
constexpr float kMuzzleOffset = 0.35f;

/// A shot would reach it: it is on its legs, within so many metres and no nearer than a gun fires, and the first thing
/// that a line to the middle of its body meets is that body, from his eyes and from beside them on the right and
/// below, where the muzzle of a gun in his right hand is: a charge flies from the muzzle, and one at a body only just
/// in sight past the edge of a doorway strikes the doorway.
bool HasInAim(GameProbe& game, Arguments a) {
    const SceneObject& enemy = game.Object(a[0]);
    const Ref<IKillable> body = enemy.Find<IKillable>();
    if (body && !body->IsAlive()) return false;
    const Vec3 eyes = game.Eyes().Position();
    const Vec3 middle = MiddleOfBody(enemy);
    const float distance = Distance(eyes, middle);
    if (distance < kTooCloseToShoot || distance > ToNumber(a[1])) return false;
    World& world = game.GetWorld();
    LayerMask layers;
    for (const std::string_view name : {"Default", "Doors", "Enemies"}) {
        layers = layers | LayerMask::Of(world.GetProject().FindLayer(name).value());
    }
    const Vec3 right = Facing(middle - eyes) * kRight * kMuzzleOffset;
    return std::ranges::all_of(std::array{Vec3{}, right, right * 0.5f - kUp * kMuzzleOffset}, [&](Vec3 offset) {
        const std::optional<RayHit> hit =
            world.Get<Physics>().CastLine(eyes + offset, middle, layers, Triggers::Ignore);
        if (!hit) return false;
        for (const SceneObject* part = &hit->collider->GetObject(); part; part = part->Parent()) {
            if (part == &enemy) return true;
        }
        return false;
    });
}

bool IsActive(GameProbe& game, Arguments name) {
    const Ref<SceneObject> object = game.FindObject(name[0]);
    return object && object->IsActive();
}

// clang-format off
constexpr auto kKinds = std::to_array<ConditionKind>({
    {"event", 1, [](GameProbe& game, Arguments a) { return game.Service<ICheckableEventsProvider>().IsAchieved(a[0]); }},
    {"shown", 1, [](GameProbe& game, Arguments a) { return Element(game, a[0]).visible; }},
    {"tappable", 1, [](GameProbe& game, Arguments a) { return Element(game, a[0]).tappable; }},
    {"text", 2, [](GameProbe& game, Arguments a) { return Contains(Element(game, a[0]).text, a[1]); }},
    {"says", 1, AnyLabelSays},
    {"blank", 1, [](GameProbe& game, Arguments a) { return Element(game, a[0]).text.empty(); }},
    {"analytics", 1, [](GameProbe& game, Arguments a) { return game.HasSent(a[0]); }},
    {"log", 1, [](GameProbe& game, Arguments a) { return game.HasLogged(a[0]); }},
    {"preference", 2, [](GameProbe& game, Arguments a) { return game.GetWorld().Get<Preferences>().AsText(a[0]) == a[1]; }},
    {"playing", 1, [](GameProbe& game, Arguments a) { return game.GetWorld().Get<Audio>().IsPlaying(a[0]); }},
    {"played", 1, [](GameProbe& game, Arguments a) { return game.HasPlayed(a[0]); }},
    {"scene", 1, [](GameProbe& game, Arguments a) { return game.GetWorld().GetScene().Name() == a[0]; }},
    {"cutscene", 1, [](GameProbe& game, Arguments a) { return game.PlayingCutscene() == a[0]; }},
    {"active", 1, IsActive},
    {"near", 3, [](GameProbe& game, Arguments a) { return Distance(PlaceOf(game, a[0]), PlaceOf(game, a[1])) <= ToNumber(a[2]); }},
    {"open", 1, [](GameProbe& game, Arguments a) { return game.Object(a[0]).Require<IOpenClose>().IsOpen(); }},
    {"usable", 1, [](GameProbe& game, Arguments a) { return game.Object(a[0]).Require<IInteractable>().Enabled(); }},
    {"state", 2, [](GameProbe& game, Arguments a) { return StateOf(game, a[0]) == a[1]; }},
    {"sees", 1, [](GameProbe& game, Arguments a) { return game.Object(a[0]).Require<IAI>().SeePlayer(); }},
    {"hears", 2, Hears},
    {"earshot", 3, HasInEarshot},
    {"looks", 1, [](GameProbe& game, Arguments a) { return game.Looks(a[0]); }},
    {"noise", 1, [](GameProbe& game, Arguments a) { return game.NoiseLevel() >= ToNumber(a[0]); }},
    {"walking", 1, IsWalking},
    {"aim", 2, HasInAim},
    {"down", 1, [](GameProbe& game, Arguments a) { return !game.Object(a[0]).Require<IKillable>().IsAlive(); }},
    {"control", 0, [](GameProbe& game, Arguments) { return game.HasControl(); }},
    {"touch", 0, [](GameProbe& game, Arguments) { return Controls{game}.UsesTouch(); }},
    {"alive", 0, [](GameProbe& game, Arguments) { return game.Player().Alive(); }},
    {"standing", 0, [](GameProbe& game, Arguments) { return game.Player().IsStanding(); }},
    {"holding", 1, [](GameProbe& game, Arguments a) { return game.HeldItem() == (a[0] == "nothing" ? "" : a[0]); }},
    {"lives", 1, [](GameProbe& game, Arguments a) { return game.Service<ISettings>().CurrentGameLifes() == ToNumber(a[0]); }},
    {"equal", 2, [](GameProbe&, Arguments a) { return a[0] == a[1]; }},
});
// clang-format on

Condition ReadSimpleCondition(GameProbe& game, Words& words) {
    if (words.Accept("not")) return std::not_fn(ReadSimpleCondition(game, words));
    const std::string& name = words.Next();
    const auto* kind = std::ranges::find(kKinds, name, &ConditionKind::name);
    if (kind == kKinds.end()) throw Failure(fmt::format("there is no condition '{}'", name));
    std::vector<std::string> arguments(kind->argumentCount);
    for (std::string& argument : arguments) argument = words.Next();
    return [&game, kind, arguments] { return kind->holds(game, arguments); };
}

/// "ID" is the whole code, "ID:2" its second digit.
std::string CodeOf(GameProbe& game, const std::string& argument) {
    const std::size_t colon = argument.find(':');
    const std::optional<std::string> code = game.Service<IPasswordsProvider>().GetPassword(argument.substr(0, colon));
    if (!code) throw Failure(fmt::format("there is no code '{}'", argument));
    if (colon == std::string::npos) return *code;
    return code->substr(static_cast<std::size_t>(ToNumber(argument.substr(colon + 1))) - 1, 1);
}

}  // namespace

Vec3 MiddleOfBody(const SceneObject& enemy) {
    const Ref<Collider> shape = enemy.Find<Collider>();
    return shape ? shape->GetBounds().Center() : enemy.GetTransform().Position() + kUp;
}

Condition ReadCondition(GameProbe& game, Words& words) {
    const Condition first = ReadSimpleCondition(game, words);
    if (words.Accept("and")) return [first, rest = ReadCondition(game, words)] { return first() && rest(); };
    if (words.Accept("or")) return [first, rest = ReadCondition(game, words)] { return first() || rest(); };
    return first;
}

std::optional<std::string> AnswerQuestion(GameProbe& game, std::string_view question, const std::string& argument) {
    if (question == "code") return CodeOf(game, argument);
    if (question == "state") return StateOf(game, argument);
    if (question == "text") return Element(game, argument).text;
    if (question == "point") {
        const Vec2 point = Element(game, argument).tapPoint;
        return fmt::format("{:.0f} {:.0f}", point.x, game.GetWorld().Get<Graphics>().ScreenSize().y - point.y);
    }
    if (question == "parent") {
        const SceneObject* parent = game.Object(argument).Parent();
        return parent ? parent->Path() : "";
    }
    if (question == "place") {
        const Vec3 place = PlaceOf(game, argument);
        return fmt::format("{:.2f} {:.2f} {:.2f}", place.x, place.y, place.z);
    }
    return std::nullopt;
}

}  // namespace vorn::playtest
