/*
 * Holds the player's preferences and the state of a game in plain fields, each behind a getter and
 * a setter. The setters only store: they check no range, write nothing to disk and notify nobody.
 * Transparency and quality therefore take two steps, first the setter and then
 * `UpdateTransparency` or `UpdateQuality`, which passes the stored value on. The initial values
 * below hold until a setter replaces them.
 */
#pragma once

#include <string>

#include "engine/scene/world.h"
#include "game/core/interfaces/settings.h"

namespace vorn {

/// The settings in memory, with the defaults of a first start.
class Settings final : public Service, public ISettings {
public:
    float SensivityValue() const override { return sensivityValue; }
    void SetSensivityValue(float value) override { sensivityValue = value; }
    bool InvertY() const override { return invertY; }
    void SetInvertY(bool value) override { invertY = value; }
    float JoystickSize() const override { return joystickSize; }
    void SetJoystickSize(float value) override { joystickSize = value; }
    float Music() const override { return music; }
    void SetMusic(float value) override { music = value; }
    float Sound() const override { return sound; }
    void SetSound(float value) override { sound = value; }
    int Language() const override { return language; }
    void SetLanguage(int value) override { language = value; }
    bool Subtitles() const override { return subtitles; }
    void SetSubtitles(bool value) override { subtitles = value; }
    int GraphicsQuality() const override { return graphicsQuality; }
    // Takes any number, but `UpdateQuality` acts only on 0 to 2. After a 3, the level and frame
    // rate applied before stay in force.
    void SetGraphicsQuality(int value) override { graphicsQuality = value; }
    float Transparency() const override { return transparency; }
    // How far a panel is seen through, not its opacity: views use 1 minus this value, so it
    // belongs between 0 and 1.
    void SetTransparency(float value) override { transparency = value; }
    bool Darker() const override { return darker; }
    void SetDarker(bool value) override { darker = value; }
    bool Blood() const override { return blood; }
    void SetBlood(bool value) override { blood = value; }
    bool Tutorial() const override { return tutorial; }
    void SetTutorial(bool value) override { tutorial = value; }
    bool SkipIntro() const override { return skipIntro; }
    void SetSkipIntro(bool value) override { skipIntro = value; }
    bool InteractionPreview() const override { return interactionPreview; }
    void SetInteractionPreview(bool value) override { interactionPreview = value; }
    // The reference is to the field itself, so a caller that keeps it sees the next
    // `SetPlayerName`; copy the string to hold on to the old name.
    const std::string& PlayerName() const override { return playerName; }
    void SetPlayerName(const std::string& value) override { playerName = value; }

    bool IsPlaying() const override { return isPlaying; }
    void SetIsPlaying(bool value) override { isPlaying = value; }
    // The type needs its `vorn::` here, since the method of the same name hides it within the
    // class.
    vorn::DifficultyMode DifficultyMode() const override { return difficultyMode; }
    void SetDifficultyMode(vorn::DifficultyMode value) override { difficultyMode = value; }
    int GameLifes() const override { return gameLifes; }
    void SetGameLifes(int value) override { gameLifes = value; }
    int CurrentGameLifes() const override { return currentGameLifes; }
    void SetCurrentGameLifes(int value) override { currentGameLifes = value; }
    int StartTraps() const override { return startTraps; }
    void SetStartTraps(int value) override { startTraps = value; }
    bool RadarEnable() const override { return radarEnable; }
    void SetRadarEnable(bool value) override { radarEnable = value; }
    bool AdvancedRadarEnable() const override { return advancedRadarEnable; }
    void SetAdvancedRadarEnable(bool value) override { advancedRadarEnable = value; }

    // The event carries no value. Listeners read `Transparency` for themselves, so the setter has
    // to come first.
    void UpdateTransparency() override { OnUpdateTransparency.Raise(); }
    // Defined in the source file, which spares this header the graphics and display includes.
    void UpdateQuality() override;

private:
    float sensivityValue = 10;
    bool invertY = false;
    float joystickSize = 1;
    float music = 0.5f;
    float sound = 0.5f;
    int language = 0;
    bool subtitles = true;
    // An index into the quality options, not a level: 0 stands for level 0 at 60 frames, while 2
    // is the same level at 30.
    int graphicsQuality = 0;
    // Gives an opacity of 0.7.
    float transparency = 0.3f;
    bool darker = false;
    bool blood = false;
    bool tutorial = true;
    bool skipIntro = false;
    bool interactionPreview = true;
    std::string playerName;

    bool isPlaying = false;
    vorn::DifficultyMode difficultyMode = vorn::DifficultyMode::Ghost;
    int gameLifes = 3;
    // Independent of `gameLifes`: it begins at 0, not 3, and setting either one leaves the other
    // as it was.
    int currentGameLifes = 0;
    int startTraps = 0;
    bool radarEnable = false;
    bool advancedRadarEnable = false;
};

}  // namespace vorn
