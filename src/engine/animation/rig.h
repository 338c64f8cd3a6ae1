#pragma once

#include <deque>

#include "engine/animation/animation_clip.h"
#include "engine/scene/method_call.h"

namespace vorn {

/// Shows clips, alone or mixed, on the bones of one figure. A bone is the nearest object of its name below the figure's
/// root, or `self`, and rests in the pose that it had when a clip first named it. Times are phases unless they are
/// called seconds: 0 at a clip's start and 1 at its end.
class Rig {
public:
    /// What a clip may name although the figure lacks it.
    struct Tolerance {
        bool bones = false;
        bool methods = false;
    };

    Rig(SceneObject& root, Tolerance tolerance) : root(root), tolerance(tolerance) {}
    explicit Rig(SceneObject& root) : Rig(root, {.methods = true}) {}

    /// Finds the clip's bones and methods ahead of time. Otherwise its first use does, and logs the faults.
    void Prepare(const AnimationClip& clip, Faults& faults);

    /// Poses the figure as the clip has it at that time, and calls nothing.
    void Show(const AnimationClip& clip, float seconds);

    /// Adds a clip to the next pose. The rest pose fills whatever the weights leave of 1.
    void Mix(const AnimationClip& clip, double phase, float weight);
    /// Writes the mixed pose. What the pose before it had moved goes back to rest; nothing else is touched.
    void Apply();

    /// Makes the calls that lie between two phases, `from` included and `to` not, in either direction.
    void CallEvents(const AnimationClip& clip, double from, double to);

private:
    static constexpr std::size_t kChannels = 4;

    struct Bone {
        void Mix(BoneChannel channel, Vec3 value, float weight);
        void Apply();

        Ref<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        bool restActive = true;

        Quat turn{0, 0, 0, 0};
        /// By channel; `turn` stands in for the sum of the rotations.
        std::array<Vec3, kChannels> sums{};
        std::array<float, kChannels> weights{};
        std::array<float, kChannels> appliedWeights{};
    };

    struct Binding {
        const AnimationClip* clip = nullptr;
        /// By track; null where the figure lacks the bone.
        std::vector<Bone*> bones;
        /// By event.
        std::vector<std::vector<MethodCall>> calls;
    };

    const Binding* FindBinding(const AnimationClip& clip) const;
    const Binding& BindingOf(const AnimationClip& clip);
    Bone* FindBone(const std::string& name);

    SceneObject& root;
    Tolerance tolerance;
    /// A call or an activation may bind another clip, which must move neither of these.
    std::deque<Bone> bones;
    std::deque<Binding> bindings;
};

}  // namespace vorn
