#pragma once

#include "engine/ui/device_keyboard.h"
#include "game/reactions/reaction_bases.h"

namespace vorn {

/// Lets the player type a line. The object stays busy until the entry closes.
class ShowDeviceKeyboardOnInteract final : public OnInteract {
public:
    static void Describe(Schema<ShowDeviceKeyboardOnInteract>& schema);

    Task<> DoOnInteract(CancellationToken token) override;

    /// With what was typed, however the entry was closed.
    Event<std::string> OnIntroduceTextInKeyboard;

private:
    Ref<DeviceKeyboard> keyboard;
};

}  // namespace vorn
