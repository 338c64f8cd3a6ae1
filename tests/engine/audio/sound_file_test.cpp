#include "engine/audio/sound_file.h"

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

namespace vorn {
namespace {

using testing::HasSubstr;

std::string ShippedSound() {
    std::ifstream file{VORN_MEDIA_DIR "/sounds/doors/drawer_open_1.wav", std::ios::binary};
    return (std::stringstream{} << file.rdbuf()).str();
}

TEST(SoundFiles, WholeOnesAreReadAndBrokenOnesNameTheFileAndTheFault) {
    const TemporaryFolder folder;
    const std::string whole = ShippedSound();
    ASSERT_GT(whole.size(), 1000U);
    const SoundSamples read = ReadSoundFile(folder.Write("whole.wav", whole));
    EXPECT_GT(read.samples.size(), 0U);
    EXPECT_GT(SecondsOfSoundFile(folder.Write("whole.wav", whole)), 0);

    const std::pair<std::string, std::string> cases[] = {
        {"absent.wav", ""},
        {"header.wav", whole.substr(0, 20)},
        {"cut.wav", whole.substr(0, whole.size() / 2)},
        {"text.wav", "not a sound at all"},
    };
    for (const auto& [name, bytes] : cases) {
        const std::filesystem::path file = folder.Path() / name;
        if (!bytes.empty()) folder.Write(name, bytes);
        for (const auto& read :
             {std::function{[&] { ReadSoundFile(file); }}, std::function{[&] { SecondsOfSoundFile(file); }}}) {
            try {
                read();
                ADD_FAILURE() << name << " was read";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("Cannot read the sound " + file.string() + ": ")) << name;
            }
        }
    }
}

}  // namespace
}  // namespace vorn
