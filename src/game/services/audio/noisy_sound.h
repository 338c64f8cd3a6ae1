/*
 * Couples a named sound with a noise of a set intensity: each play call asks the audio provider
 * first, then reports the noise to the noise manager.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/interfaces/noise.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

/// A sound that enemies may hear too. The noise is made even when nothing plays.
struct NoisySound {
    static void Describe(Schema<NoisySound>& schema) {
        schema.Field("audioName", &NoisySound::audioName)
            .Field("noiseIntensity", &NoisySound::noiseIntensity)
            .Inject(&NoisySound::audioProvider, &NoisySound::noiseManager);
    }

    void PlayAt(Transform& place) const {
        audioProvider->Play3DSoundAtTransform(audioName, place);
        noiseManager->AddNoise(place.Position(), noiseIntensity);
    }

    // Sound and noise may lie apart here, while the other overload takes both from one transform
    // and reads its position at the moment of the call.
    void PlayAt(Vec3 soundPosition, Vec3 noisePosition) const {
        audioProvider->Play3DSoundAtPosition(audioName, soundPosition);
        noiseManager->AddNoise(noisePosition, noiseIntensity);
    }

    std::string audioName;
    NoiseIntensity noiseIntensity = NoiseIntensity::Silence;
    Ref<IAudioProvider> audioProvider;
    Ref<INoiseManager> noiseManager;
};

}  // namespace vorn
