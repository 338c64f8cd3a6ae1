/*
 * Runs the game one frame at a time and gathers what a playtest asks about it. Handlers connected
 * in the constructor collect log lines, analytics events and sound groups while the game steps;
 * after each step the noise level and the enemies' eyes are brought up to date, and then listeners
 * get their turn. Trouble noticed along the way surfaces as a Failure thrown from Frame, and so
 * also from the waits, which advance the game through it. The remaining queries read the live
 * scene and player when called.
 */
#include "game_probe.h"

#include "engine/audio/audio.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/analytics.h"
#include "game/interaction/interfaces/items.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn::playtest {
namespace {

/// Hours of random play must not fill the memory.
constexpr std::size_t kMaxLines = 100'000;

/// The game's noise level at which the cast hears, how fast the level falls, and how long after the last noise it is
/// forgotten altogether, for each step of the loudest since it was last forgotten.
constexpr double kHeardLevel = 10;
// Left alone, a level of 10 would take 20 s to fall to nothing.
constexpr double kNoiseFallPerSecond = 0.5;
constexpr double kNoiseForgottenAfterPerStep = 15;

/// New enemies come with a new day.
constexpr double kEyesWatchedEvery = 1;

}  // namespace

GameProbe::GameProbe(AppOptions options) : app(std::move(options)) {
    World& world = GetWorld();
    world.Log().OnLine.Connect(nullptr, std::bind_front(&GameProbe::Record, this)).Keep();
    const auto noteEvent = [this](std::string_view name, const AnalyticsValues&) {
        analyticsEvents.emplace(name);
        // Sent as the day ends, whether the cast caught him or he died.
        if (name == "PlayerDead") ++lostDays;
    };
    world.Get<Analytics>().OnSent.Connect(nullptr, noteEvent).Keep();
    const auto noteSound = [this](const SoundVoice& voice) { soundGroups.emplace(voice.GroupName()); };
    world.Get<Audio>().OnPlayed.Connect(nullptr, noteSound).Keep();
}

void GameProbe::Record(LogLevel level, std::string_view line) {
    // Full, the list drops its older half, and the mark that ForgetHistory set moves down with the
    // lines: a mark at 70,000 becomes 20,000. One at 30,000 stops at 0, since the unsigned
    // subtraction would otherwise wrap.
    if (lines.size() == kMaxLines) {
        lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
        firstRememberedLine -= std::min(firstRememberedLine, kMaxLines / 2);
    }
    lines.emplace_back(line);
    const auto allows = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // Kept for Frame to throw once the step is over, rather than thrown through the game's own
    // logging call.
    if (level == LogLevel::Error && !firstError && std::ranges::none_of(allowedErrors, allows)) firstError = line;
}

void GameProbe::Frame() {
    app.Step(frameSeconds);
    WatchNoises();
    WatchEyes();
    if (firstError) throw Failure(fmt::format("the game logged an error: {}", *firstError));
    if (GetWorld().ExitStatus().value_or(EXIT_SUCCESS) != EXIT_SUCCESS) throw Failure("the game gave up");
    // Raised before the lost days are checked, so listeners still see the frame in which a day was
    // lost. A limit of 0 fails the run at the first loss, a limit of 2 at the third.
    OnFrame.Raise();
    if (lostDayLimit && lostDays > *lostDayLimit) throw Failure("the player was caught or killed, and the day is over");
}

// The level is settled only when asked for: 10, asked for 4 s later, gives 8. Moving
// noiseLevelSince along keeps the same seconds from being taken off twice.
double GameProbe::NoiseLevel() {
    const double now = GetWorld().GetClock().Now(TimeBase::Scaled);
    noiseLevel = std::max(noiseLevel - kNoiseFallPerSecond * (now - noiseLevelSince), 0.0);
    noiseLevelSince = now;
    // A gate that swings to and fro for minutes on end leaves the level in the hundreds, and then the whole of it is
    // forgotten at once, long before it would have fallen away.
    if (now - noiseLastHeard >= noiseForgottenAfter) {
        noiseLevel = 0;
        noiseForgottenAfter = 0;
    }
    return noiseLevel;
}

void GameProbe::WatchNoises() {
    // Asked for in the menu, the level's noise keeper would be made before its time.
    if (GetWorld().GetScene().Name() != "level") return;
    const Ref<INoiseManager> manager = GetWorld().GetContainer().Resolve<INoiseManager>();
    // Another manager has heard nothing yet, so the tally starts afresh and the connection is
    // replaced.
    if (manager == noises) return;
    noises = manager;
    noiseLevel = 0;
    noiseForgottenAfter = 0;
    const auto heard = [this](Vec3, Location, NoiseIntensity intensity) {
        const double added = intensity == NoiseIntensity::Weak     ? kHeardLevel / 10
                             : intensity == NoiseIntensity::Medium ? kHeardLevel / 2
                                                                   : kHeardLevel;
        // NoiseLevel() has to come first: it applies the fall and any forgetting up to now, and
        // sets the noiseLevelSince that the next line copies. A weak noise after silence gives 0 +
        // 1, raised to 10; a medium one at 8 gives 13.
        noiseLevel = std::max(NoiseLevel() + added, kHeardLevel);
        noiseLastHeard = noiseLevelSince;
        noiseForgottenAfter =
            std::max(noiseForgottenAfter, kNoiseForgottenAfterPerStep * static_cast<double>(intensity));
    };
    noiseHeard = manager ? manager->OnNoise.Connect(nullptr, heard) : Connection{};
}

void GameProbe::WatchEyes() {
    if (GetWorld().GetScene().Name() != "level" || Now() - eyesWatched < kEyesWatchedEvery) return;
    eyesWatched = Now();
    std::erase_if(eyes, [](const std::unique_ptr<EyesWatch>& watched) { return !watched->Sight(); });
    for (const Ref<IEnemySeeTarget>& sight : GetWorld().GetScene().FindAll<IEnemySeeTarget>()) {
        // Watching the same eyes again would restart the time they need before they can say.
        if (std::ranges::any_of(eyes,
                                [&](const std::unique_ptr<EyesWatch>& watched) { return watched->Sight() == sight; })) {
            continue;
        }
        // Held by pointer because the handlers that Watch connects capture the watch's address,
        // which must survive growth of the vector.
        auto& watched = eyes.emplace_back(std::make_unique<EyesWatch>());
        watched->Watch(sight, [this] { return Now(); });
    }
}

bool GameProbe::Looks(std::string_view enemy) {
    const Ref<IEnemySeeTarget> sight = Object(enemy).Find<IEnemySeeTarget>();
    if (!sight) throw Failure(fmt::format("'{}' has no eyes", enemy));
    const auto found = std::ranges::find_if(
        eyes, [&](const std::unique_ptr<EyesWatch>& watched) { return watched->Sight() == sight; });
    // Eyes not watched long enough count as open.
    return found == eyes.end() || (*found)->Open().value_or(true);
}

void GameProbe::Wait(double seconds) {
    std::ignore = WaitFor([] { return false; }, seconds);
}

bool GameProbe::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts. With 0 seconds it is tested once and no frame runs.
    const double deadline = Now() + seconds;
    while (!condition()) {
        if (Now() >= deadline) return false;
        Frame();
    }
    return true;
}

bool GameProbe::HasLogged(std::string_view text) const {
    return std::ranges::any_of(std::span{lines}.subspan(firstRememberedLine),
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool GameProbe::HasSent(std::string_view analyticsEvent) const { return analyticsEvents.contains(analyticsEvent); }

bool GameProbe::HasPlayed(std::string_view soundGroup) const { return soundGroups.contains(soundGroup); }

void GameProbe::ForgetHistory() {
    // Only the mark moves; the lines stay, so LastLines can still show what came before.
    firstRememberedLine = lines.size();
    analyticsEvents.clear();
    soundGroups.clear();
}

std::span<const std::string> GameProbe::LastLines(std::size_t count) const {
    return std::span{lines}.last(std::min(count, lines.size()));
}

Ref<SceneObject> GameProbe::FindObject(std::string_view name) {
    Scene& scene = GetWorld().GetScene();
    const Ref<SceneObject> named = scene.FindObject(name);
    // An active object of that name wins, then an item with that identifier. Failing both, the
    // result is the inactive object, or null.
    if (named && named->IsActive()) return named;
    for (const Ref<IGrabbable>& item : scene.FindAll<IGrabbable>()) {
        if (item->ItemIdentifier() == name) return item.As<Component>()->GetObject();
    }
    return named;
}

SceneObject& GameProbe::Object(std::string_view name) {
    const Ref<SceneObject> object = FindObject(name);
    if (!object) throw Failure(fmt::format("there is no object '{}'", name));
    return *object;
}

// The middle of the body's bounds, at the height of their underside.
Vec3 GameProbe::Feet() {
    const Bounds body = Player().PlayerMovement()->CharacterController()->GetBounds();
    return {body.Center().x, body.min.y, body.Center().z};
}

Transform& GameProbe::Eyes() { return *Player().PlayerCamera()->Transform(); }

// A stopped clock counts as no control, even if the player could otherwise move and look.
bool GameProbe::HasControl() {
    IPlayer& player = Player();
    return player.PlayerTransform()->GetObject().IsActive() && player.Alive() && player.CanMove() && player.CanLook() &&
           GetWorld().GetClock().TimeScale() > 0;
}

std::string GameProbe::PlayingCutscene() {
    for (const Ref<ICutscene>& cutscene : Service<ICutsceneManager>().Cutscenes()) {
        if (cutscene && cutscene->IsPlaying()) return cutscene->CutSceneName();
    }
    return {};
}

// Empty when he holds nothing.
std::string GameProbe::HeldItem() {
    const Ref<IGrabbable> item = Player().ItemsGrabber()->CurrentItem();
    return item ? std::string{item->ItemIdentifier()} : std::string{};
}

}  // namespace vorn::playtest
