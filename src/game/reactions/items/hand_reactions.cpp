/*
 * Reactions to a use that work on what the player holds: putting it in place, using it up, or
 * moving bullets between a weapon and a container. `UsingHand` reaches the hand through the
 * injected player and gives the held item's object, or nothing when the hand is empty. Reactions
 * that should not run with an empty hand call `ExpectHeldItem`, which logs a warning, and the
 * others use `HeldItem` and stop quietly. `Settle` and `TryConsume` hold the steps that several of
 * them share. One reaction works on a whole container and needs no hand.
 */
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/core/utilities.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/triggers/grabbable_fail_checkable_event_on_interact_with.h"

namespace vorn {

namespace {

/// A reaction to the item in the player's hand.
template <class Reaction>
class UsingHand : public Reaction {
public:
    static void Describe(Schema<UsingHand>& schema) { schema.Inject(&UsingHand::player); }

protected:
    /// The held item's object; empty when the hand is.
    Ref<SceneObject> HeldItem() const {
        // The hand is asked whether it carries anything first, because the current item is
        // dereferenced straight after.
        const Ref<IItemsGrabber> hand = player->ItemsGrabber();
        if (!hand->CarryingItem()) return nullptr;
        return hand->CurrentItem()->ItemTransform()->GetObject();
    }

    /// For a reaction whose object should have had a condition that asks for an item.
    Ref<SceneObject> ExpectHeldItem() const {
        Ref<SceneObject> item = HeldItem();
        if (!item) this->Log().Warning("{}: the hand is empty", this->DebugName());
        return item;
    }

    Ref<IPlayer> player;
};

using HandReaction = UsingHand<InstantOnInteract>;

/// Makes an item that has left the hand a still part of the level.
void Settle(SceneObject& item) {
    LayerUtils::ChangeLayers(item, "Items");
    // A kinematic body is not moved by gravity or contacts, so the item stays where it is put.
    // Items without a body need nothing more than the layer.
    if (const auto body = item.Find<RigidBody>()) body->SetKinematic(true);
}

/// Answers whether the item is one that can be used up.
bool TryConsume(const SceneObject& item) {
    // An item without `IConsumable` is left as it is and gives false, which is a normal answer and
    // not logged.
    const auto consumable = item.Find<IConsumable>();
    if (consumable) consumable->Consume(true);
    return static_cast<bool>(consumable);
}

/// Takes the held item and slides it into its place, for good.
class MoveToPositionCurrentGrabbableOnInteract final : public UsingHand<OnInteract> {
public:
    static void Describe(Schema<MoveToPositionCurrentGrabbableOnInteract>& schema) {
        schema.Base<UsingHand>()
            .Required("moveToTransform", &MoveToPositionCurrentGrabbableOnInteract::moveToTransform)
            .Field("moveTime", &MoveToPositionCurrentGrabbableOnInteract::moveTime)
            .Field("rotateTime", &MoveToPositionCurrentGrabbableOnInteract::rotateTime)
            .Inject(&MoveToPositionCurrentGrabbableOnInteract::tweens);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // The object is fetched before the drop, because `HeldItem` would find an empty hand
        // afterwards. An empty hand ends the reaction without a warning.
        const Ref<SceneObject> item = HeldItem();
        if (!item) co_return;
        // Waits until the drop has finished, so that the changes below are made to an item that is
        // no longer held.
        co_await player->ItemsGrabber()->DropItem();
        // Keeps the player from using the item again, during the slide or after it.
        if (const auto interactable = item->Find<IInteractable>()) interactable->SetEnabled(false);
        // Placing the item also fails the event tied to it, if it carries such a component.
        if (const auto failing = item->Find<GrabbableFailCheckableEventOnInteractWith>()) failing->FailEvent();
        item->SetParent(&moveToTransform->GetObject());
        // The body has to be kinematic before the tweens start, or physics would pull at the item
        // while they move it.
        Settle(*item);
        const Tween move = tweens->MoveTo(item->GetTransform(), moveToTransform->Position(), moveTime);
        const Tween turn = tweens->RotateTo(item->GetTransform(), moveToTransform->Euler(), rotateTime);
        // Moving and turning start together, so the slide takes as long as the longer of the two:
        // with the defaults of 0.5 and 0.3 seconds, the turn is done first and the whole takes 0.5
        // seconds. The token lets the wait be cancelled.
        co_await DOAsync(tweens->Sequence().Append(move).Join(turn), token);
    }

private:
    Ref<Transform> moveToTransform;
    float moveTime = 0.5f;
    float rotateTime = 0.3f;
    Ref<Tweens> tweens;
};

/// Uses up the held item and shows it in its place.
class PlaceGrabableItemAndDisableInteractionOnInteract final : public HandReaction {
public:
    static void Describe(Schema<PlaceGrabableItemAndDisableInteractionOnInteract>& schema) {
        schema.Base<HandReaction>().Field("placePosition",
                                          &PlaceGrabableItemAndDisableInteractionOnInteract::placePosition);
    }

private:
    void React() override {
        // The place is optional in the data, so it is checked before the item is touched. Without
        // it the player keeps the item.
        if (!placePosition) {
            Log().Error("No tiene placePosition, no hace nada.");
            return;
        }
        const Ref<SceneObject> item = ExpectHeldItem();
        if (!item) return;
        // Only an item that could be used up is made still here. Another kind keeps its layer and
        // its body settings.
        if (TryConsume(*item)) Settle(*item);
        // Switches the item on after consuming it, so that it can be seen in its place even if
        // being used up has hidden it.
        item->SetActive(true);
        item->GetTransform().SetPose(placePosition->Position(), placePosition->Rotation());
    }

    Ref<Transform> placePosition;
};

// Uses up whatever the player holds, once or at every use of the object.
class ConsumeCurrentGrabbableOnInteract final : public HandReaction {
public:
    static void Describe(Schema<ConsumeCurrentGrabbableOnInteract>& schema) {
        schema.Base<HandReaction>().Field("consumeOnce", &ConsumeCurrentGrabbableOnInteract::consumeOnce);
    }

private:
    void React() override {
        const Ref<SceneObject> item = ExpectHeldItem();
        if (!item) return;
        TryConsume(*item);
        // An empty hand has already returned above, so it does not spend the one use. A held item
        // that cannot be used up does spend it. Removing the component comes last, after all work
        // with its members.
        if (consumeOnce) DestroyComponent();
    }

    bool consumeOnce = false;
};

// Uses up what lies in the container and passes over objects without `IConsumable`. The player's
// hand plays no part.
class ConsumeGrabbablesContainerOnInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<ConsumeGrabbablesContainerOnInteract>& schema) {
        schema.Required("container", &ConsumeGrabbablesContainerOnInteract::container);
    }

private:
    void React() override {
        // A copy, since an item that is used up may leave the container.
        const std::vector<Ref<IGrabbable>> items = container->Objects();
        for (const Ref<IGrabbable>& item : items) TryConsume(item->ItemTransform()->GetObject());
    }

    Ref<IObjectContainer<IGrabbable>> container;
};

/// Takes the held item away without running its consume reactions.
class DropAndDeactivateOnInteract final : public HandReaction {
    // Tells the hand itself that its item is consumed and does not go through the item's
    // `IConsumable`, which is what `TryConsume` would call.
    void React() override {
        if (ExpectHeldItem()) player->ItemsGrabber()->OnConsumeItem();
    }
};

// Moves all bullets of the held weapon into the container. An empty hand and an item that is no
// weapon are both ignored without a warning.
class DepositCurrentWeaponBulletsOnInteract final : public HandReaction {
public:
    static void Describe(Schema<DepositCurrentWeaponBulletsOnInteract>& schema) {
        schema.Base<HandReaction>().Required("bulletsContainer",
                                             &DepositCurrentWeaponBulletsOnInteract::bulletsContainer);
    }

private:
    void React() override {
        const Ref<SceneObject> item = HeldItem();
        const Ref<IShootable> weapon = item ? item->Find<IShootable>() : nullptr;
        if (!weapon) return;
        // The bullets are counted before the weapon is emptied. In the other order a weapon with 7
        // bullets would be read after its count was cleared, and the 7 would not reach the
        // container.
        bulletsContainer->Deposit(weapon->Bullets());
        weapon->Empty();
    }

    Ref<IBulletsContainer> bulletsContainer;
};

// Refills by a fixed amount from the data, 0 unless set. It does not look at the hand itself and
// leaves the current weapon to the player's recharger.
class RechargeWeaponOnInteract final : public HandReaction {
public:
    static void Describe(Schema<RechargeWeaponOnInteract>& schema) {
        schema.Base<HandReaction>()
            .Field("bulletAmountToRecharge", &RechargeWeaponOnInteract::bulletAmountToRecharge)
            .Field("bulletTemplate", &RechargeWeaponOnInteract::bulletTemplate);
    }

private:
    void React() override { player->WeaponsRecharger()->RechargeCurrentWeapon(bulletTemplate, bulletAmountToRecharge); }

    int bulletAmountToRecharge = 0;
    TemplateRef bulletTemplate;
};

class RechargeWeaponFromBulletsContainerOnInteract final : public HandReaction {
public:
    static void Describe(Schema<RechargeWeaponFromBulletsContainerOnInteract>& schema) {
        schema.Base<HandReaction>()
            .Field("bulletTemplate", &RechargeWeaponFromBulletsContainerOnInteract::bulletTemplate)
            .Required("bulletsContainer", &RechargeWeaponFromBulletsContainerOnInteract::bulletsContainer);
    }

private:
    void React() override {
        // The amount is whatever the container gives out at this use, not a number from the data.
        // Together with `DepositCurrentWeaponBulletsOnInteract` on the same container, this lets
        // bullets pass from one weapon to another.
        player->WeaponsRecharger()->RechargeCurrentWeapon(bulletTemplate, bulletsContainer->Withdraw());
    }

    TemplateRef bulletTemplate;
    Ref<IBulletsContainer> bulletsContainer;
};

}  // namespace

// Makes the reactions above available to level data. `UsingHand` is only a base and is not listed.
void RegisterHandReactions(TypeRegistry& types) {
    types.Add<MoveToPositionCurrentGrabbableOnInteract, PlaceGrabableItemAndDisableInteractionOnInteract,
              ConsumeCurrentGrabbableOnInteract, ConsumeGrabbablesContainerOnInteract, DropAndDeactivateOnInteract,
              DepositCurrentWeaponBulletsOnInteract, RechargeWeaponOnInteract,
              RechargeWeaponFromBulletsContainerOnInteract>();
}

}  // namespace vorn
