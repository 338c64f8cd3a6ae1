#pragma once

#include "engine/scene/component.h"

namespace vorn {

class InputField;

/// A one-line text entry over everything else, which keeps all keys from the game while it is open. It closes when its
/// editing ends (see `InputField`).
class DeviceKeyboard final : public System {
public:
    explicit DeviceKeyboard(World& world) : world(world) {}

    /// Does nothing when it is open already.
    void Open(std::string_view text = {});
    void Close();
    bool IsVisible() const;
    /// What is typed so far or, once it is closed, what it ended with.
    std::string_view Text() const;

private:
    void Build();
    void Hide() { screen->SetActive(false); }

    World& world;
    Ref<SceneObject> screen;
    Ref<InputField> field;
};

}  // namespace vorn
