/*
 * Locates the content, the generated media and the user's own folder from the paths that SDL
 * reports. LoadContent searches upwards from the program only when it is given no folder, and
 * checks the result either way before reading it.
 */
#include "engine/platform/folders.h"

#include <SDL.h>
#include <fmt/format.h>

namespace vorn {
namespace {

namespace fs = std::filesystem;

/// SDL's paths end in a separator, and are the caller's to free.
fs::path TakeFolder(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned{text, SDL_free};
    // Taking the parent strips the final separator: "/opt/game/bin/" becomes "/opt/game/bin".
    // Otherwise the first step upwards would stay in the same folder.
    return owned ? fs::path{owned.get()}.parent_path() : fs::path{};
}

bool HoldsContent(const fs::path& folder) {
    // With an error code to fill, a folder that cannot be read counts as one without content
    // instead of throwing.
    std::error_code unreadable;
    return fs::is_regular_file(folder / "project.yaml", unreadable);
}

fs::path FindContentAbove(const fs::path& start) {
    // Stops at the root, which is its own parent and would repeat forever, and at once for an
    // empty path.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (HoldsContent(folder / "content")) return folder / "content";
    }
    throw std::runtime_error(
        fmt::format("There is no content folder above {}; name one with --content.", start.string()));
}

}  // namespace

std::shared_ptr<Content> LoadContent(fs::path folder) {
    const fs::path programFolder = TakeFolder(SDL_GetBasePath());
    if (folder.empty()) folder = FindContentAbove(programFolder);
    if (!HoldsContent(folder)) {
        throw std::runtime_error(fmt::format("{} is no content folder: it has no project.yaml.", folder.string()));
    }
    auto content = std::make_shared<Content>();
    content->AddFolder(folder);
    // The build makes these files from the recipes, and makes a damaged one again.
    content->AddMediaFolder(programFolder.parent_path() / "media", "run scripts/play to make it again");
    return content;
}

fs::path UserDataFolder(const std::string& name) { return TakeFolder(SDL_GetPrefPath("", name.c_str())); }

}  // namespace vorn
