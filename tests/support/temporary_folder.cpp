/*
 * Gives a test its own folder under the framework's temporary directory, with file access by
 * relative name, and removes it at the end.
 */
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vorn {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` replaces the X's in place, so it needs a mutable string.
    std::string name = testing::TempDir() + "vorn-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
    return file;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream{path / name, std::ios::binary}.rdbuf();
    return bytes.str();
}

}  // namespace vorn
