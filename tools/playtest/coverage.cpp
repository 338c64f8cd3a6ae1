#include "coverage.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn::playtest {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return std::ranges::search(text, part, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           }).begin() != text.end();
}

/// The fields that name an event for their component to achieve, although their names do not say so; of any type
/// where none is given.
struct AchievingField {
    std::string_view type;
    std::string_view field;
};
constexpr auto kAchievingFields = std::to_array<AchievingField>({
    {"", "rechargedEventName"},
    {"DestinationCheckableEvents", "events"},
});

/// Collects the names in a component's text fields that name an event for it to achieve. The components call such a
/// field "...Achieve...", or, when achieving is what the whole component does ("Achieve...On..."), "...event...".
class AchievedNames final : public Describer {
public:
    AchievedNames(std::string_view typeName, std::set<std::string>& names) : typeName(typeName), names(names) {}

    void Field(std::string_view name, void* value, ReadFunction read, bool) override {
        const bool named = std::ranges::any_of(kAchievingFields, [&](const AchievingField& known) {
            return (known.type.empty() || known.type == typeName) && known.field == name;
        });
        const bool achieves = named || (Contains(name, "achieve") && !Contains(name, "once")) ||
                              (typeName.starts_with("Achieve") && Contains(name, "event"));
        if (!achieves) return;
        if (read == &detail::ReadErased<std::string>) Add(*static_cast<std::string*>(value));
        if (read == &detail::ReadErased<std::optional<std::string>>) {
            if (const auto& text = *static_cast<std::optional<std::string>*>(value)) Add(*text);
        }
        if (read == &detail::ReadErased<std::vector<std::string>>) {
            for (const std::string& text : *static_cast<std::vector<std::string>*>(value)) Add(text);
        }
    }

private:
    void Add(const std::string& name) {
        if (!name.empty()) names.insert(name);
    }

    std::string_view typeName;
    std::set<std::string>& names;
};

void AddEventsAchievedBy(const SceneObject& object, std::set<std::string>& names) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        const TypeInfo& type = component->GetTypeInfo();
        AchievedNames describer{type.name, names};
        if (type.describe) type.describe(*component, describer);
    }
    for (const SceneObject* child : object.Children()) AddEventsAchievedBy(*child, names);
}

constexpr int kFramesBetweenSurveys = 300;

nlohmann::json ToJson(const std::set<std::string>& names) { return nlohmann::json(names); }

}  // namespace

std::set<std::string> EventsAchievedBy(const SceneObject& object) {
    std::set<std::string> names;
    AddEventsAchievedBy(object, names);
    return names;
}

Coverage::Coverage(GameProbe& game) : game(game) {}

void Coverage::Update() {
    Scene& scene = game.GetWorld().GetScene();
    if (scene.Name() != "level") return;
    if (surveyedScene != scene.BuildIndex() || watched.empty()) Survey();
    // Some items come about in play: the key that is dug up, the crank that is put together.
    if (++frames % kFramesBetweenSurveys == 0) {
        const std::size_t known = events.all.size();
        for (const SceneObject* root : scene.Roots()) events.all.merge(EventsAchievedBy(*root));
        if (events.all.size() != known) watched.clear();
    }
    WatchEvents();

    // Asking the detector for its zone would draw from the game's randomness.
    if (const Ref<IZoneDetector> detector = game.Player().ZoneDetector(); detector && detector != zoneDetector) {
        zoneDetector = detector;
        const auto enter = [this](const Ref<ILocationTrigger>& zone, CancellationToken) {
            if (zone) rooms.reached.insert(zone->TriggerName());
        };
        entries = detector->OnEnterZone.Connect(nullptr, enter);
    }
    auto& cutsceneManager = game.Service<ICutsceneManager>();
    if (const std::string playing = game.PlayingCutscene(); !playing.empty()) cutscenes.reached.insert(playing);
    if (const std::string& last = cutsceneManager.LastCutscenePlayedName(); !last.empty()) {
        cutscenes.reached.insert(last);
    }
    difficulties.insert(std::string{EnumName(game.Service<ISettings>().DifficultyMode())});
}

void Coverage::Survey() {
    Scene& scene = game.GetWorld().GetScene();
    surveyedScene = scene.BuildIndex();
    // A zone whose volume is off is used, not walked into: the dumb waiter's shaft, the passage under the well.
    for (const Ref<ILocationTrigger>& zone : scene.FindAll<ILocationTrigger>(Search::IncludeInactive)) {
        const Ref<Collider> volume = zone.As<Component>()->GetObject().Find<Collider>();
        if (volume && volume->IsComponentEnabled()) rooms.all.insert(zone->TriggerName());
    }
    for (const SceneObject* root : scene.Roots()) events.all.merge(EventsAchievedBy(*root));
    for (const Ref<ICutscene>& cutscene : game.Service<ICutsceneManager>().Cutscenes()) {
        if (cutscene) cutscenes.all.insert(cutscene->CutSceneName());
    }
    watched.clear();
}

/// A name may stand for a plain event or for one that carries an item or a puzzle.
void Coverage::WatchEvents() {
    auto& plain = game.Service<ICheckableEventsProvider>();
    auto& withAsset = game.Service<ICheckableAssetEventsProvider>();
    if (events.all.empty()) return;
    // A run that ends empties the registries; the same names then stand for new events.
    const std::string& first = *events.all.begin();
    if (watched.empty() || plain.GetCheckableEvent(first) != watched[0] ||
        withAsset.GetCheckableEvent(first) != watched[1]) {
        watched.clear();
        for (const std::string& name : events.all) {
            watched.push_back(plain.GetCheckableEvent(name));
            watched.push_back(withAsset.GetCheckableEvent(name));
        }
    }
    for (const auto& event : watched) {
        if (event->Achieved()) events.reached.insert(event->Name());
    }
}

std::string Coverage::ToJson() const {
    const auto tally = [](const Tally& tally, std::string_view reachedKey) {
        return nlohmann::json{{reachedKey, playtest::ToJson(tally.reached)}, {"all", playtest::ToJson(tally.all)}};
    };
    const nlohmann::json record{{"rooms", tally(rooms, "entered")},
                                {"events", tally(events, "achieved")},
                                {"cutscenes", tally(cutscenes, "played")},
                                {"difficulties", playtest::ToJson(difficulties)}};
    return record.dump(2);
}

void Coverage::Write(const std::filesystem::path& file) const {
    std::ofstream stream{file};
    stream << ToJson() << '\n';
    if (!stream) throw Failure(fmt::format("cannot write {}", file.string()));
}

}  // namespace vorn::playtest
