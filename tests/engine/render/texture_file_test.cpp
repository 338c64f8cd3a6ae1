/*
 * Loads a shipped image whole and then in damaged copies, all written to a temporary folder. A
 * damaged copy must fail with an error that gives its full path and a cause.
 */
#include <fstream>
#include <sstream>

#include "engine/render/texture.h"
#include "support/damaged_files.h"

namespace vorn {
namespace {

using testing::HasSubstr;

TEST(ImageFiles, WholeOnesAreReadAndBrokenOnesNameTheFileAndTheFault) {
    const TemporaryFolder folder;
    std::ifstream shipped{VORN_MEDIA_DIR "/textures/brick.png", std::ios::binary};
    const std::string whole = (std::stringstream{} << shipped.rdbuf()).str();
    // If the shipped image cannot be opened, `whole` is empty and the damaged copies would prove
    // nothing, so the test stops here.
    ASSERT_GT(whole.size(), 1000U);
    EXPECT_TRUE(Texture::Load(folder.Write("whole.png", whole)));

    for (const std::filesystem::path& file : WriteDamagedCopies(folder, whole, "png", 30)) {
        try {
            Texture::Load(file);
            ADD_FAILURE() << file.filename() << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot read the image " + file.string() + ": ")) << file.filename();
        }
    }
}

}  // namespace
}  // namespace vorn
