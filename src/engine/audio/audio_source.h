#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace vorn {

/// A sound that belongs to an object: it follows the object, and stops when the component is switched off.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts anew if it is playing.
    SoundVoice Play();
    void Stop() { voice.Stop(); }

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    AssetRef<SoundGroup> sound;
    bool spatial = true;
    bool playOnEnable = false;
    SoundVoice voice;
};

}  // namespace vorn
