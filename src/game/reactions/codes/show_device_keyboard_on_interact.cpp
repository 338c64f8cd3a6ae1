#include "game/reactions/codes/show_device_keyboard_on_interact.h"

#include "engine/async/scope_guard.h"

namespace vorn {

void ShowDeviceKeyboardOnInteract::Describe(Schema<ShowDeviceKeyboardOnInteract>& schema) {
    schema.Inject(&ShowDeviceKeyboardOnInteract::keyboard);
}

Task<> ShowDeviceKeyboardOnInteract::DoOnInteract(CancellationToken) {
    keyboard->Open();
    // The entry outlives the level, and would keep all keys from the menu.
    ScopeExit closeWithComponent{[this] { keyboard->Close(); }};
    co_await WaitUntil([this] { return !keyboard->IsVisible(); });
    closeWithComponent.Dismiss();
    OnIntroduceTextInKeyboard.Raise(std::string{keyboard->Text()});
}

}  // namespace vorn
