/*
 * Prepares the level for measurements: scripts are played in it, copies of its objects are added,
 * and enemies are kept running after the player. Copying works on the level's content nodes, which
 * are gathered with their positions in the level, rewritten under new names and places, and handed
 * to the scene as one list. A chase moves the player from one chosen room to the next, and on each
 * move rouses the enemies that are not following him. Both act on the scene as it stands, so the
 * level must be loaded first.
 */
#include "scenes.h"

#include "engine/content/content.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "playtest/interpreter.h"

namespace vorn::bench {
namespace {

using playtest::GameProbe;

/// Copies stand in a grid of four columns beside the island, far enough apart that none touches another or the level,
/// and near enough that the navigation mesh spans them all.
constexpr Vec3 kCopySpacing{100, 0, 80};
constexpr int kCopyColumns = 4;
constexpr double kSecondsInOneHideout = 6;
/// Rooms of the house, where most of the cast can see the player and reach him.
constexpr std::array<std::string_view, 4> kHideouts{"HallZone", "CellarPassageZone", "ParlourZone", "MidCorridorZone"};

// A missing node or one that is not a list reads as zero, and so does an axis that the list leaves
// out. Text that is no number makes `stof` throw.
Vec3 ReadVector(const Node* node) {
    Vec3 value{0};
    if (!node || !node->IsList()) return value;
    for (std::size_t axis = 0; axis < 3 && axis < node->Items().size(); ++axis) {
        value[static_cast<int>(axis)] = std::stof(node->Items()[axis].Text());
    }
    return value;
}

Node WriteVector(Vec3 value, const Node::Place& place) {
    std::vector<Node> axes;
    for (int axis = 0; axis < 3; ++axis) axes.push_back(Node::Scalar(fmt::format("{}", value[axis]), place));
    return Node::List(std::move(axes), place);
}

bool IsPropOrDoor(std::string_view templateName) {
    return templateName.starts_with("props/") ||
           (templateName.starts_with("kit/") && templateName.find("door") != std::string_view::npos);
}

/// The objects to copy, each with the position of its parents added to its own. (No group of them is rotated.)
void Collect(const Node& objects, Vec3 offset, bool enemies, std::vector<std::pair<Node, Vec3>>& found) {
    // An object under a parent at (10, 0, 5) with its own position (1, 0, 2) is found at (11, 0,
    // 7).
    if (!objects.IsList()) return;
    for (const Node& object : objects.Items()) {
        const Vec3 position = offset + ReadVector(object.Find("position"));
        const Node* templateName = object.Find("template");
        const bool wanted =
            templateName && (enemies ? templateName->Text().starts_with("cast/") : IsPropOrDoor(templateName->Text()));
        // A wanted object is taken whole, and its children are not searched: they come along in
        // its entries, and would otherwise be copied twice.
        if (wanted) {
            found.emplace_back(object, position);
        } else if (const Node* children = object.Find("children")) {
            Collect(*children, position, enemies, found);
        }
    }
}

/// The object as it was written, at another place and under another name.
Node Copy(const Node& object, Vec3 position, int number) {
    const Node::Place& place = object.GetPlace();
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : object.Entries()) {
        // These two are left out here and added anew below, so that the copy has one of each.
        // Other entries, children among them, are carried over unchanged.
        if (entry.key.Text() != "position" && entry.key.Text() != "name") entries.push_back(entry);
    }
    const Node* name = object.Find("name");
    entries.push_back({Node::Scalar("name", place),
                       Node::Scalar(fmt::format("{}Copy{}", name ? name->Text() : "Prop", number), place)});
    entries.push_back({Node::Scalar("position", place), WriteVector(position, place)});
    return Node::Map(std::move(entries), place);
}

void AddCopies(GameProbe& game, bool enemies, int times) {
    const Node* level = game.GetWorld().GetContent().Find(Content::kScene, "level");
    if (!level) throw playtest::Failure("the content has no level");
    std::vector<std::pair<Node, Vec3>> originals;
    Collect(*level, Vec3{0}, enemies, originals);
    std::vector<Node> copies;
    // The original counts as the first, so `times` of 1 adds nothing and 10 adds nine copies.
    for (int copy = 1; copy < times; ++copy) {
        const int row = copy / kCopyColumns;
        // Cell 0 belongs to the original. Copy 3 lands in column 3 of row 0, shifted by (300, 0,
        // 0), and copy 4 in column 0 of row 1, shifted by (0, 0, 80).
        const Vec3 cell{static_cast<float>(copy % kCopyColumns), 0, static_cast<float>(row)};
        const Vec3 shift = enemies ? Vec3{0} : kCopySpacing * cell;
        for (const auto& [object, position] : originals) copies.push_back(Copy(object, position + shift, copy));
    }
    if (!copies.empty()) game.GetWorld().GetScene().AddObjects(Node::List(std::move(copies), level->GetPlace()));
}

}  // namespace

void PlayScript(GameProbe& game, std::string_view name) {
    playtest::Interpreter{game, {}}.Run(
        playtest::ReadScript(std::filesystem::path{VORN_BENCH_DIR} / fmt::format("{}.play", name)));
}

void Multiply(GameProbe& game, Crowd crowd) {
    // Both calls read the content and not the scene, so the second does not multiply what the
    // first has added.
    AddCopies(game, false, crowd.propsAndDoors);
    AddCopies(game, true, crowd.enemies);
    game.Frame();
}

Chase::Chase(GameProbe& game) : game(game) {
    for (const auto& [room, place] : Rooms(game)) {
        if (std::ranges::find(kHideouts, room) != kHideouts.end()) hideouts.push_back(place);
    }
    // `Rooms` leaves out a zone without waypoints, so a hideout that has lost its waypoints ends
    // here too.
    if (hideouts.size() != kHideouts.size()) throw playtest::Failure("the level lacks a room of the chase");
}

void Chase::Frame() {
    game.Player().SetCanBeCatched(false);
    // The first call moves the player at once, since `nextMove` begins at 0. A move at 12 seconds
    // of game time sets the next for 18.
    if (game.Now() < nextMove) return;
    nextMove = game.Now() + kSecondsInOneHideout;
    // The index advances before it is used, so the first move goes to the second hideout and the
    // order then wraps around.
    hideout = (hideout + 1) % hideouts.size();
    game.Player().PlayerTransform()->SetPosition(hideouts[hideout]);
    Rouse();
}

void Chase::Rouse() {
    // The list is fetched anew on each move and kept, because `Chasers` counts from it between
    // moves.
    enemies = game.GetWorld().GetScene().FindAll<IAI>();
    for (const Ref<IAI>& ai : enemies) {
        const Ref<IEnemyBehaviour> behaviour = ai->EnemyBehaviour();
        // One that is already chasing is left alone, so that its chase is not started over.
        if (behaviour && behaviour->MyState() == State::FollowPlayer) continue;
        // Those who never chase (the cook, the caged birds) go on with their work.
        if (!ai.As<Component>()->GetObject().Find<IEnemyFollowPlayerBehaviour>()) continue;
        Transform& here = ai.As<Component>()->GetTransform();
        ai->StartAI(EnemyStatePosition{State::FollowPlayer, Ref<Transform>{&here}}, run.Token());
    }
}

// Before the first `Frame` the list is empty and the answer is 0. A reference may have become
// empty since the list was fetched, so each is tested before use.
int Chase::Chasers() {
    int chasers = 0;
    for (const Ref<IAI>& ai : enemies) {
        const Ref<IEnemyBehaviour> behaviour = ai ? ai->EnemyBehaviour() : nullptr;
        chasers += behaviour && behaviour->MyState() == State::FollowPlayer ? 1 : 0;
    }
    return chasers;
}

std::vector<std::pair<std::string, Vec3>> Rooms(GameProbe& game) {
    std::vector<std::pair<std::string, Vec3>> rooms;
    for (const Ref<ZoneTrigger>& zone : game.GetWorld().GetScene().FindAll<ZoneTrigger>()) {
        if (zone->Waypoints().empty()) continue;
        rooms.emplace_back(zone->GetObject().Path(), zone->Waypoints().front()->GetTransform().Position());
    }
    return rooms;
}

}  // namespace vorn::bench
