#pragma once

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/zones.h"

namespace vorn {

class IPlayer;

/// Confines an enemy: it hears only while the player is in its zones, and gives up when it strays out of them.
class EnemyPlayerOnMyZoneBehaviour final : public Component {
public:
    static void Describe(Schema<EnemyPlayerOnMyZoneBehaviour>& schema);

    Event<> OnLeaveMyZone;

private:
    void OnStart() override;
    void OnPlayerEnterZone(const Ref<ILocationTrigger>& zone, const CancellationToken& token);
    void OnMeEnterZone(const Ref<ILocationTrigger>& zone, const CancellationToken& token);
    bool IsMine(const ILocationTrigger& zone) const;
    void LoseSenses();

    Ref<IAIZoneLimits> myZoneLimits;
    bool playerBeginsInMyZone = false;
    Ref<IPlayer> player;
};

}  // namespace vorn
