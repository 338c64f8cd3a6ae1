#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/player.h"

namespace vorn {

class IAudioProvider;
class IEnemySeeTarget;
class ITimeAdapter;

/// A chase begins when the player looks towards an enemy that sees him, and ends a while after the last such moment or
/// when an enemy is knocked out. Only enemies with a `PlayChaseMusicAbility` count.
class ChaseAudioBehaviour final : public Component, public virtual IPlayerChaseDetector {
public:
    static void Describe(Schema<ChaseAudioBehaviour>& schema);

    void Initialize(const std::vector<Ref<SceneObject>>& enemiesAIs, CancellationToken token) override;
    void StopChase() override;

private:
    void Watch(const SceneObject& enemy);
    void OnTargetSeen();
    bool IsInView(const IEnemySeeTarget& sight) const;
    Task<> Chase(CancellationToken token);

    float minAngle = -80;
    float maxAngle = 80;
    float neededTimeToEndChase = 10;
    Ref<IAudioProvider> audioProvider;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;

    std::vector<Ref<IEnemySeeTarget>> enemiesSeeTarget;
    std::vector<Connection> watches;
    CancellationSource countdown;
    float currentChaseTimeLeft = 0;
    bool inChase = false;
};

}  // namespace vorn
