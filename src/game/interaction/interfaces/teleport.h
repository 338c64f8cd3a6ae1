#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

class Collider;
class IGameProgressService;
class ILocationTrigger;
class IPlayer;
class ISceneTransitionView;
class IZoneDetector;
class Transform;

/// A scripted first-person animation.
class IPlayAnimation : public virtual Tracked {
public:
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual Vec3 AnimationEndPosition() const = 0;
    virtual Vec3 AnimationEndRotation() const = 0;

    /// Prepares the player, plays, and ends when he has been given back.
    virtual Task<> Play(CancellationToken token) = 0;
    virtual Task<> PreparePlayerForAnimation(CancellationToken token) = 0;
    virtual Task<> EndAnimation(CancellationToken token) = 0;
};

/// One end of a passage between two locations.
class ITeleportZone : public virtual Tracked {
public:
    virtual const std::string& ZoneName() const = 0;
    virtual const std::string& ZoneToTeleportName() const = 0;
    virtual vorn::Location Location() const = 0;
    virtual bool HasMission() const = 0;
    virtual Ref<IPlayAnimation> EnterPlayAnimation() const = 0;
    virtual Ref<IPlayAnimation> ExitPlayAnimation() const = 0;
    virtual float FadeOutDuration() const = 0;
    virtual float FadeInDuration() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Vec3 Rotation() const = 0;
    virtual Ref<Collider> TriggerCollider() const = 0;
};

/// Takes the player from one teleport zone to another.
class ITeleportZonesController : public virtual Tracked {
public:
    virtual bool Teleporting() const = 0;

    /// Must come before `OnStartGame`.
    virtual void Init(const Ref<ISceneTransitionView>& sceneTransitionView, const Ref<IPlayer>& player,
                      const Ref<IGameProgressService>& gameProgressService) = 0;
    virtual void OnStartGame(const Ref<IZoneDetector>& zoneDetector) = 0;
    virtual void OnEnterZone(const Ref<ILocationTrigger>& zoneTrigger, CancellationToken token) = 0;
};

}  // namespace vorn
