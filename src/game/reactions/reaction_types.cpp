#include "game/reactions/reaction_types.h"

#include "game/reactions/buttons/show_rewarded_video_button_on_select.h"
#include "game/reactions/codes/show_device_keyboard_on_interact.h"

namespace vorn {

void RegisterReactionTypes(TypeRegistry& types) {
    types.Add<ShowRewardedVideoButtonOnSelect, ShowDeviceKeyboardOnInteract>();
}

}  // namespace vorn
