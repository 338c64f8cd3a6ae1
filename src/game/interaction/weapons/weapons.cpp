/*
 * Adds the weapon parts that go beyond `Gun`: two guns, a container of bullets and a projectile
 * that shocks what it hits. The guns do their work in hooks for a start, a made or launched body,
 * a changed count and a recharge. One keeps a row of egg objects in step with its count, the other
 * starts and stops a sound as its charges come and go. The container shows its content through the
 * same helper as the eggs and gives it up in one go.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/message_line.h"
#include "game/interaction/weapons/gun.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

// Pieces appear in list order: with five pieces and a count of 2, pieces 0 and 1 are on and 2 to 4
// are off. A count beyond the list shows them all, and zero or less hides them all.
void ShowFirst(const std::vector<Ref<SceneObject>>& pieces, int count) {
    for (int index = 0; index < std::ssize(pieces); ++index) pieces[index]->SetActive(index < count);
}

/// The mesh on a template's root object, if it has one.
AssetRef<Mesh> MeshOf(const ObjectTemplate& source, World& world) {
    for (const ComponentPlan& component : source.Plan().components) {
        const Node* mesh = component.fields.Find("mesh");
        // The field name alone is not enough, since another type of component may have a "mesh" of
        // its own.
        if (!mesh || component.type.Text() != TypeName<MeshRenderer>()) continue;
        Faults faults;
        return Reader{world, faults}.Read<AssetRef<Mesh>>(*mesh);
    }
    // An empty result makes `OnRecharged` leave the eggs as they look now.
    return {};
}

/// Throws eggs, and wears those that it has left.
class EggsGun final : public Gun {
public:
    static void Describe(Schema<EggsGun>& schema) {
        schema.Base<Gun>()
            .Field("bulletsFullText", &EggsGun::bulletsFullText)
            .Field("eggGraphics", &EggsGun::eggGraphics);
    }

private:
    static constexpr float kMostTilt = 180;
    static constexpr float kMostSpin = 20;

    int VideoReward() const override { return kCapacity; }
    void OnBulletsChanged() override { ShowFirst(eggGraphics, Bullets()); }

    // `bulletTemplate` is dereferenced on a gain, so it has to be set before this is called with
    // true.
    void OnRecharged(bool gained) override {
        if (!gained) {
            ShowOnMessageLine(GetWorld(), bulletsFullText);
        } else if (const AssetRef<Mesh> mesh = MeshOf(*bulletTemplate, GetWorld())) {
            // Hidden eggs get the mesh too, so those that a later count reveals already match the
            // ammunition.
            for (const Ref<SceneObject>& egg : eggGraphics) egg->Require<MeshRenderer>().SetMesh(mesh);
        }
    }

    void OnMade(RigidBody& egg) override { egg.SetKinematic(false); }

    void OnLaunched(RigidBody& egg) override {
        // Replaces the rotation instead of adding to it. Each axis has its own draw, so a draw of
        // 0.5 turns that axis to 90 degrees.
        egg.GetTransform().SetEuler(RandomUnitValues() * kMostTilt);
        // As a change of speed: an egg has so little inertia that an impulse would spin it beyond all reason.
        egg.AddTorque(RandomUnitValues() * kMostSpin, ForceMode::VelocityChange);
    }

    // The braces fix the order of the three draws as x, y, z.
    Vec3 RandomUnitValues() const { return {GetRandom().Value(), GetRandom().Value(), GetRandom().Value()}; }

    std::string bulletsFullText;
    std::vector<Ref<SceneObject>> eggGraphics;
};

/// Fires charges that shock, and hums while it holds any.
class ElectricGun final : public Gun {
public:
    static void Describe(Schema<ElectricGun>& schema) {
        schema.Base<Gun>()
            .Field("rechargedSoundName", &ElectricGun::rechargedSoundName)
            .Field("bulletStartAmount", &ElectricGun::bulletStartAmount)
            .Field("rechageBulletAmount", &ElectricGun::rechageBulletAmount);
    }

private:
    void OnStart() override {
        // With a start amount of zero or less there is no recharge, and so no hum from here.
        if (bulletStartAmount > 0) Recharge(bulletTemplate, bulletStartAmount);
    }

    int VideoReward() const override { return rechageBulletAmount; }
    bool WritesCountWhileButtonIsOff() const override { return false; }

    void OnBulletsChanged() override {
        if (Bullets() == 0) StopHum();
    }

    void OnRecharged(bool) override {
        // Stopping first keeps a recharge of a gun that already hums from laying a second sound
        // over the first.
        StopHum();
        if (Bullets() > 0) audioProvider->Play3DSoundFollowingTransform(rechargedSoundName, GetTransform());
    }

    void StopHum() const {
        // Without a sound name there is nothing to look up and stop.
        if (!rechargedSoundName.empty()) audioProvider->Stop3DSoundOfTransform(rechargedSoundName, GetTransform());
    }

    std::string rechargedSoundName;
    int bulletStartAmount = 1;
    int rechageBulletAmount = 3;
};

// `Deposit` is the one place that changes the amount after construction, which keeps the graphics
// in step with it.
class BulletsContainer final : public Component, public IBulletsContainer {
public:
    static void Describe(Schema<BulletsContainer>& schema) {
        schema.Field("startBulletsAmount", &BulletsContainer::startBulletsAmount)
            .Field("bulletGraphics", &BulletsContainer::bulletGraphics);
    }

    int StartBulletsAmount() const override { return startBulletsAmount; }
    const std::vector<Ref<SceneObject>>& BulletGraphics() const override { return bulletGraphics; }
    int BulletAmount() const override { return bulletAmount; }

    // Replaces the content: a deposit of 2 into a container of 5 leaves 2, not 7.
    void Deposit(int amount) override {
        bulletAmount = amount;
        ShowFirst(bulletGraphics, bulletAmount);
    }

    int Withdraw() override {
        // Read before `Deposit` clears it. A second withdrawal in a row returns 0.
        const int content = bulletAmount;
        Deposit(0);
        return content;
    }

private:
    void OnCreated() override { Deposit(startBulletsAmount); }

    int startBulletsAmount = 0;
    std::vector<Ref<SceneObject>> bulletGraphics;
    int bulletAmount = 0;
};

class ElectrifyEnemyProjectil final : public Component, public virtual ICollisionListener {
    void OnCollided(const Collision& collision) override {
        // The search climbs from the object that was hit, so a collider on a limb still finds the
        // victim further up. Anything without one is ignored.
        if (const auto victim = collision.other->GetObject().FindInParents<IElectrocutable>()) victim->Electrocute();
    }
};

}  // namespace

void RegisterWeapons(TypeRegistry& types) {
    types.Add<EggsGun, ElectricGun, BulletsContainer, ElectrifyEnemyProjectil>();
}

}  // namespace vorn
