#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::media {

/// What one run of the generator did.
struct Report {
    int made = 0;
    int upToDate = 0;
    /// Each as `file:line: what was expected`.
    std::vector<std::string> faults;
};

/// Brings `output` up to date with the recipes under `recipes`: makes what is new or changed, on all cores, and
/// removes what it once made for a recipe that is gone. A different `version` makes everything anew.
Report Generate(const std::filesystem::path& recipes, const std::filesystem::path& output, std::string_view version);

}  // namespace vorn::media
