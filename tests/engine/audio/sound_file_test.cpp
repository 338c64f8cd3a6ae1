/*
 * Reads a shipped sound whole and then in damaged copies, through both functions that open such
 * files; a damaged copy must raise an error that names the file.
 */
#include "engine/audio/sound_file.h"

#include <fstream>
#include <sstream>

#include "support/damaged_files.h"

namespace vorn {
namespace {

using testing::HasSubstr;

std::string ShippedSound() {
    std::ifstream file{VORN_MEDIA_DIR "/sounds/doors/drawer_open_1.wav", std::ios::binary};
    // A file that cannot be opened gives an empty string, which the test's check of the size
    // catches before copies are made.
    return (std::stringstream{} << file.rdbuf()).str();
}

TEST(SoundFiles, WholeOnesAreReadAndBrokenOnesNameTheFileAndTheFault) {
    const TemporaryFolder folder;
    const std::string whole = ShippedSound();
    ASSERT_GT(whole.size(), 1000U);
    const SoundSamples read = ReadSoundFile(folder.Write("whole.wav", whole));
    EXPECT_GT(read.samples.size(), 0U);
    EXPECT_GT(SecondsOfSoundFile(folder.Write("whole.wav", whole)), 0);

    for (const std::filesystem::path& file : WriteDamagedCopies(folder, whole, "wav", 20)) {
        for (const auto& read :
             {std::function{[&] { ReadSoundFile(file); }}, std::function{[&] { SecondsOfSoundFile(file); }}}) {
            try {
                read();
                // Reached only when a damaged copy was accepted; the failure is noted and the
                // remaining copies are still tried.
                ADD_FAILURE() << file.filename() << " was read";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("Cannot read the sound " + file.string() + ": "))
                    << file.filename();
            }
        }
    }
}

}  // namespace
}  // namespace vorn
