/*
 * Fires projectiles at what the player looks at, and keeps a gun's count, its recharged event and
 * its two buttons in step. Grabbing the gun writes the count, the action button fires, and a
 * watched video recharges. The event changes before UpdateButtons runs, because the conditions of
 * the buttons follow it. SetBullets leaves the event as it is, so emptying the gun goes through
 * Empty.
 */
#include "game/interaction/weapons/gun.h"

#include "engine/physics/rigid_body.h"
#include "game/core/interfaces/scenes.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/message_line.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

constexpr float kRange = 30;

}  // namespace

void Gun::Describe(Schema<Gun>& schema) {
    schema.Field("shootForce", &Gun::shootForce)
        .Required("rechargedEventName", &Gun::rechargedEventName)
        .Field("distanceToWall", &Gun::distanceToWall)
        .Required("shootPoint", &Gun::shootPoint)
        .Required("bulletTemplate", &Gun::bulletTemplate)
        .Field("shootAudioName", &Gun::shootAudioName)
        .Field("cantShootHereText", &Gun::cantShootHereText)
        .Required("layersToCheckCanShoot", &Gun::layersToCheckCanShoot)
        .Field("bullets", &Gun::bullets)
        .Required("rewardedVideoEvent", &Gun::rewardedVideoEvent)
        .Required("actionEvent", &Gun::actionEvent)
        .Inject(&Gun::audioProvider, &Gun::factory, &Gun::player, &Gun::checkableEventsProvider, &Gun::physics);
}

void Gun::OnCreated() {
    GetObject().Require<IGrabbable>().OnGrab.Add(this, &Gun::WriteCount);
    rewardedVideoEvent->OnRewardedVideoShown.Connect(this, [this] { Recharge(bulletTemplate, VideoReward()); }).Keep();
    actionEvent->OnActionButtonClicked.Add(this, &Gun::Shoot);
}

void Gun::SetBullets(int value) {
    bullets = std::clamp(value, 0, kCapacity);
    WriteCount();
    OnBulletsChanged();
}

void Gun::Shoot() {
    if (bullets == 0) return;
    const Transform& eye = *player->PlayerCamera()->Transform();
    // Aims from the camera, not from the muzzle. With nothing hit within kRange there is no shot,
    // and no bullet is spent.
    const auto hit = physics->CastRay({eye.Position(), eye.Forward()}, kRange, layersToCheckCanShoot, Triggers::Ignore);
    if (!hit) return;
    if (hit->distance <= distanceToWall) {
        ShowOnMessageLine(GetWorld(), cantShootHereText);
        return;
    }

    Launch(hit->point);
    audioProvider->Play3DSoundAtTransform(shootAudioName, GetTransform());
    // The last bullet goes through Empty, which also fails the recharged event.
    if (bullets > 1) {
        SetBullets(bullets - 1);
    } else {
        Empty();
    }
}

void Gun::Recharge(const TemplateRef& newBulletTemplate, int amount) {
    // A recharge never lowers the count: with 2 bullets, an amount of 4 gives 4, 9 gives 5 and 1
    // stays at 2. The upper bound is at least bullets because clamp needs its bounds in order,
    // even for a gun set up with more than kCapacity.
    const int count = std::clamp(amount, bullets, std::max(bullets, kCapacity));
    const bool gained = count > bullets;
    if (count > 0) checkableEventsProvider->Achieve(rechargedEventName);
    bulletTemplate = newBulletTemplate;
    if (gained) SetBullets(count);
    OnRecharged(gained);
    UpdateButtons();
    // Written last, since showing the button may have dressed it with another text.
    if (WritesCountWhileButtonIsOff() || actionEvent->IsComponentEnabled()) WriteCount();
}

void Gun::Empty() {
    SetBullets(0);
    checkableEventsProvider->Fail(rechargedEventName);
    UpdateButtons();
}

void Gun::Launch(Vec3 target) {
    const Vec3 muzzle = shootPoint->Position();
    const Ref<SceneObject> projectile = factory->InstantiateTemplate(bulletTemplate);
    projectile->GetTransform().SetPosition(muzzle);
    auto& body = projectile->Require<RigidBody>();
    OnMade(body);
    body.SetContinuous(true);
    // Directed from the muzzle to the point that the camera ray hit. As an impulse, 30 gives a
    // mass of 1 a speed of 30, and a mass of 2 a speed of 15.
    body.AddForce(Normalized(target - muzzle) * shootForce, ForceMode::Impulse);
    OnLaunched(body);
}

void Gun::UpdateButtons() const {
    GetObject().ForEach<OnGrabDrop>([](OnGrabDrop& reaction) { reaction.DoOnUpdate(); });
}

}  // namespace vorn
