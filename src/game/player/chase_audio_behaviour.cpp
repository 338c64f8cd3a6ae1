/*
 * Turns enemy events into the start and the end of one chase at a time. A sighting refills
 * `currentChaseTimeLeft`, and the `Chase` coroutine counts it down second by second. `StopChase`
 * is the common end, whether the time runs out, an enemy is knocked out or a caller asks for it.
 */
#include "game/player/chase_audio_behaviour.h"

#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/enemy_markers.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

void ChaseAudioBehaviour::Describe(Schema<ChaseAudioBehaviour>& schema) {
    schema.Field("minAngle", &ChaseAudioBehaviour::minAngle)
        .Field("maxAngle", &ChaseAudioBehaviour::maxAngle)
        .Field("neededTimeToEndChase", &ChaseAudioBehaviour::neededTimeToEndChase)
        .Inject(&ChaseAudioBehaviour::audioProvider, &ChaseAudioBehaviour::player, &ChaseAudioBehaviour::timeAdapter);
}

void ChaseAudioBehaviour::Initialize(const std::vector<Ref<SceneObject>>& enemiesAIs, CancellationToken) {
    // Emptying both lists first makes a second call replace the earlier enemies instead of adding
    // to them.
    watches.clear();
    enemiesSeeTarget.clear();
    for (const Ref<SceneObject>& enemy : enemiesAIs) {
        if (enemy->Find<PlayChaseMusicAbility>()) Watch(*enemy);
    }
}

void ChaseAudioBehaviour::Watch(const SceneObject& enemy) {
    if (const auto sight = enemy.Find<IEnemySeeTarget>()) {
        enemiesSeeTarget.push_back(sight);
        watches.push_back(sight->OnTargetSeen.Connect(this, &ChaseAudioBehaviour::OnTargetSeen));
    }
    // A shock ends the chase only if the enemy can be trapped as well.
    if (const auto shockable = enemy.Find<IElectrocutable>(); shockable && enemy.Find<ITrappable>()) {
        watches.push_back(shockable->OnElectrocuted.Connect(this, &ChaseAudioBehaviour::StopChase));
    }
    if (const auto hittable = enemy.Find<IHittableByItem>()) {
        watches.push_back(hittable->OnGetHitByItem.Connect(this, &ChaseAudioBehaviour::StopChase));
    }
}

void ChaseAudioBehaviour::StopChase() {
    countdown.Cancel();
    inChase = false;
    OnEndChase.Raise();
}

void ChaseAudioBehaviour::OnTargetSeen() {
    const auto facesPlayer = [this](const Ref<IEnemySeeTarget>& sight) {
        return sight && sight->SeeTarget() && IsInView(*sight);
    };
    // The event does not say who raised it, so all the watched enemies are asked, and one that
    // sees the target within the view is enough.
    if (std::ranges::none_of(enemiesSeeTarget, facesPlayer)) return;
    // The refill comes before the test of `inChase`, so a running chase is prolonged: with 3
    // seconds left of 10, it has 10 again.
    currentChaseTimeLeft = neededTimeToEndChase;
    if (!inChase) Chase(countdown.Restart());
}

bool ChaseAudioBehaviour::IsInView(const IEnemySeeTarget& sight) const {
    const Transform& view = *player->PlayerCamera()->Transform();
    const float angle = AngleBetween(sight.OriginPoint()->Position() - view.Position(), view.Forward());
    // Both limits count as in view. With 80 as the maximum, an enemy at 90 degrees to the camera's
    // forward direction starts nothing.
    return angle >= minAngle && angle <= maxAngle;
}

Task<> ChaseAudioBehaviour::Chase(CancellationToken token) {
    inChase = true;
    audioProvider->PlaySound("TenseHit");
    OnStartChase.Raise();
    // Time goes in whole seconds, so a value of 2.5 takes three waits: 1.5, 0.5, -0.5.
    while (currentChaseTimeLeft > 0) {
        co_await timeAdapter->Delay(Seconds{1}, token);
        currentChaseTimeLeft -= 1;
    }
    StopChase();
}

}  // namespace vorn
