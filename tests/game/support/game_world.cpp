/*
 * Builds test worlds on the shipped content. The folders are read once per process, on first use,
 * and each world gets a copy with the test's own definitions laid over it.
 */
#include "game/support/game_world.h"

#include "game/game_types.h"

namespace vorn {
namespace {

const Content& ShippedContent() {
    static const Content kContent = [] {
        Content content;
        content.AddFolder(VORN_CONTENT_DIR);
        content.AddMediaFolder(VORN_MEDIA_DIR);
        return content;
    }();
    return kContent;
}

std::shared_ptr<const Content> ShippedContentWith(const std::string& definitions) {
    auto content = std::make_shared<Content>(ShippedContent());
    content->AddText(definitions, "inline.yaml", Content::Redefinition::Replace);
    // Faults in the definitions throw here, before a world is built on them.
    content->FileFaults().ThrowIfAny();
    return content;
}

}  // namespace

GameWorld::GameWorld(const std::string& definitions, std::uint64_t seed)
    : TestWorld(ShippedContentWith(definitions), seed) {
    // InstallServices spawns a template, so the types are registered beforehand.
    RegisterGameTypes(Types());
    GetContainer().AllowUnbound();
}

void GameWorld::InstallServices() {
    Spawn("- template: services/installers").KeepAcrossScenes();
    Frames();
}

}  // namespace vorn
