/*
 * Moves and shows the props that go with the keeper's animations: a slider that travels between
 * two places, a particle effect and the things he holds. The methods registered in Describe are
 * the entry points for clip events, and each works on its own prop without waiting for the motion
 * it starts. Showing and hiding come in pairs, so a clip that turns a prop on needs a later call
 * that turns it off.
 */
#include "game/enemies/ai/animation/vorn_objects_animation_manager.h"

#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

// One value of the draw picks the special list, so it comes up about once in fifty times.
constexpr int kPropDraws = 50;
constexpr int kSpecialDraw = 7;

}  // namespace

void VornObjectsAnimationManager::Describe(Schema<VornObjectsAnimationManager>& schema) {
    using Self = VornObjectsAnimationManager;
    schema.Field("slider", &Self::slider)
        .Field("sliderInsideTransform", &Self::sliderInsideTransform)
        .Field("sliderOutsideTransform", &Self::sliderOutsideTransform)
        .Field("sliderMoveTime", &Self::sliderMoveTime)
        .Field("sliderAudioName", &Self::sliderAudioName)
        .Field("freezeParticles", &Self::freezeParticles)
        .Field("objectsOnHand", &Self::objectsOnHand)
        .Field("spetialObjectsOnHand", &Self::spetialObjectsOnHand)
        .Inject(&Self::audioProvider, &Self::tweens)
        .Method("SliderIn", &Self::SliderIn)
        .Method("SliderOut", &Self::SliderOut)
        .Method("EnableFreezeParticles", &Self::EnableFreezeParticles)
        .Method("DisableFreezeParticles", &Self::DisableFreezeParticles)
        .Method("ActiveObjectOnHand", &Self::ActiveObjectOnHand)
        .Method("InactiveObjectOnHand", &Self::InactiveObjectOnHand);
}

// Places the slider outside at once, without a tween or a sound. Coming back to life sends it out
// again, in case he died with it inside. Without a slider there is nothing to reset, so the event
// is not subscribed to.
void VornObjectsAnimationManager::OnStart() {
    if (!slider) return;
    slider->GetTransform().SetPose(sliderOutsideTransform->Position(), sliderOutsideTransform->Rotation());
    if (const auto killable = Find<IKillable>()) {
        killable->OnBeResurrected.Add(this, &VornObjectsAnimationManager::SliderOut);
    }
}

// Moves the position alone; the rotation stays as OnStart set it, whatever the goal's own rotation
// is.
void VornObjectsAnimationManager::Slide(const Ref<Transform>& goal) {
    if (!slider) return;
    tweens->MoveTo(slider->GetTransform(), goal->Position(), sliderMoveTime);
    audioProvider->Play3DSoundAtTransform(sliderAudioName, slider->GetTransform());
}

void VornObjectsAnimationManager::EnableFreezeParticles() {
    if (!freezeParticles) return;
    freezeParticles->SetActive(true);
    freezeParticles->Require<ParticleEmitter>().Play();
}

void VornObjectsAnimationManager::DisableFreezeParticles() {
    if (freezeParticles) freezeParticles->SetActive(false);
}

void VornObjectsAnimationManager::ActiveObjectOnHand() {
    const auto& props = GetRandom().Range(0, kPropDraws) == kSpecialDraw ? spetialObjectsOnHand : objectsOnHand;
    // One list does not stand in for the other: if the rare draw meets an empty special list, his
    // hand stays empty this time.
    if (props.empty()) {
        Log().Warning("{} has nothing to take in hand", DebugName());
        return;
    }
    props[GetRandom().Index(props.size())]->SetActive(true);
}

void VornObjectsAnimationManager::InactiveObjectOnHand() {
    // Which prop was shown is not remembered, so both lists are hidden whole. This also clears up
    // after several draws in a row.
    for (const Ref<SceneObject>& prop : objectsOnHand) prop->SetActive(false);
    for (const Ref<SceneObject>& prop : spetialObjectsOnHand) prop->SetActive(false);
}

}  // namespace vorn
