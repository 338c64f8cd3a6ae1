/*
 * Binds the views of each control scheme to named fields. The base binds what both schemes share,
 * and each scheme adds the rewarded video view itself.
 */
#include "game/player/input/schemes.h"

#include "game/ui/interfaces/message_views.h"

namespace vorn {

// The rewarded video view is absent here because the schemes use different keys for it.
void GameInputScheme::Describe(Schema<GameInputScheme>& schema) {
    schema.Base<View>()
        .Required("controllerView", &GameInputScheme::controllerView)
        .Required("movementInput", &GameInputScheme::movementInput)
        .Required("lookInput", &GameInputScheme::lookInput)
        .Required("interactInputView", &GameInputScheme::interactInputView)
        .Required("dropItemInputView", &GameInputScheme::dropItemInputView)
        .Required("shootWeaponInputView", &GameInputScheme::shootWeaponInputView)
        .Required("actionButtonInputView", &GameInputScheme::actionButtonInputView)
        .Required("hintInputView", &GameInputScheme::hintInputView)
        .Required("standUpInputView", &GameInputScheme::standUpInputView)
        .Required("bendDownInputView", &GameInputScheme::bendDownInputView)
        .Required("hidingPlaceInputView", &GameInputScheme::hidingPlaceInputView)
        .Required("exitHidingPlaceInputView", &GameInputScheme::exitHidingPlaceInputView)
        .Required("pauseGameInputView", &GameInputScheme::pauseGameInputView)
        .Required("openDiaryInputView", &GameInputScheme::openDiaryInputView)
        .Required("trapInputView", &GameInputScheme::trapInputView)
        .Required("cheaterInputView", &GameInputScheme::cheaterInputView)
        .Required("itemInfoView", &GameInputScheme::itemInfoView);
}

void GameInputControllerMobile::Describe(Schema<GameInputControllerMobile>& schema) {
    // The key differs from the keyboard scheme's, yet both fill the same inherited member, so
    // RewardedVideoAdView works for either.
    schema.Base<GameInputScheme>()
        .Required("rechargeWeaponAdView", &GameInputControllerMobile::rewardedVideoAdView)
        .Method("HideItemInfoView", &GameInputControllerMobile::HideItemInfoView);
}

// Starts the fade and returns without waiting. The new token is tied to no caller, so nobody can
// cancel the hiding through it.
void GameInputControllerMobile::HideItemInfoView() { ItemInfoView()->Hide(CancellationToken{}); }

// Builds on the base description, so the shared views are required here too.
void GameInputControllerPC::Describe(Schema<GameInputControllerPC>& schema) {
    schema.Base<GameInputScheme>().Required("rewardedVideoAdView", &GameInputControllerPC::rewardedVideoAdView);
}

}  // namespace vorn
