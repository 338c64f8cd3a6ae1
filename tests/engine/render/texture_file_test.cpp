#include <fstream>
#include <sstream>

#include "engine/render/texture.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using testing::HasSubstr;

TEST(ImageFiles, WholeOnesAreReadAndBrokenOnesNameTheFileAndTheFault) {
    const TemporaryFolder folder;
    std::ifstream shipped{VORN_MEDIA_DIR "/textures/brick.png", std::ios::binary};
    const std::string whole = (std::stringstream{} << shipped.rdbuf()).str();
    ASSERT_GT(whole.size(), 1000U);
    EXPECT_TRUE(Texture::Load(folder.Write("whole.png", whole)));

    const std::pair<std::string, std::string> cases[] = {
        {"absent.png", ""},
        {"header.png", whole.substr(0, 30)},
        {"cut.png", whole.substr(0, whole.size() / 2)},
        {"text.png", "not a picture at all"},
    };
    for (const auto& [name, bytes] : cases) {
        const std::filesystem::path file = folder.Path() / name;
        if (!bytes.empty()) folder.Write(name, bytes);
        try {
            Texture::Load(file);
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot read the image " + file.string() + ": ")) << name;
        }
    }
}

}  // namespace
}  // namespace vorn
