#pragma once

#include "engine/animation/moving_component.h"
#include "engine/animation/rig.h"

namespace vorn {

/// Plays one clip on the objects below its own, with the clip's events. It holds the last pose.
class ClipPlayer final : public MovingComponent {
public:
    ClipPlayer() : MovingComponent(Phase::Animation) {}

    static void Describe(Schema<ClipPlayer>& schema);

    const AnimationClip& Clip() const { return *clip; }

    /// Starts from the beginning.
    void Play();
    /// Stops where it stands.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    bool Advance() override;

    ClipRef clip;
    float speed = 1;
    bool unscaled = false;
    bool playWhileEnabled = false;

    std::optional<Rig> rig;
    double phase = 0;
    bool playing = false;
};

}  // namespace vorn
