#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/teleport.h"

namespace vorn {

class IGameInputController;
class IGameInputControllerManager;
class IGameRestarter;
class ITimeAdapter;

/// Takes the player out of his own control for a moment and puts him down at an end pose. Its six flags say what it
/// takes and gives back; a play that is cut short gives back whatever it took.
class PlayAnimation : public Component, public IPlayAnimation {
public:
    static void Describe(Schema<PlayAnimation>& schema);

    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    Vec3 AnimationEndPosition() const override { return animationEndPosition; }
    Vec3 AnimationEndRotation() const override { return animationEndRotation; }

    Task<> Play(CancellationToken token) final;
    Task<> PreparePlayerForAnimation(CancellationToken token) final;
    Task<> EndAnimation(CancellationToken token) override;

protected:
    /// Everything from `PreparePlayerForAnimation` to `EndAnimation`. The token is also cancelled when the player dies
    /// or the run ends.
    virtual Task<> Perform(CancellationToken token) = 0;
    void SetEndPose(const vorn::Transform& pose);

    float preparePlayerForAnimationTime = 0.5f;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;

private:
    IGameInputController& Scheme() const;
    /// Presses the posture button if need be, and ends when the player has followed it.
    Task<> ForcePosture(bool standing);

    Vec3 animationEndPosition;
    Vec3 animationEndRotation;
    bool startStandup = false;
    bool endStandup = false;
    bool blockPlayerMoveOnStart = false;
    bool blockPlayerLookOnStart = false;
    bool unblockPlayerMoveOnEnd = false;
    bool unblockPlayerLookOnEnd = false;

    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IGameRestarter> gameRestarter;
    Task<> postureChange;
};

}  // namespace vorn
