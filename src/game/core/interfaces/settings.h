#pragma once

#include <string>

#include "engine/async/event.h"

namespace vorn {

enum class DifficultyMode { Ghost, Easy, Medium, Hard };

/// The user's settings and the state of the run. A setter only stores: nothing is saved or applied by it.
class ISettings : public virtual Tracked {
public:
    virtual float SensivityValue() const = 0;
    virtual void SetSensivityValue(float value) = 0;
    virtual bool InvertY() const = 0;
    virtual void SetInvertY(bool value) = 0;
    virtual float JoystickSize() const = 0;
    virtual void SetJoystickSize(float value) = 0;
    virtual float Music() const = 0;
    virtual void SetMusic(float value) = 0;
    virtual float Sound() const = 0;
    virtual void SetSound(float value) = 0;
    virtual int Language() const = 0;
    virtual void SetLanguage(int value) = 0;
    virtual bool Subtitles() const = 0;
    virtual void SetSubtitles(bool value) = 0;
    virtual int GraphicsQuality() const = 0;
    virtual void SetGraphicsQuality(int value) = 0;
    /// Transparent panels of the HUD show at an opacity of 1 minus this.
    virtual float Transparency() const = 0;
    virtual void SetTransparency(float value) = 0;
    virtual bool Darker() const = 0;
    virtual void SetDarker(bool value) = 0;
    virtual bool Blood() const = 0;
    virtual void SetBlood(bool value) = 0;
    /// True until a tutorial has been completed.
    virtual bool Tutorial() const = 0;
    virtual void SetTutorial(bool value) = 0;
    virtual bool SkipIntro() const = 0;
    virtual void SetSkipIntro(bool value) = 0;
    virtual bool InteractionPreview() const = 0;
    virtual void SetInteractionPreview(bool value) = 0;
    virtual const std::string& PlayerName() const = 0;
    virtual void SetPlayerName(const std::string& value) = 0;

    /// True during a run, false in the menus.
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool value) = 0;
    virtual vorn::DifficultyMode DifficultyMode() const = 0;
    virtual void SetDifficultyMode(vorn::DifficultyMode value) = 0;
    /// The lives that a run starts with, except on `Hard`.
    virtual int GameLifes() const = 0;
    virtual void SetGameLifes(int value) = 0;
    virtual int CurrentGameLifes() const = 0;
    virtual void SetCurrentGameLifes(int value) = 0;
    virtual int StartTraps() const = 0;
    virtual void SetStartTraps(int value) = 0;
    virtual bool RadarEnable() const = 0;
    virtual void SetRadarEnable(bool value) = 0;
    virtual bool AdvancedRadarEnable() const = 0;
    virtual void SetAdvancedRadarEnable(bool value) = 0;

    /// Raises `OnUpdateTransparency`.
    virtual void UpdateTransparency() = 0;
    /// Applies `GraphicsQuality` to the quality level and the frame rate.
    virtual void UpdateQuality() = 0;

    Event<> OnUpdateTransparency;
};

}  // namespace vorn
