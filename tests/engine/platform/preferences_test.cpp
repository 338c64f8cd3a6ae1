/*
 * Checks that saved preferences survive restarts, damaged files, unreadable paths and a killed
 * process. Each Launch stands for one run of the program: it builds a world and opens its store on
 * a file, and leaving its scope ends that run. Most tests write a file or set values, launch again
 * or flush, and then compare the stored text, the values and the number of log messages. The last
 * test covers the JSON record reader and writer on its own.
 */
#include "engine/platform/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn {
namespace {

/// One run of the program on a file.
struct Launch {
    explicit Launch(const std::filesystem::path& file) { store.Open(file); }

    TestWorld world;
    // Must stay below world, from which it is fetched.
    Preferences& store = world.Get<Preferences>();
};

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // The user folder does not exist yet, so the first save has to create it.
    std::filesystem::path file = folder.Path() / "user/store.json";
};

TEST_F(PreferencesTest, ValuesOutlastTheProgramWithTheirTypes) {
    {
        Launch first{file};
        first.store.SetInt("Lives", -3);
        first.store.SetFloat("Music", 0.3f);
        first.store.SetFloat("Whole", 10);
        first.store.SetString("Name", "Año \"1\"\n");
        first.store.SetInt("Gone", 1);
        first.world.Frames();
        // Deleted after a frame has passed and without a Flush, so ending the run must still carry
        // the deletion to the file.
        first.store.DeleteKey("Gone");
    }
    Launch second{file};
    EXPECT_EQ(second.store.GetInt("Lives"), -3);
    EXPECT_EQ(second.store.GetFloat("Music"), 0.3f);
    EXPECT_EQ(second.store.GetFloat("Whole"), 10);
    EXPECT_EQ(second.store.GetString("Name"), "Año \"1\"\n");
    EXPECT_FALSE(second.store.HasKey("Gone"));
    // A whole number set as a float stays a float on disk, so reading it as an int gives the
    // fallback.
    EXPECT_EQ(second.store.GetInt("Whole", 7), 7);
    EXPECT_EQ(second.store.GetString("Lives"), "");
}

TEST_F(PreferencesTest, ValuesThatNoSetterWritesAreMissing) {
    // An int ends at 2147483647 and a float near 3.4e38, so c and d fit neither type.
    const Launch launch{folder.Write("odd.json", R"({"a":null,"b":[1],"c":9999999999,"d":1e300,"e":1})")};
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_FALSE(launch.store.HasKey(key)) << key;
    EXPECT_EQ(launch.store.AsText("e"), "1");
}

TEST_F(PreferencesTest, EachCorruptFileIsKeptAsideAndReadAsEmpty) {
    // A file cut short, JSON that is not an object, and nesting so deep that a parser with
    // unbounded recursion would run out of stack. The order matters, because each round finds the
    // earlier copies in place and has to pick the next free name.
    const std::pair<std::string, const char*> cases[] = {{R"({"Lives":3)", "user/store.json.corrupt"},
                                                         {"[1]", "user/store.json.corrupt2"},
                                                         {std::string(100'000, '['), "user/store.json.corrupt3"}};
    for (const auto& [text, aside] : cases) {
        Launch launch{folder.Write("user/store.json", text)};
        EXPECT_FALSE(launch.store.HasKey("Lives"));
        EXPECT_EQ(launch.world.Logged("corrupt"), 1);
        launch.store.SetInt("Lives", 1);
        launch.store.Flush();
        // The copy must match byte for byte, since it is all that is left of the user's data.
        EXPECT_EQ(folder.Read(aside), text);
        EXPECT_EQ(folder.Read("user/store.json"), R"({"Lives":1})");
    }
}

// Neither is corrupt: each may be whole once its disk or owner is put right, so it is neither moved nor replaced.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsAndTheValuesLiveInMemory) {
    // Makes a folder at a path that the first case then opens as if it were a file.
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path failing = folder.Path() / "failing.json";
    // Reading a process's memory at address 0 fails with an input/output error.
    std::filesystem::create_symlink("/proc/self/mem", failing);
    const std::pair<std::filesystem::path, const char*> cases[] = {{folder.Path() / "user", "it is a folder"},
                                                                   {failing, "Input/output error"}};
    for (const auto& [path, why] : cases) {
        {
            Launch launch{path};
            EXPECT_EQ(launch.world.Logged("cannot be read"), 1) << path;
            EXPECT_EQ(launch.world.Logged(why), 1) << path;
            launch.store.SetInt("Lives", 2);
            launch.world.Frames();
            // Neither the frame nor the Flush may attempt a save, as the count of "cannot be
            // saved" shows below.
            launch.store.Flush();
            EXPECT_EQ(launch.store.GetInt("Lives"), 2);
            EXPECT_EQ(launch.world.Logged("corrupt") + launch.world.Logged("cannot be saved"), 0) << path;
        }
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".corrupt")) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "user"));
    // A save that renamed its draft over the path would have replaced the link with a plain file.
    EXPECT_EQ(std::filesystem::read_symlink(failing), "/proc/self/mem");
}

TEST_F(PreferencesTest, AFileTooLargeToBeOursIsNotReadButKeptAside) {
    // Valid JSON whose padding alone fills the limit, so the few characters around it push it
    // over. Size is the one reason to refuse it.
    const std::string huge = R"({"Lives":3,"Pad":")" + std::string(Preferences::kLargestFile, ' ') + "\"}";
    Launch launch{folder.Write("user/store.json", huge)};
    EXPECT_FALSE(launch.store.HasKey("Lives"));
    EXPECT_EQ(launch.world.Logged("larger than 1024 KiB"), 1);
    launch.store.SetInt("Lives", 1);
    launch.store.Flush();
    EXPECT_EQ(folder.Read("user/store.json.corrupt").size(), huge.size());
    EXPECT_EQ(folder.Read("user/store.json"), R"({"Lives":1})");
}

TEST_F(PreferencesTest, AValueOutsideWhatItsKeyAllowsIsReadAndSavedAsTheNearestAllowedOne) {
    folder.Write("user/store.json", R"({"Music":5.5,"Look":-2.0,"Quality":7,"Language":1,"Size":"big","Lives":9})");
    TestWorld world;
    Preferences& store = world.Get<Preferences>();
    // The limits are set before Open, so they apply to what is read from the file.
    store.Limit("Music", 0, 1);
    store.Limit("Look", 1, 25);
    store.AllowOnly("Quality", {0, 1, 2}, 0);
    store.AllowOnly("Language", {0, 1}, 0);
    store.Limit("Size", 0.5f, 1.5f);
    store.Open(file);
    EXPECT_EQ(store.GetFloat("Music"), 1);
    EXPECT_EQ(store.GetFloat("Look"), 1);
    // 7 is not in the list, so the value given as the last argument is taken.
    EXPECT_EQ(store.GetInt("Quality"), 0);
    EXPECT_EQ(store.GetInt("Language"), 1);
    EXPECT_EQ(store.GetInt("Lives"), 9);
    // Music, Look and Quality are reported. Language is allowed, Lives has no limit yet, and Size
    // holds text, which a numeric limit leaves alone.
    EXPECT_EQ(world.Logged("which it may not"), 3);
    EXPECT_EQ(world.Logged("The preference Music holds 5.5, which it may not; it is read as 1"), 1);

    // Setters are held to the limits as well: 40 is stored as 25, and without another message, as
    // the final count of 4 confirms.
    store.SetFloat("Look", 40);
    store.SetInt("Quality", 2);
    store.Flush();
    EXPECT_EQ(folder.Read("user/store.json"),
              R"({"Language":1,"Lives":9,"Look":25.0,"Music":1.0,"Quality":2,"Size":"big"})");
    // A limit set once the file is open holds at once.
    store.AllowOnly("Lives", {3}, 3);
    EXPECT_EQ(store.GetInt("Lives"), 3);
    EXPECT_EQ(world.Logged("which it may not"), 4);
}

TEST_F(PreferencesTest, DraftsOfSavesCutOffAnHourAgoAreRemoved) {
    using namespace std::chrono_literals;
    const auto now = std::filesystem::file_time_type::clock::now();
    // Just the first may go. The second is too recent and could belong to a save still under way,
    // the third is a corrupt file kept aside, and the last belongs to another store.
    const std::pair<const char*, std::filesystem::file_time_type> files[] = {{"user/store.json.Ab12Cd", now - 2h},
                                                                             {"user/store.json.Zz9Yy0", now - 50min},
                                                                             {"user/store.json.corrupt", now - 2h},
                                                                             {"user/other.json.Ab12Cd", now - 2h}};
    for (const auto& [name, written] : files) std::filesystem::last_write_time(folder.Write(name, "{}"), written);
    const Launch launch{file};
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / files[0].first));
    for (const auto& [name, written] : std::span{files}.subspan(1)) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedOnce) {
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    Launch launch{folder.Write("plain", "") / "store.json"};
    launch.store.SetInt("Lives", 1);
    // No Flush here: the store has to attempt the save by itself as time passes.
    EXPECT_TRUE(launch.world.RunUntil([&] { return launch.world.Logged("cannot be saved") > 0; }, 1e6));
    launch.store.SetInt("Lives", 2);
    launch.store.Flush();
    // The second failure stays silent, or a full disk would fill the log as well.
    EXPECT_EQ(launch.world.Logged("cannot be saved"), 1);
    EXPECT_EQ(launch.store.GetInt("Lives"), 2);
}

// The program is killed from outside 200 times, a few frames into a stream of saves, so that the blow falls at every
// stage of a write: while the draft is filled, synced, renamed, or between two saves.
TEST_F(PreferencesTest, AProgramThatIsKilledWhileWritingLeavesAWholeFile) {
    constexpr std::size_t kLength = 200'000;
    constexpr int kKills = 200;
    // The fixed seed repeats the same counts of beats, while the exact moment of each kill still
    // varies with the scheduler.
    std::minstd_rand random{7};
    for (int round = 0; round < kKills; ++round) {
        // The child sends one byte through this pipe after each write, which tells the parent how
        // far it has come.
        int frames[2];
        ASSERT_EQ(pipe(frames), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(frames[0]);
            Launch doomed{file};
            for (int write = 0;; ++write) {
                // Each write repeats a single letter and moves on to the next, so a file mixed
                // from two saves would show two letters.
                doomed.store.SetString("Long", std::string(kLength, static_cast<char>('a' + write % 26)));
                doomed.world.Frames();
                // From then on there is always a whole file to lose.
                if (write == 0) doomed.store.Flush();
                const char beat = 0;
                // Leaves at once, without running the destructors and exit handlers that the child
                // copied from the test program.
                if (::write(frames[1], &beat, 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early,
        // instead of waiting forever.
        close(frames[1]);
        char beat = 0;
        for (auto beats = std::uniform_int_distribution{1, 6}(random); beats > 0; --beats) {
            ASSERT_EQ(read(frames[0], &beat, 1), 1);
        }
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot still be writing when the file
        // is opened below.
        waitpid(child, nullptr, 0);
        close(frames[0]);

        const Launch next{file};
        const std::string value = next.store.GetString("Long");
        ASSERT_EQ(value.size(), kLength) << "after kill " << round;
        // A single letter throughout means that the value comes from one save.
        EXPECT_EQ(std::ranges::count(value, value.front()), kLength);
        ASSERT_EQ(next.world.Logged("corrupt"), 0) << "after kill " << round;
    }
}

struct Entry {
    // One list serves reading and writing, and its order is the order in which members are
    // written.
    void ListJson(JsonMembers& members) { members.Add("name", name).Add("open", open); }
    std::string name;
    bool open = false;
};

struct Record {
    void ListJson(JsonMembers& members) { members.Add("Zeta", entries).Add("Alpha", count); }
    // Empty is written as null, which keeps a missing list apart from one without entries.
    std::optional<std::vector<Entry>> entries;
    int count = 0;
};

TEST(JsonRecords, AreCompactInTheirOwnOrderAndForgivingToRead) {
    // The second case shows the forgiveness: the 3 is no object and is dropped, 1 is no bool and
    // leaves open false, 1e99 fits no int and leaves 0, and the unknown Other is passed over.
    const std::pair<const char*, const char*> cases[] = {{R"({"Alpha": 2, "Zeta": [{"open": true, "name": "é\""}]})",
                                                          R"({"Zeta":[{"name":"é\"","open":true}],"Alpha":2})"},
                                                         {R"({"Zeta": [3, {"open": 1}], "Alpha": 1e99, "Other": 0})",
                                                          R"({"Zeta":[{"name":"","open":false}],"Alpha":0})"},
                                                         {"{}", R"({"Zeta":null,"Alpha":0})"}};
    for (const auto& [text, again] : cases) EXPECT_EQ(ToJson(FromJson<Record>(text).value()), again);
    // Forgiveness ends at the outermost level: text that is not a whole JSON object gives no
    // record at all.
    for (const char* text : {"", "[]", "{", "7"}) EXPECT_FALSE(FromJson<Record>(text)) << text;
}

}  // namespace
}  // namespace vorn
