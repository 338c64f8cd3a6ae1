#pragma once

#include <filesystem>
#include <string_view>

namespace vorn {

/// An empty folder that is removed, with all it holds, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file, making the folders on its way, and answers its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path;
};

}  // namespace vorn
