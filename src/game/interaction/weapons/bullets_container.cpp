/*
 * Keeps the number of bullets in a box and shows as many of its bullet models as that number;
 * every change goes through Deposit, so the two stay in step.
 */
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/interaction/weapons/ammunition_graphics.h"

namespace vorn {

namespace {

/// A box of ammunition, filled and emptied by the level's reactions.
class BulletsContainer final : public Component, public IBulletsContainer {
public:
    static void Describe(Schema<BulletsContainer>& schema) {
        schema.Field("startBulletsAmount", &BulletsContainer::startBulletsAmount)
            .Field("bulletGraphics", &BulletsContainer::bulletGraphics);
    }

    int StartBulletsAmount() const override { return startBulletsAmount; }
    const std::vector<Ref<SceneObject>>& BulletGraphics() const override { return bulletGraphics; }
    int BulletAmount() const override { return bulletAmount; }

    // Replaces the content instead of adding to it: 5 after 3 leaves 5, not 8. An amount above the
    // number of models shows them all and is still kept in full.
    void Deposit(int amount) override {
        bulletAmount = amount;
        ShowAmmunition(bulletGraphics, bulletAmount);
    }

    int Withdraw() override {
        // Read first, because Deposit(0) overwrites it.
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

}  // namespace

void RegisterBulletsContainer(TypeRegistry& types) { types.Add<BulletsContainer>(); }

}  // namespace vorn
