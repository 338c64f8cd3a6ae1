#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace vorn {

/// A sequence of value animations that content sets up, on the local pose of one transform.
class TweenPlayer final : public Component {
public:
    static void Describe(Schema<TweenPlayer>& schema);

    /// Starts from the beginning, unless it is playing.
    void Play();
    /// Puts the target back where it was when it was first played, and plays.
    void Restart();
    /// Stops where it stands.
    void Stop();
    bool IsPlaying() const { return playing.IsActive(); }

private:
    /// All that a step names happens together; a step that names nothing is a wait.
    struct Step {
        static void Describe(Schema<Step>& schema);

        float duration = 1;
        Ease ease = kDefaultEase;
        std::optional<Vec3> moveTo, moveBy, rotateTo, rotateBy, scaleTo;
    };

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnInjected() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { Stop(); }

    void Rewind();
    void AddStep(const Step& step);

    Ref<Transform> target;
    std::vector<Step> steps;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool playWhileEnabled = false;
    Ref<Tweens> tweens;
    std::optional<LocalPose> startPose;
    TweenSequence playing;
};

}  // namespace vorn
