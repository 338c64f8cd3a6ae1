#pragma once

#include "engine/tween/tween.h"
#include "game/core/interfaces/noise.h"
#include "game/interaction/interactable.h"

namespace vorn {

class IAudioProvider;
class NavObstacle;

/// A door or a lid: moves one part between two local poses, with a sound and a noise. `IsOpen` changes when a motion
/// begins, and the newest motion or snap always wins. Its obstacle carves only while the door rests open.
class InteractableOpenClose : public Interactable, public virtual IOpenClose {
public:
    static void Describe(Schema<InteractableOpenClose>& schema);

    bool IsOpen() const override { return isOpen; }
    /// Where the next opening turns to. A variant may choose by the side from which the door was used.
    virtual Vec3 RotationOpen() const { return rotationOpen; }
    void SetRotationOpen(Vec3 value) override { rotationOpen = value; }
    void SetRotationClosed(Vec3 value) override { rotationClosed = value; }
    void SetPositionOpen(Vec3 value) override { positionOpen = value; }
    void SetPositionClosed(Vec3 value) override { positionClosed = value; }
    void UseOwnTransform() { doorTransform = GetTransform(); }

    /// Only a snap raises `OnOpen` or `OnClose`.
    Task<> SetOpen(bool updateMotion, bool doAnimation) override;
    Task<> SetClosed(bool updateMotion, bool doAnimation) override;

protected:
    void OnCreated() override;
    Task<> ItemResponseToInteraction(CancellationToken token) override;

    Vec3 rotationOpen;
    /// Read at the start of each motion.
    bool doNoise = true;
    bool moving = false;

private:
    Transform& MovingPart() const { return doorTransform ? *doorTransform : GetTransform(); }
    Task<> Open(const CancellationToken& token);
    Task<> Close(const CancellationToken& token);
    void Snap(Vec3 position, Vec3 rotation);
    /// Sets the state and stops the motion under way, in that order: whoever waits for that motion wakes at once.
    void Supersede(bool open);
    void AppendMotion(const TweenSequence& sequence, Vec3 position, Vec3 rotation, float seconds) const;
    void Sound(const std::string& audioName, NoiseIntensity intensity);
    void SettleObstacle();

    bool isOpen = false;
    Ref<Transform> doorTransform;
    Vec3 rotationClosed;
    Vec3 positionOpen;
    Vec3 positionClosed;
    float openingTime = 0.5f;
    float closingTime = 0.5f;
    Ease openDefaultCurve = Ease::InOutSine;
    Ease closeDefaultCurve = Ease::InOutSine;
    std::string openAudioName;
    std::string closeAudioName;
    NoiseIntensity openNoiseIntensity = NoiseIntensity::Medium;
    NoiseIntensity closeNoiseIntensity = NoiseIntensity::Strong;
    /// Such a door swings open, holds and swings back in one motion, and reads as closed throughout.
    bool openAndCloseAutomatic = false;
    bool applyPositionMotion = true;
    bool applyRotationMotion = true;

    Ref<IAudioProvider> audioProvider;
    Ref<INoiseManager> noiseManager;
    Ref<NavObstacle> navMeshObstacle;
    TweenSequence seq;
};

}  // namespace vorn
