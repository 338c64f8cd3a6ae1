#pragma once

#include "engine/scene/component.h"

namespace vorn {

class IAudioProvider;
class Tweens;

/// Works the keeper's props from the events of his clips. A prop that he does not have is skipped.
class VornObjectsAnimationManager final : public Component {
public:
    static void Describe(Schema<VornObjectsAnimationManager>& schema);

    void SliderIn() { Slide(sliderInsideTransform); }
    void SliderOut() { Slide(sliderOutsideTransform); }
    void EnableFreezeParticles();
    void DisableFreezeParticles();
    /// Shows one of the ordinary props, or on rare occasions a special one.
    void ActiveObjectOnHand();
    void InactiveObjectOnHand();

private:
    void OnStart() override;
    void Slide(const Ref<Transform>& goal);

    Ref<SceneObject> slider;
    Ref<Transform> sliderInsideTransform;
    Ref<Transform> sliderOutsideTransform;
    float sliderMoveTime = 1;
    std::string sliderAudioName;
    Ref<SceneObject> freezeParticles;
    std::vector<Ref<SceneObject>> objectsOnHand;
    std::vector<Ref<SceneObject>> spetialObjectsOnHand;
    Ref<IAudioProvider> audioProvider;
    Ref<Tweens> tweens;
};

}  // namespace vorn
