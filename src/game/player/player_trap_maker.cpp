/*
 * Runs the trap button, which places a trap while any are left and otherwise offers a rewarded
 * video. RefreshButton is the one place that decides between the two, from trapAmount, and it is
 * called after each event that can change the answer. The press connection holds the button's
 * current handler, and videoResult is connected only while a video is awaited.
 */
#include "game/player/player_trap_maker.h"

#include "engine/physics/physics.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/scenes.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

namespace {

constexpr float kDeepestFloor = 10;
constexpr float kTrapLift = 0.1f;
constexpr int kTrapsPerVideo = 3;

/// The second child of the button's first child.
SceneObject& CountBadge(const IGameInputView& button) {
    return *button.Transform()->GetObject().Children().at(0)->Children().at(1);
}

}  // namespace

void PlayerTrapMaker::Describe(Schema<PlayerTrapMaker>& schema) {
    schema.Required("trapTemplate", &PlayerTrapMaker::trapTemplate)
        .Required("trapTransform", &PlayerTrapMaker::trapTransform)
        .Required("putTrapSprite", &PlayerTrapMaker::putTrapSprite)
        .Required("videoPutTrapSprite", &PlayerTrapMaker::videoPutTrapSprite)
        .Required("layerMask", &PlayerTrapMaker::layerMask)
        .Required("cantPutTrapText", &PlayerTrapMaker::cantPutTrapText)
        .Inject(&PlayerTrapMaker::gameInputControllerManager, &PlayerTrapMaker::factory, &PlayerTrapMaker::adsService,
                &PlayerTrapMaker::analyticsService, &PlayerTrapMaker::localizationService, &PlayerTrapMaker::canvasRoot,
                &PlayerTrapMaker::physics);
}

void PlayerTrapMaker::OnStart() {
    adsService->OnRewardedVideoAvailableEvent.AddOnce(this, &PlayerTrapMaker::OnRewardedVideoAvailable);
}

void PlayerTrapMaker::OnStartGame(int startAmount) {
    trapAmount = startAmount;
    RefreshButton();
}

void PlayerTrapMaker::OnFrame() {
    // The button is null until OnStartGame, so nothing happens before a game begins.
    if (!button || button == TrapButton()) return;
    // F1 leaves the trap buttons of both schemes as they were; the player would lose his with the old one.
    const Ref<IGameInputView> old = std::exchange(button, TrapButton());
    // The new scheme's button takes over the visibility of the old one.
    if (old->Visible()) {
        button->Show(CancellationToken{});
    } else {
        button->Hide(CancellationToken{});
    }
    // While a video shows, its result does the refresh.
    if (!videoResult.IsConnected()) RefreshButton();
}

void PlayerTrapMaker::OnRewardedVideoAvailable(bool available) {
    // With traps left the button works regardless of videos; with none, it follows their
    // availability.
    TrapButton()->CanInteract(trapAmount != 0 || available);
}

Ref<IGameInputView> PlayerTrapMaker::TrapButton() const {
    return gameInputControllerManager->GameInputController()->TrapInputView();
}

void PlayerTrapMaker::RefreshButton() {
    button = TrapButton();
    const bool hasTraps = trapAmount > 0;
    // Assigning press drops the previous connection, so one press runs one handler, even after the
    // button has changed.
    press = button->OnActionBegin.Connect(this, hasTraps ? &PlayerTrapMaker::PutTrap : &PlayerTrapMaker::OfferVideo);
    button->ChangeIcon(hasTraps ? putTrapSprite : videoPutTrapSprite);
    CountBadge(*button).SetActive(hasTraps);
    if (hasTraps) button->ChangeText(std::to_string(trapAmount));
    button->CanInteract(hasTraps || adsService->RewardedVideoReady());
}

void PlayerTrapMaker::PutTrap() {
    const Ref<IPlayer> player = GetObject().FindInParents<IPlayer>();
    if (!player) return;
    // A crouching player without headroom gets a message and keeps his trap.
    if (!player->IsStanding() && !player->CanStandup()) {
        canvasRoot->GameMessageView()->ShowMessage(localizationService->GetLocalizedText(cantPutTrapText),
                                                   CancellationToken{});
        return;
    }
    // Looks for a floor up to 10 units straight down and sets the trap 0.1 above it: floor at y 2,
    // trap at 2.1. With no floor in reach, nothing is placed and the count stays.
    if (const auto floor = physics->CastRay({trapTransform->Position(), -kUp}, kDeepestFloor, layerMask)) {
        const Ref<SceneObject> trap = factory->InstantiateTemplate(trapTemplate);
        trap->GetTransform().SetPose(floor->point + kUp * kTrapLift, trapTransform->Rotation());
        --trapAmount;
    }
    // Placing the last trap takes the count from 1 to 0, and this turns the button into the video
    // offer.
    RefreshButton();
}

void PlayerTrapMaker::OfferVideo() {
    // The video may have become unavailable since the button was last refreshed.
    if (!adsService->RewardedVideoReady()) return;
    // The result is connected before the video starts, so an early answer is not missed. The press
    // is cut, so a second tap cannot start another video; the refresh in OnVideoResult restores
    // it.
    videoResult = adsService->RewardedAdResult.Connect(this, &PlayerTrapMaker::OnVideoResult);
    press.Disconnect();
    adsService->ShowRewardedAd("TrapsInGame");
}

void PlayerTrapMaker::OnVideoResult(bool finished) {
    videoResult.Disconnect();
    // An unfinished video earns nothing, but the button is still refreshed. A finished one takes
    // the count from 0 to 3.
    if (finished) {
        analyticsService->SimpleEvent("RewardedVideoForTrapsInGame");
        trapAmount += kTrapsPerVideo;
    }
    RefreshButton();
}

}  // namespace vorn
