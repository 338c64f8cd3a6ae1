#pragma once

#include "engine/scene/component.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

/// A component whose job is to play sounds at its object.
class SoundComponent : public Component {
public:
    static void Describe(Schema<SoundComponent>& schema) { schema.Inject(&SoundComponent::audioProvider); }

protected:
    void PlayHere(const std::string& soundName) { audioProvider->Play3DSoundAtTransform(soundName, GetTransform()); }

    Ref<IAudioProvider> audioProvider;
};

}  // namespace vorn
