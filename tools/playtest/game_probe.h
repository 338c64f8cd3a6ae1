#pragma once

#include "app/application.h"
#include "eyes_watch.h"
#include "game/core/interfaces/noise.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/player/interfaces/player.h"
#include "script.h"

namespace vorn::playtest {

/// The running game, as a playtest sees it: it steps the frames, keeps what was logged, and finds things by name.
class GameProbe {
public:
    explicit GameProbe(AppOptions options);

    Application& App() { return app; }
    World& GetWorld() { return app.GetWorld(); }
    template <class Interface>
    Interface& Service() {
        return *GetWorld().GetContainer().Resolve<Interface>();
    }

    /// Runs one frame. Throws when the game logged an error that was not allowed, or gave up.
    void Frame();
    void Wait(double seconds);
    /// Steps until the condition holds, and answers false when the time runs out first.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    double Now() { return GetWorld().GetClock().Now(TimeBase::Wall); }
    double FrameSeconds() const { return frameSeconds; }
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }

    /// Days that ended with the player caught or killed.
    int LostDays() const { return lostDays; }
    /// While set, a frame that ends with more days lost than that throws: what was under way belongs to a day that
    /// is over.
    void SetLostDayLimit(std::optional<int> limit) { lostDayLimit = limit; }
    std::optional<int> LostDayLimit() const { return lostDayLimit; }

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// Whether a line since the last `ForgetHistory` contains the text.
    bool HasLogged(std::string_view text) const;
    bool HasSent(std::string_view analyticsEvent) const;
    bool HasPlayed(std::string_view soundGroup) const;
    void ForgetHistory();
    std::span<const std::string> LastLines(std::size_t count) const;

    /// By name or path; an item's key names the item. Of several, an active one.
    Ref<SceneObject> FindObject(std::string_view name);
    /// As `FindObject`, but throws when there is none.
    SceneObject& Object(std::string_view name);

    IPlayer& Player() { return Service<IPlayer>(); }
    Vec3 Feet();
    Transform& Eyes();
    /// Whether the player is in the level, alive and free to move.
    bool HasControl();
    /// The name of the cutscene that plays, or "".
    std::string PlayingCutscene();
    /// The key of the item in the hand, or "".
    std::string HeldItem();

    /// How loud the noise of the level is at least, from the noises that reached the cast's ears: each was loud enough
    /// to be heard, with those made a moment before it, so it left the level at the threshold of hearing (10) or above,
    /// and the level falls by half a point every second of game time, and is gone once no noise has been heard for 15 s
    /// for each step of loudness of the loudest since it was last gone (45 s after a strong one). A door that the
    /// player opens adds 5 to it, and one that he lets fall shut 10. Those that were not heard, and the level they
    /// leave, are not seen from here.
    double NoiseLevel();
    /// Whether the enemy's eyes are open: its sight looks for the player at every frame while they are, and not at all
    /// while they are shut. Until they have been watched for a moment, they count as open.
    bool Looks(std::string_view enemy);

    /// Raised after every frame.
    Event<> OnFrame;

private:
    void Record(LogLevel level, std::string_view line);
    /// Listens to the level's noises, once there is a level.
    void WatchNoises();
    /// Listens to the sights of the enemies there are, every second.
    void WatchEyes();

    std::vector<std::string> lines;
    std::size_t firstRememberedLine = 0;
    std::set<std::string, std::less<>> analyticsEvents;
    std::set<std::string, std::less<>> soundGroups;
    std::vector<std::string> allowedErrors;
    std::optional<std::string> firstError;
    double frameSeconds = 1.0 / 60;
    int lostDays = 0;
    std::optional<int> lostDayLimit;
    Application app;
    double noiseLevel = 0;
    double noiseLevelSince = 0;
    double noiseLastHeard = 0;
    double noiseForgottenAfter = 0;
    // After the application, so as to be let go of before it ends.
    Ref<INoiseManager> noises;
    Connection noiseHeard;
    std::vector<std::unique_ptr<EyesWatch>> eyes;
    double eyesWatched = -1;
};

}  // namespace vorn::playtest
