#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"

namespace vorn {

/// A real, headless world whose clock the test steps. An error in its log fails the test unless the test takes it.
class TestWorld : public World {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// `definitions` is the text of a content file: templates, assets, scenes.
    explicit TestWorld(const std::string& definitions = "", std::uint64_t seed = 1);
    explicit TestWorld(std::shared_ptr<const Content> content, std::uint64_t seed = 1);
    ~TestWorld();

    /// Adds a YAML list of objects, as a scene load does, and answers the first. `OnStart` comes with the next frame.
    SceneObject& Spawn(const std::string& objects);

    /// These throw when there is no such object or component. Inactive objects are found too.
    SceneObject& Object(std::string_view path);
    template <class T>
    T& On(std::string_view path) {
        return Object(path).Require<T>();
    }
    template <class T>
    T& First() {
        return *GetScene().Find<T>(Search::IncludeInactive);
    }
    template <class T>
    T& Resolve() {
        return *GetContainer().Resolve<T>();
    }

    void Frames(int count = 1);
    /// Steps through that much wall time.
    void Run(double seconds);
    /// Steps until the condition holds, and answers false when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Steps until the task is done and answers its result; throws when the time runs out first.
    template <class T>
    T Finish(const Task<T>& task, double seconds = 30) {
        std::ignore = RunUntil([&] { return task.IsDone(); }, seconds);
        return task.Result();
    }
    void SetFrameRate(double framesPerSecond) { frameSeconds = 1 / framesPerSecond; }

    /// How many lines of any level contain the text.
    int Logged(std::string_view text) const;
    /// Removes the errors that contain the text, so that they do not fail the test, and answers their number.
    int TakeErrors(std::string_view text);

private:
    struct Lines {
        std::vector<std::string> all;
        std::vector<std::string> errors;
        bool closing = false;
    };

    /// Shared with the log's handler, which outlives this class's members.
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    double frameSeconds = kFrame;
};

/// For `EXPECT_THAT(position, IsNear(Vec3{1, 0, 0}))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

/// How often this thread allocates while the action runs.
int CountAllocations(const std::function<void()>& action);

}  // namespace vorn

namespace glm {

void PrintTo(const vec3& vector, std::ostream* stream);

}  // namespace glm
