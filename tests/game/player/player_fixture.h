#pragma once

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/element_probe.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/support/game_world.h"

namespace vorn {

/// The shipped player and controls on a tiled floor, a day under way. He stands at the origin and faces +Z. The screens
/// and the item pool around him are reduced to what he asks of them.
class PlayerTest : public testing::Test {
protected:
    static constexpr float kStandingHeight = 0.87f;
    static constexpr float kCrouchedHeight = 0.42f;

    PlayerTest();
    ~PlayerTest() override;

    /// These two do to the player what the main controller does.
    void BeginDay();
    void EndDay();

    /// Presses and releases a key, and lets what follows settle.
    void Press(Key key, double seconds = 0.6);
    void Hold(Key key, double seconds);
    /// Taps an element with a finger; fails the test when it cannot be tapped.
    void Tap(std::string_view element, double seconds = 0.6);
    void SwitchScheme() { Press(Key::F1, 1); }
    ElementProbe Probe(std::string_view element) { return ElementProbe::Of(*FindElement(world, element)); }
    bool Shows(std::string_view element) { return Probe(element).visible; }

    void AimAt(std::string_view object);
    Vec3 Position() const { return player->PlayerMovement()->CharacterController()->GetTransform().Position(); }
    Transform& Eye() const { return *player->PlayerCamera()->Transform(); }
    int Played(std::string_view soundGroup);
    int HintsOpened() const;
    const std::string& LastMessage();

    struct Surroundings;
    std::unique_ptr<Surroundings> surroundings;
    GameWorld world;
    Input& input = world.Get<Input>();
    Ref<IPlayer> player;
    Ref<IGameInputControllerManager> manager;
    Ref<IPlayerInputController> controller;
};

}  // namespace vorn
