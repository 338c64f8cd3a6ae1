/*
 * Extends the engine's world for tests: it builds the content, steps frames of a set length and
 * records the log. The handler connected in the constructor fills the shared lines, which `Logged`
 * counts and `TakeErrors` thins out. Errors that are left when the destructor runs become test
 * failures.
 */
#include "support/test_world.h"

#include "engine/content/yaml.h"

namespace vorn {
namespace {

std::shared_ptr<const Content> InlineContent(const std::string& definitions) {
    auto content = std::make_shared<Content>();
    content->AddText(definitions, "inline.yaml");
    content->AddMediaFolder(VORN_MEDIA_DIR);
    content->FileFaults().ThrowIfAny();
    return content;
}

// Holds only a view, so the matcher must not outlive the text.
auto Contains(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

TestWorld::TestWorld(const std::string& definitions, std::uint64_t seed)
    : TestWorld(InlineContent(definitions), seed) {}

TestWorld::TestWorld(std::shared_ptr<const Content> content, std::uint64_t seed) : World(std::move(content), seed) {
    const auto record = [lines = lines](LogLevel level, std::string_view line) {
        lines->all.emplace_back(line);
        if (level != LogLevel::Error) return;
        lines->errors.emplace_back(line);
        if (lines->closing) ADD_FAILURE() << "error while the world ended: " << line;
    };
    Log().OnLine.Connect(nullptr, record).Keep();
}

TestWorld::~TestWorld() {
    for (const std::string& error : lines->errors) ADD_FAILURE() << "error in the log: " << error;
    // The base class's destructor runs after this one and may still log; from here on the handler
    // reports an error at once, as the list is no longer read.
    lines->closing = true;
}

SceneObject& TestWorld::Spawn(const std::string& objects) {
    Faults faults;
    const Node list = ParseYaml(objects, "spawn.yaml", faults);
    faults.ThrowIfAny();
    // `at` throws when the list made no object.
    return *GetScene().AddObjects(list).at(0);
}

SceneObject& TestWorld::Object(std::string_view path) {
    const Ref<SceneObject> object = GetScene().FindObject(path);
    if (!object) throw std::logic_error(fmt::format("there is no object '{}'", path));
    return *object;
}

void TestWorld::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(frameSeconds);
}

// Rounds to whole frames: 1.6 seconds at 60 frames per second are 96 steps.
void TestWorld::Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Wall time, so the wait also ends while the game's time is stopped.
    const double deadline = GetClock().Now(TimeBase::Wall) + seconds;
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition()) {
        if (GetClock().Now(TimeBase::Wall) >= deadline) return false;
        Frames();
    }
    return true;
}

int TestWorld::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines->all, Contains(text)));
}

int TestWorld::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(lines->errors, Contains(text)));
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return testing::ResultOf(
        "distance to " + testing::PrintToString(expected),
        [expected](Vec3 actual) { return Distance(actual, expected); }, testing::Le(tolerance));
}

}  // namespace vorn

void glm::PrintTo(const vec3& vector, std::ostream* stream) {
    *stream << fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
}
