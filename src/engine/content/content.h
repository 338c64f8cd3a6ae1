#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/content/faults.h"

namespace vorn {

/// The parsed content files: named definitions, sorted by kind. It knows no types, so worlds can share it.
///
/// A file is a map of kinds, and each kind a map of names: `Material: {stone: {...}}`. Two kinds are special: the parts
/// of a `Scene` may lie in several files, and there is one `Project`, which has no name.
class Content {
public:
    using Definitions = std::map<std::string, Node, std::less<>>;

    static constexpr std::string_view kScene = "Scene";
    static constexpr std::string_view kTemplate = "Template";
    /// What to do about a media file that an artist put in place.
    static constexpr std::string_view kReplaceIt = "put a good copy in its place";

    /// What becomes of a name that an earlier file has defined.
    enum class Redefinition { Merge, Replace };

    /// Adds every YAML file below the folder in the order of their paths, except the media generator's `recipes`.
    void AddFolder(const std::filesystem::path& folder);
    void AddText(const std::string& yaml, const std::string& fileName, Redefinition rule = Redefinition::Merge);
    /// Media folders are searched in the order in which they were added. `AddFolder` adds its own `media`. `remedy`
    /// says what to do about a file of the folder that cannot be read.
    void AddMediaFolder(std::filesystem::path folder, std::string remedy = std::string{kReplaceIt});

    const Node& Project() const { return project; }
    const std::map<std::string, Definitions, std::less<>>& Kinds() const { return kinds; }
    const Definitions& OfKind(std::string_view kind) const;
    const Node* Find(std::string_view kind, std::string_view name) const;

    /// The file behind a path such as "sounds/bell.wav". A path that leads out of the media folders names nothing.
    std::optional<std::filesystem::path> FindMedia(std::string_view path) const;
    /// What to do about a media file that cannot be read.
    std::string RemedyFor(const std::filesystem::path& file) const;

    /// What was wrong with the files as such.
    const Faults& FileFaults() const { return faults; }

private:
    void AddDocument(const Node& document, Redefinition rule);
    void Define(const std::string& kind, const Node::Entry& definition, Redefinition rule);

    Node project;
    std::map<std::string, Definitions, std::less<>> kinds;
    struct MediaFolder {
        std::filesystem::path path;
        std::string remedy;
    };
    std::vector<MediaFolder> mediaFolders;
    Faults faults;
};

}  // namespace vorn
