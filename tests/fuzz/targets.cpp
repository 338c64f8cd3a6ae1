/*
 * Feeds raw bytes to four readers of outside input: content files, the preferences file, a hint
 * record and rich text. Each function sets up the world or library its reader needs, pushes the
 * bytes through and drops what comes out, as only coming back counts. Hint records share one
 * services world and rich text shares one font library, so those two keep state from one input to
 * the next.
 */
#include "fuzz/targets.h"

#include "engine/platform/preferences.h"
#include "engine/ui/text/text_block.h"
#include "game/game_types.h"
#include "game/hints/interfaces/hint_save.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

void FeedContent(const std::string& bytes) {
    const auto content = std::make_shared<Content>();
    content->AddText(bytes, "fuzzed.yaml");
    // Added after the input and only when the input has no project, so a project in the fuzzed
    // bytes is the one that gets used.
    if (content->Project().IsNull()) content->AddText("Project: {scenes: [level]}", "project.yaml");
    content->AddMediaFolder(VORN_MEDIA_DIR);

    World world{content};
    RegisterGameTypes(world.Types());
    // The check builds only the templates that something names.
    Faults faults;
    Reader reader{world, faults};
    for (const auto& [name, definition] : content->OfKind(Content::kTemplate)) {
        // Reading the name as a reference makes each template of the input a named one, which the
        // check below then builds.
        reader.Read<TemplateRef>(Node::Scalar(name));
    }
    world.CheckContent();
}

void FeedPreferences(const std::string& bytes) {
    const TemporaryFolder folder;
    World world{std::make_shared<Content>()};
    Preferences& preferences = world.Get<Preferences>();
    preferences.Open(folder.Write("preferences.json", bytes));
    preferences.SetFloat("Music", preferences.GetFloat("Music") + static_cast<float>(preferences.GetInt("Quality")));
    preferences.SetString("Copy", preferences.AsText("HintsData").value_or(""));
    preferences.Flush();
}

/// A world with the shipped services. It is slow to make, so there is one, which is never freed.
World& ServicesWorld() {
    // Built on the first call, so a run that never feeds hint records does not pay for it.
    static World* const kWorld = [] {
        const auto content = std::make_shared<Content>();
        content->AddFolder(VORN_CONTENT_DIR);
        content->AddMediaFolder(VORN_MEDIA_DIR);
        auto* world = new World{content};
        RegisterGameTypes(world->Types());
        world->GetScene().Instantiate(world->Assets().Find<ObjectTemplate>("services/installers"));
        return world;
    }();
    return *kWorld;
}

void FeedHintRecord(const std::string& bytes) {
    Container& services = ServicesWorld().GetContainer();
    // Replaces the string that the last input left, since the world and its preferences live on.
    ServicesWorld().Get<Preferences>().SetString("HintsData", bytes);
    const Ref<IHintDataSaveLoad> record = services.Resolve<IHintsMediator>()->SaveLoad();
    record->Load();
    record->Save();
}

void FeedRichText(const std::string& bytes) {
    static FontLibrary fonts;
    const Vec2 box{300, 80};
    TextBlock block;
    block.SetText(bytes, {}, fonts);
    block.Arrange(block.LargestFittingSize(box, 10, 30), box, {0.5f, 0.5f});
    WithoutMarkup(bytes);
}

constexpr auto kTargets = std::to_array<FuzzTarget>({
    {"content", FeedContent},
    {"hint_record", FeedHintRecord},
    {"preferences", FeedPreferences},
    {"rich_text", FeedRichText},
});

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

}  // namespace vorn
