/*
 * Loads YAML files into named definitions and finds media files by relative path. `AddFolder`
 * lists the files, parses them on several threads, and then merges the documents one after another
 * on the calling thread. `AddDocument` checks the outer shape and passes each definition to
 * `Define`, which decides what a repeated name means. Faults are collected along the way instead
 * of thrown, so one bad file does not hide those in the others.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/content/yaml.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kParserThreads = 4;

struct ContentFile {
    fs::path path;
    std::string name;
    Node document;
    Faults faults;
};

/// Follows links, so that a link cannot lead out either.
bool IsFileInside(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    // `relative` resolves links in both paths first. For the folder /a/media, the file /a/x.wav
    // gives "../x.wav", which is refused by its first part.
    const fs::path relative = fs::relative(file, folder, error);
    return !error && !relative.empty() && *relative.begin() != "..";
}

std::vector<ContentFile> ListFiles(const fs::path& folder, Faults& faults) {
    std::vector<ContentFile> files;
    std::error_code error;
    // The overloads with an error code do not throw; a failure ends the loop and is reported
    // below, and the files found so far are kept.
    for (fs::recursive_directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        const fs::path name = entry->path().lexically_relative(folder);
        // The full relative path is compared, so a folder named recipes deeper down is still
        // entered.
        if (name == "recipes") entry.disable_recursion_pending();
        if (name.extension() != ".yaml") continue;
        if (IsFileInside(entry->path(), folder)) {
            files.push_back({.path = entry->path(), .name = name.string()});
        } else {
            faults.Add(fmt::format("{}:1: expected a file inside the content folder", name.string()));
        }
    }
    if (error) faults.Add(fmt::format("{}: cannot read the content folder: {}", folder.string(), error.message()));
    // A directory is listed in no particular order. Sorting fixes which definition counts as the
    // first and how the parts of a scene line up.
    std::ranges::sort(files, {}, &ContentFile::name);
    return files;
}

void Parse(ContentFile& file) {
    const std::ifstream stream{file.path, std::ios::binary};
    if (!stream) {
        file.faults.Add(fmt::format("{}:1: cannot read the file", file.name));
        return;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    file.document = ParseYaml(text.str(), file.name, file.faults);
}

/// Parsing is most of the program's start-up time, and the files do not depend on each other.
void ParseSideBySide(std::vector<ContentFile>& files) {
    // Each thread draws the next index until none is left, so no two parse the same file and a
    // long file does not hold up the rest. `Parse` writes to its own `ContentFile` alone, faults
    // included, so no lock is needed. The threads are declared after the counter and join when
    // they are destroyed, before the counter goes.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads;
    threads.reserve(kParserThreads);
    for (unsigned thread = 0; thread < kParserThreads; ++thread) {
        threads.emplace_back([&] {
            for (std::size_t index = next++; index < files.size(); index = next++) Parse(files[index]);
        });
    }
}

}  // namespace

void Content::AddFolder(const fs::path& folder) {
    AddMediaFolder(folder / "media");
    std::vector<ContentFile> files = ListFiles(folder, faults);
    ParseSideBySide(files);
    // Goes by the sorted order, not by which thread finished first, so results and messages are
    // the same on each run.
    for (const ContentFile& file : files) {
        faults.Add(file.faults);
        AddDocument(file.document, Redefinition::Merge);
    }
}

void Content::AddText(const std::string& yaml, const std::string& fileName, Redefinition rule) {
    AddDocument(ParseYaml(yaml, fileName, faults), rule);
}

void Content::AddMediaFolder(fs::path folder, std::string remedy) {
    mediaFolders.push_back({std::move(folder), std::move(remedy)});
}

void Content::AddDocument(const Node& document, Redefinition rule) {
    // An empty document is null and adds nothing. Any other value that is not a map has no
    // entries, so the loop below skips it after the fault.
    if (!document.IsMap() && !document.IsNull()) faults.Expected(document, "a map of kinds, such as Template or Scene");
    for (const auto& [kind, definitions] : document.Entries()) {
        if (!definitions.IsMap()) {
            faults.Expected(definitions, fmt::format("a map under '{}'", kind.Text()));
        } else if (kind.Text() != "Project") {
            for (const Node::Entry& definition : definitions.Entries()) Define(kind.Text(), definition, rule);
        } else if (project.IsNull() || rule == Redefinition::Replace) {
            project = definitions;
        } else {
            faults.Add(kind, fmt::format("the Project is already defined at {}", project.Where()));
        }
    }
}

void Content::Define(const std::string& kind, const Node::Entry& definition, Redefinition rule) {
    const auto& [name, value] = definition;
    // Must be checked before storing, since the parts of a scene are joined item by item.
    if (kind == kScene && !value.IsList()) {
        faults.Expected(value, "a list of objects");
        return;
    }
    const auto [known, isNew] = kinds[kind].try_emplace(name.Text(), value);
    Node& stored = known->second;
    if (isNew || rule == Redefinition::Replace) {
        stored = value;
    } else if (kind == kScene) {
        // Nodes are immutable, so a new list is built. Two objects from one file and three from a
        // later one give five, in that order, under the place of the first.
        std::vector<Node> objects{stored.Items().begin(), stored.Items().end()};
        objects.insert(objects.end(), value.Items().begin(), value.Items().end());
        stored = Node::List(std::move(objects), stored.GetPlace());
    } else {
        // The earlier definition stays in force.
        faults.Add(name, fmt::format("{} '{}' is already defined at {}", kind, name.Text(), stored.Where()));
    }
}

const Content::Definitions& Content::OfKind(std::string_view kind) const {
    // Static, so that the returned reference stays valid for a kind that has no definitions.
    static const Definitions kNone;
    const auto found = kinds.find(kind);
    return found == kinds.end() ? kNone : found->second;
}

const Node* Content::Find(std::string_view kind, std::string_view name) const {
    const Definitions& definitions = OfKind(kind);
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

std::optional<fs::path> Content::FindMedia(std::string_view path) const {
    for (const auto& [folder, remedy] : mediaFolders) {
        // The first folder that has the file wins. The check also turns down a path that climbs
        // out with "..", even if a file exists there.
        if (fs::path file = folder / path; IsFileInside(file, folder)) return file;
    }
    return std::nullopt;
}

std::string Content::RemedyFor(const fs::path& file) const {
    for (const auto& [folder, remedy] : mediaFolders) {
        if (IsFileInside(file, folder)) return remedy;
    }
    return std::string{kReplaceIt};
}

}  // namespace vorn
