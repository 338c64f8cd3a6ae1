#pragma once

#include "support/test_world.h"

namespace vorn {

/// A test world that knows every type of the game and all the shipped content.
class GameWorld : public TestWorld {
public:
    /// `definitions` are added to the shipped content, and replace what has the same name there.
    explicit GameWorld(const std::string& definitions = "", std::uint64_t seed = 1);

    /// Binds the shipped services, the player and the screens, without the main controller and its run loop, and steps
    /// one frame. To put something else behind an interface, call `GetContainer().BindInstance` first.
    void InstallServices();
};

/// The fixture of a test that needs the shipped services and no content of its own.
class GameTest : public testing::Test {
protected:
    GameTest() { world.InstallServices(); }

    GameWorld world;
};

}  // namespace vorn
