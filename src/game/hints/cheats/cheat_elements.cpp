/*
 * Implements the things a cheat can give: an item, a trip to a puzzle, a code, or whichever of
 * these a selector has picked for the run. Each has a name, a position and a text, and does its
 * work in `DoCheat`. The shared base then runs the consequences found on the same object, at the
 * point that the kind chooses. Items go to the player's hand, a puzzle moves the player behind a
 * screen transition, and a code is shown as a message.
 */
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/items/item_data_asset.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/hints/catalogue/puzle_data_asset.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/cheats.h"
#include "game/interaction/interfaces/hiding.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/player_control.h"
#include "game/player/interfaces/player.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

// Holds the text and runs the consequences. It does not call them by itself: each kind does so in
// its own `DoCheat`, since the right moment differs.
class CheatElement : public Component, public virtual ICheatElement {
public:
    static void Describe(Schema<CheatElement>& schema) {
        schema.Field("text", &CheatElement::text)
            .Field("checkableEventItemNotUseful", &CheatElement::checkableEventItemNotUseful);
    }

    const std::string& TextToDisplay() const override { return text; }

protected:
    void DoOnCheatConsequences() const {
        // Looked up at each use, on this element's own object. They run one after another in the
        // order `FindAll` gives, which matters when one prepares the next.
        for (const Ref<IOnCheat>& consequence : GetObject().FindAll<IOnCheat>()) consequence->DoOnCheat();
    }

    /// Only the item kinds heed it.
    std::string checkableEventItemNotUseful;

private:
    std::string text;
};

/// Hands over the item's first pooled instance.
class CheatItem : public CheatElement, public ICheatItem {
public:
    static void Describe(Schema<CheatItem>& schema) {
        schema.Base<CheatElement>()
            .Required("grabbableItemDataAsset", &CheatItem::grabbableItemDataAsset)
            .Inject(&CheatItem::itemsFacade, &CheatItem::checkableEventsProvider, &CheatItem::player);
    }

    const std::string& Name() const override { return grabbableItemDataAsset->Name(); }

    /// An item that is not in play has no place of its own, so the element's stands in.
    Vec3 ElementPosition() const override {
        const Ref<SceneObject> instance = itemsFacade->FindGameplayItem(Name());
        // Takes the instance's position only if it exists and is active. An instance that is
        // pooled but inactive counts as not in play.
        return (instance && instance->IsActive() ? instance->GetTransform() : GetTransform()).Position();
    }

    // Gives null once the item has lost its use. With no event named, the item never counts as
    // spent and the provider is not asked; with one named, it is refused from the moment that
    // event is achieved.
    Ref<IGrabbable> GrabbableItem() override {
        const bool spent =
            !checkableEventItemNotUseful.empty() && checkableEventsProvider->IsAchieved(checkableEventItemNotUseful);
        return spent ? nullptr : GetItem();
    }

    // Without an item the cheat ends at once, and its consequences do not run either. Otherwise
    // they run before the grab, so one that empties the hand has done so by the time the new item
    // is taken.
    Task<> DoCheat(CancellationToken token) override {
        const Ref<IGrabbable> item = GrabbableItem();
        if (!item) return {};
        DoOnCheatConsequences();
        return player->ItemsGrabber()->GrabItem(item, token);
    }

private:
    // Subclasses change only where the item comes from. The check for a spent item stays in
    // `GrabbableItem` and holds for them too.
    virtual Ref<IGrabbable> GetItem() {
        const Ref<SceneObject> instance = itemsFacade->GetGameplayItem(Name(), true, true);
        return instance ? instance->Find<IGrabbable>() : nullptr;
    }

    AssetRef<ItemDataAsset> grabbableItemDataAsset;
    Ref<IItemsFacade> itemsFacade;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IPlayer> player;
};

/// Hands over an item that the scene itself holds, as long as that is active.
class CheatItemInScene final : public CheatItem {
public:
    static void Describe(Schema<CheatItemInScene>& schema) {
        schema.Base<CheatItem>().Required("grabbableItem", &CheatItemInScene::grabbableItem);
    }

    // Uses the scene object's position even while it is inactive, unlike the pooled kind, which
    // then falls back on the element's own.
    Vec3 ElementPosition() const override { return ItemObject().GetTransform().Position(); }

private:
    // Null for an inactive object, so `DoCheat` ends with no grab and no consequences.
    Ref<IGrabbable> GetItem() override { return ItemObject().IsActive() ? grabbableItem : nullptr; }
    // The interface is taken back to its component to reach the object, so the item set in content
    // has to be a component.
    SceneObject& ItemObject() const { return grabbableItem.As<Component>()->GetObject(); }

    Ref<IGrabbable> grabbableItem;
};

/// Carries the player to a puzzle, behind the transition.
class CheatPuzzle final : public CheatElement {
public:
    static void Describe(Schema<CheatPuzzle>& schema) {
        schema.Base<CheatElement>()
            .Required("puzzleDataAsset", &CheatPuzzle::puzzleDataAsset)
            .Required("transformToTeleportPlayer", &CheatPuzzle::transformToTeleportPlayer)
            .Inject(&CheatPuzzle::player, &CheatPuzzle::timeAdapter, &CheatPuzzle::sceneTransitionView,
                    &CheatPuzzle::settings);
    }

    const std::string& Name() const override { return puzzleDataAsset->Name(); }
    Vec3 ElementPosition() const override { return transformToTeleportPlayer->Position(); }

    // The steps are ordered so that the player does not see the jump. The transition covers the
    // screen first, then the move and the consequences happen behind it, and it is hidden only
    // after a further wait of half a second. The token is passed to each wait.
    Task<> DoCheat(CancellationToken token) override {
        BringPlayerToRest();
        co_await sceneTransitionView->Show(kFadeSeconds, token);
        Teleport();
        DoOnCheatConsequences();
        co_await timeAdapter->Delay(kCoveredMilliseconds, token);
        co_await sceneTransitionView->Hide(token);
        // Ghost is the one difficulty in which the flag is left as it was. In the others the
        // player can be seen again once the transition is over.
        if (settings->DifficultyMode() != DifficultyMode::Ghost) player->TargetBehaviour()->SetIsVisible(true);
    }

private:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr int kCoveredMilliseconds = 500;

    // Ends whatever holds the player in place, so that the move does not start from a hiding spot
    // or a climb.
    void BringPlayerToRest() const {
        // Every spot in the scene is told to end hiding, without asking which one the player is
        // in.
        for (const Ref<IHidingSpot>& spot : GetScene().FindAll<IHidingSpot>()) spot->EndHiding();
        const auto climber = player->PlayerTransform()->GetObject().Find<IClimber>();
        if (climber && climber->Climbing()) climber->EndClimb();
        player->PlayerMovement()->StopMovement();
        player->PlayerCamera()->StopCameraMovement();
    }

    void Teleport() const {
        const Vec3 angles = transformToTeleportPlayer->Euler();
        const Ref<IPlayerMovement> movement = player->PlayerMovement();
        // The position is set while the controller is off. The second call has to follow, or the
        // controller would stay off after the cheat.
        movement->CharacterController()->SetComponentEnabled(false);
        movement->SetCharacterControllerPositionAndRotation(ElementPosition(), angles);
        movement->CharacterController()->SetComponentEnabled(true);

        const Ref<IPlayerCamera> camera = player->PlayerCamera();
        // The camera gets the same angles as the body, so the player arrives looking the way the
        // target transform faces.
        camera->SetCameraRotation(angles);
        KeepLookDirection(*player);
        // `BringPlayerToRest` stopped the camera, so it is started again here, after it has its
        // new rotation.
        camera->CameraMovement()->StartSmoothCamera();
        camera->SetCanLook(true);
    }

    AssetRef<PuzleDataAsset> puzzleDataAsset;
    Ref<Transform> transformToTeleportPlayer;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;
    Ref<ISceneTransitionView> sceneTransitionView;
    Ref<ISettings> settings;
};

/// Shows one of the run's codes.
class CheatCode final : public CheatElement {
public:
    static void Describe(Schema<CheatCode>& schema) {
        schema.Base<CheatElement>()
            .Required("grabbableItemDataAsset", &CheatCode::grabbableItemDataAsset)
            .Required("codePasswordID", &CheatCode::codePasswordID)
            .Required("codeTransform", &CheatCode::codeTransform)
            .Inject(&CheatCode::passwordsProvider, &CheatCode::canvasRoot);
    }

    // The item asset only lends its name to this element; the cheat puts nothing in the player's
    // hand.
    const std::string& Name() const override { return grabbableItemDataAsset->Name(); }
    Vec3 ElementPosition() const override { return codeTransform->Position(); }

    Task<> DoCheat(CancellationToken token) override {
        // Looked up when the cheat is used, so it is the code of the current run. A password that
        // is not found does not stop the cheat.
        const std::string code = passwordsProvider->GetPassword(codePasswordID).value_or("");
        DoOnCheatConsequences();
        return canvasRoot->GameMessageView()->ShowMessage(code, token);
    }

private:
    AssetRef<ItemDataAsset> grabbableItemDataAsset;
    std::string codePasswordID;
    Ref<Transform> codeTransform;
    Ref<IPasswordsProvider> passwordsProvider;
    Ref<ICanvasRoot> canvasRoot;
};

/// Stands for the element that its selector has chosen for this run. Until then it has no name.
class MultipleCheatElement final : public CheatElement {
public:
    static void Describe(Schema<MultipleCheatElement>& schema) {
        schema.Base<CheatElement>().Required("cheatElementSelector", &MultipleCheatElement::cheatElementSelector);
    }

    const std::string& Name() const override {
        // `Name` returns a reference, so the nameless case needs a string that outlives the call.
        static const std::string kNameless;
        return Selected() ? Selected()->Name() : kNameless;
    }

    Vec3 ElementPosition() const override { return Selected()->ElementPosition(); }
    // The chosen element does all the work, and the consequences that run are those on its object,
    // not on this one. The text is not passed on: `TextToDisplay` still gives this element's own.
    Task<> DoCheat(CancellationToken token) override { return Selected()->DoCheat(token); }

private:
    // Asked anew on each call, so a choice made or changed later takes effect without any update
    // here.
    Ref<ICheatElement> Selected() const { return cheatElementSelector->CheatElementSelected(); }

    Ref<ICheatElementSelector> cheatElementSelector;
};

}  // namespace

// `CheatItem` is registered as a kind of its own as well as being the base of `CheatItemInScene`.
void RegisterCheatElements(TypeRegistry& types) {
    types.Add<CheatItem, CheatItemInScene, CheatPuzzle, CheatCode, MultipleCheatElement>();
}

}  // namespace vorn
