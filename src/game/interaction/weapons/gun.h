#pragma once

#include "engine/physics/physics.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/interaction/weapons/in_hand_buttons.h"

namespace vorn {

class IAudioProvider;
class ICheckableEventsProvider;
class IPlayer;
class IVantorelFactory;
class RigidBody;

/// What the guns share. Its recharged event is achieved while it is loaded; the conditions of its two buttons follow
/// that event, and the action button shows the count.
class Gun : public Component, public IShootable {
public:
    static constexpr int kCapacity = 5;

    static void Describe(Schema<Gun>& schema);

    int Bullets() const override { return bullets; }
    void SetBullets(int value) override;
    /// Does nothing when the gun is empty or aimed at nothing, and only complains too close to a wall.
    void Shoot() override;
    void Recharge(const TemplateRef& newBulletTemplate, int amount) override;
    void Empty() override;

protected:
    void OnCreated() override;

    /// The count that a watched video raises the gun to.
    virtual int VideoReward() const = 0;
    /// Shows the new count on the gun itself.
    virtual void OnBulletsChanged() {}
    virtual void OnRecharged(bool /*gained*/) {}
    /// Whether a recharge shows the count also while the action button is switched off.
    virtual bool WritesCountWhileButtonIsOff() const { return true; }
    /// A projectile, before it is thrown.
    virtual void OnMade(RigidBody& /*projectile*/) {}
    virtual void OnLaunched(RigidBody& /*projectile*/) {}

    TemplateRef bulletTemplate;
    Ref<IAudioProvider> audioProvider;

private:
    void Launch(Vec3 target);
    void WriteCount() const { actionEvent->UpdateText(std::to_string(bullets)); }
    void UpdateButtons() const;

    float shootForce = 30;
    std::string rechargedEventName;
    float distanceToWall = 0.5f;
    Ref<Transform> shootPoint;
    std::string shootAudioName;
    std::string cantShootHereText;
    LayerMask layersToCheckCanShoot;
    int bullets = 0;
    Ref<ShowRewardedVideoButtonOnGrabDrop> rewardedVideoEvent;
    Ref<ShowActionButtonOnGrabDrop> actionEvent;

    Ref<IVantorelFactory> factory;
    Ref<IPlayer> player;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<Physics> physics;
};

}  // namespace vorn
