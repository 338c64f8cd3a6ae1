#pragma once

#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace vorn {

/// Damaged copies of `whole`, a good file of the kind that `extension` names, written into `folder`: one that is not
/// there, one with only its first `headerBytes`, one cut in half, and one that holds text. A reader must refuse each.
inline std::vector<std::filesystem::path> WriteDamagedCopies(const TemporaryFolder& folder, const std::string& whole,
                                                             const std::string& extension, std::size_t headerBytes) {
    const std::pair<std::string, std::string> copies[] = {
        {"absent", ""},
        {"header", whole.substr(0, headerBytes)},
        {"cut", whole.substr(0, whole.size() / 2)},
        {"text", "not what its name says"},
    };
    std::vector<std::filesystem::path> files;
    for (const auto& [name, bytes] : copies) {
        const std::filesystem::path file = folder.Path() / (name + "." + extension);
        if (!bytes.empty()) folder.Write(file.filename(), bytes);
        files.push_back(file);
    }
    return files;
}

}  // namespace vorn
