#pragma once

#include <memory>
#include <string>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/math/math.h"

namespace vorn {

class IAudioResult;
class Transform;

/// One play of a sound; null when nothing was played.
using AudioResult = std::shared_ptr<IAudioResult>;

/// Plays sound groups by name. An empty name plays nothing. No sound alerts an enemy: see `INoiseManager`.
class IAudioProvider : public virtual Tracked {
public:
    virtual AudioResult PlaySound(const std::string& soundName, float vol = 1, float pitch = 1, float delay = 0) = 0;
    virtual AudioResult Play3DSoundAtTransform(const std::string& soundName, const Ref<Transform>& source,
                                               float vol = 1, float pitch = 1, float delay = 0) = 0;
    virtual AudioResult Play3DSoundFollowingTransform(const std::string& soundName, const Ref<Transform>& source,
                                                      float vol = 1, float pitch = 1, float delay = 0) = 0;
    virtual AudioResult Play3DSoundAtPosition(const std::string& soundName, Vec3 position, float vol = 1,
                                              float pitch = 1, float delay = 0) = 0;

    virtual void StopSound(const std::string& soundName) = 0;
    /// Always answers null.
    virtual AudioResult Stop3DSoundOfTransform(const std::string& soundName, const Ref<Transform>& source) = 0;
    virtual void StopAll3DSoundOfTransform(const Ref<Transform>& source) = 0;
    /// Stops the music too.
    virtual void StopAll() = 0;

    virtual void PauseSound() = 0;
    virtual void UnPauseSound() = 0;
    virtual void PauseMusic() = 0;
    virtual void UnPauseMusic() = 0;
    virtual void PauseEverything() = 0;
    virtual void UnpauseEverything() = 0;

    virtual void SetNormalPostEffects() = 0;
    virtual void SetHiddenPostEffects() = 0;
    virtual void SetPausedPostEffects() = 0;
    virtual void SetNoPausedPostEffects() = 0;

    virtual void MuteMusic() = 0;
    virtual void UnMuteMusic() = 0;
    virtual void MuteSound() = 0;
    virtual void UnMuteSound() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
};

/// Plays playlists by name.
class IMusicController : public virtual Tracked {
public:
    virtual void StartPlaylist(const std::string& musicName) = 0;
    /// Switches unless that music already plays, and fades to full volume either way.
    virtual void ChangeMusic(const std::string& musicName) = 0;
    virtual void FadeCurrentMusic(float vol, float fadeTime) = 0;
    virtual void StopMusic() = 0;

    Event<> OnPlayMusic;
    Event<> OnStopMusic;
};

}  // namespace vorn
