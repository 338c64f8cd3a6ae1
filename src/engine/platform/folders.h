#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/content.h"

namespace vorn {

/// Reads a content folder together with the media that were generated beside the program. Without a folder it takes the
/// nearest `content` above the program, whatever the working directory. Throws when there is none.
std::shared_ptr<Content> LoadContent(std::filesystem::path folder = {});

/// Where the system lets this user's programs keep their files, with `name` added; empty when there is no such place.
std::filesystem::path UserDataFolder(const std::string& name);

}  // namespace vorn
