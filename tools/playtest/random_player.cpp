#include "random_player.h"

#include <sstream>

#include "engine/async/scope_guard.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/element_probe.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn::playtest {
namespace {

constexpr double kSoftLockSeconds = 60;
constexpr double kLookForLifeSeconds = 5;
constexpr float kWorldRadius = 200;
constexpr float kLowestFloor = -12;
constexpr double kWalkSeconds = 15;
constexpr std::array kKeys{Key::Escape, Key::F1, Key::Tab, Key::Enter, Key::Space, Key::E, Key::Q,
                           Key::C,      Key::F,  Key::G,   Key::H,     Key::R,     Key::T};
/// Most often where the whole game can be played through in a run; Hard ends at the first capture.
constexpr std::array kDifficulties{"Ghost", "Ghost", "Ghost", "Easy", "Easy", "Medium", "Medium", "Hard"};
/// Until the game has been won once, a new run is on Ghost one time in so many: the cast ends most runs on the other
/// difficulties before the boat. Otherwise, as often as not, it is on one not played yet.
constexpr int kGhostUntilWonOdds = 2;
/// The first run of a seed is on the difficulty that the seed gives, so that any four seeds in a row begin on all four,
/// Hard among them, which the draw above gives seldom.
constexpr std::array kFirstDifficulties{"Hard", "Ghost", "Easy", "Medium"};
/// Once the game has been won, a run begun in another language, which a stray chose, stays in it one time in so many.
constexpr int kOtherLanguageOdds = 2;

/// The stages of the game in order, each with the event that says it is done.
struct Stage {
    std::string_view errand;
    std::string_view done;
};
constexpr auto kStages = std::to_array<Stage>({
    {"escape_cell", "CellEscaped"},
    {"open_office", "OfficeOpened"},
    {"open_front_door", "FrontDoorOpened"},
    {"read_the_wreck", "TelescopeLeverSpent"},
    {"open_works", "WorksOpened"},
    {"start_turbine", "PowerOn"},
    {"open_locker", "LockerOpened"},
    {"fetch_tower_key", "TowerOpened"},
    {"mix_fuel", "FuelMixed"},
    {"lift_hatch", "HatchOpened"},
    {"light_lamp", "LampLit"},
    {"open_sea_gate", "SeaGateOpened"},
    {"launch_boat", "GameCompleted"},
});

/// One in so many errands leaves the straight road, by one of so many side trips, or for a room not yet seen. While a
/// side trip's event is not achieved yet, one in so few goes on a side trip.
constexpr int kSideTripOdds = 8;
constexpr int kUntriedSideTripOdds = 4;
constexpr int kExploreOdds = 6;
constexpr int kSideTrips = 9;
/// What each side trip achieves, if anything: as often as not he takes one whose event is not achieved yet.
constexpr std::array<std::string_view, kSideTrips> kSideTripEvents{
    "", "", "VisitorGreeted", "EggGunLoaded", "GardenBoltDrawn", "WellUnbolted", "", "GannetCalled", "ElectricGunHeld"};
/// A room not yet seen within so many metres is looked into one errand in so many, and then left alone for a while,
/// so that a corner off the road is seen while he is in that part of the level and a locked one does not hold him.
constexpr float kNearbyMetres = 15;
constexpr int kNearbyOdds = 2;
constexpr double kNearbyRetrySeconds = 300;
/// One in so many lines of an errand is left for a stray.
constexpr int kStrayOdds = 250;
/// One in so many errands is a stray instead.
constexpr int kStrayErrandOdds = 8;
/// An errand that fails so often in a row is set aside for a long stray, and then for a new run.
constexpr int kFailuresBeforeStray = 3;
constexpr int kFailuresBeforeNewRun = 4;
/// Once so many stages are won and the game has not been won yet, he goes for the boat: strays come a third as often,
/// and he no longer ends the run on a whim.
constexpr int kStagesFarAlong = 8;
constexpr int kFarAlongOdds = 3;
/// Until the game has been won, a run on a difficulty where the cast catches him is given up after so long, unless it
/// is far along: the sneaking that it calls for is slow, and the boat is won on Ghost in most plays. Each time he is
/// out of the net store he lets the keeper catch him, so many times, and then leaves for the menu. A capture ends a run
/// on Hard; elsewhere each lost day has a cutscene of its own, and a new day in the cell has the other way out of it.
constexpr double kTrialRunSeconds = 300;
constexpr int kCapturesInATrial = 2;
/// The names of the ways back: on the menus, and those in the level that lead back to play.
constexpr std::array<std::string_view, 4> kWaysBackInMenus{"Back", "Close", "Cancel", "Done"};
constexpr std::array<std::string_view, 5> kWaysBackToPlay{"Close", "Cancel", "Done", "Continue", "Leave"};
/// Out of control in the level, with no cutscene, he taps a way back to play so many times in four.
constexpr int kResumeOdds = 3;

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::filesystem::path RandomPlayer::DefaultErrands() { return VORN_RANDOM_ERRANDS; }

RandomPlayer::RandomPlayer(GameProbe& game, std::uint64_t seed, const std::filesystem::path& errands)
    : game(game), errandScript(ReadScript(errands)), random(~seed), seed(seed) {}

void RandomPlayer::Play(double seconds) {
    endTime = seconds;
    pilot.SetTimeLimit(kWalkSeconds);
    errands.Run(errandScript);
    errands.SetBeforeLine([this] { MaybeStray(); });
    const Connection watching = game.OnFrame.Connect(nullptr, [this] { Watch(); });
    while (game.Now() < seconds) {
        std::string errand;
        try {
            const bool stray = random.Range(0, kStrayErrandOdds) == 0 && !TutorialUnderWay() &&
                               (!FarAlong() || random.Range(0, kFarAlongOdds) == 0);
            errand = stray ? std::string{} : NextErrand();
            const std::string ending = game.HasControl() ? TrialEnding() : std::string{};
            if (!ending.empty()) {
                errand = ending;
                if (ending == "give_up") ++capturesAsked;
            } else if (failures >= kFailuresBeforeNewRun && game.GetWorld().GetScene().Name() == "level") {
                failures = 0;
                errand = "leave_for_the_menu";
            } else if (failures >= kFailuresBeforeStray && errand == failedErrand && random.Range(0, 2) == 0) {
                errand.clear();
            }
            if (tells) fmt::print("[{:7.1f}] {}\n", game.Now(), errand.empty() ? "stray" : errand);
            if (errand.empty()) {
                Stray();
            } else {
                // What a stray or a failure left in the hand may be what the stage sets out to take, and a crouch
                // hides from him what lies in a chest.
                if (interrupted) {
                    RunErrand("take_up_errands");
                    if (!game.Player().IsStanding() && game.Player().CanStandup() && controls.Offers(Action::Stand))
                        controls.Perform(Action::Stand);
                }
                interrupted = false;
                {
                    cutShortForTheTrial = ending.empty();
                    const ScopeExit done{[this] { cutShortForTheTrial = false; }};
                    RunErrand(errand);
                }
                failedErrand.clear();
                failures = 0;
            }
        } catch (const Failure& failure) {
            if (tells)
                fmt::print("[{:7.1f}] {}: {}\n", game.Now(), errand.empty() ? "stray" : errand,
                           FirstLine(failure.what()));
            // A door was locked or an enemy came. Should the game be at fault, the next frame throws again.
            interrupted = true;
            // A stray may have left a keyboard or a lock's wheels on the screen, which take the keys that he walks
            // with.
            if (game.GetWorld().GetScene().Name() == "level" && game.HasControl()) ClearTheWay(false);
            failures = errand == failedErrand ? failures + 1 : 1;
            failedErrand = errand;
        }
        controls.LetGo();
        game.Wait(random.Range(0.02f, 0.6f));
    }
}

void RandomPlayer::Watch() {
    coverage.Update();
    const bool inLevel = game.GetWorld().GetScene().Name() == "level";
    if (inLevel && !wasInLevel) {
        runBegan = game.Now();
        capturesAsked = 0;
        if (tells) {
            fmt::print("[{:7.1f}] a run on {} begins\n", game.Now(),
                       EnumName(game.Service<ISettings>().DifficultyMode()));
        }
    }
    wasInLevel = inLevel;
    const bool hitch = random.Range(0, 400) == 0;
    game.SetFrameSeconds(hitch ? random.Range(0.1f, 0.4f) : random.Range(1.0f / 90, 1.0f / 25));

    const Vec3 feet = game.Feet();
    if (game.HasControl() && !(Length(feet) < kWorldRadius && feet.y > kLowestFloor)) {
        verdict = fmt::format("the player is out of the world, at ({}, {}, {})", feet.x, feet.y, feet.z);
    }
    const double idle = game.Now() - lastSignOfLife;
    if (idle > kLookForLifeSeconds) {
        // Hidden, he can neither walk nor look, but the way out is one press away.
        const bool canAct =
            controls.Offers(Action::Pause) && (game.Player().CanLook() || controls.Offers(Action::Leave));
        if (canAct || !game.PlayingCutscene().empty() || !TappablePoints().empty()) lastSignOfLife = game.Now();
    }
    if (idle > kSoftLockSeconds) {
        verdict = fmt::format("a soft-lock: no control, no menu and no cutscene for a minute ({})", Situation());
    }
    if (verdict) throw Failure(*verdict);
    // A stage may take minutes where the cast hunts, and a walk or a chase as long.
    if (cutShortForTheTrial && !straying && !TrialEnding().empty()) {
        cutShortForTheTrial = false;
        throw Failure("the trial of this run is over");
    }
}

/// What a soft-lock looks like, for whoever replays it.
std::string RandomPlayer::Situation() {
    IPlayer& player = game.Player();
    const auto said = [](bool holds, std::string_view what) { return fmt::format("{}{}", holds ? "" : "not ", what); };
    return fmt::format("in the {}; the player is {}, {}, {}, {}; the time scale is {}; pause is {}offered",
                       game.GetWorld().GetScene().Name(),
                       said(player.PlayerTransform()->GetObject().IsActive(), "active"), said(player.Alive(), "alive"),
                       said(player.CanMove(), "free to move"), said(player.CanLook(), "free to look"),
                       game.GetWorld().GetClock().TimeScale(), controls.Offers(Action::Pause) ? "" : "not ");
}

/// Read from the game each time, since a stray may have lost the day, the run, or what was in the hand.
std::string RandomPlayer::NextErrand() {
    if (game.GetWorld().GetScene().Name() != "level") {
        if (!TappablePoints().empty() && !ElementProbe::Of(game.Object("PlayButton")).tappable) {
            ClearTheWay();
            return "";
        }
        return BeginRun();
    }
    auto& events = game.Service<ICheckableEventsProvider>();
    if (events.IsAchieved("GameCompleted")) return "leave_the_credits";
    if (!game.PlayingCutscene().empty())
        return fmt::format("watch_cutscene {}", random.Range(0, 3) == 0 ? "yes" : "no");
    // The hints, the pause panel or a popup, which a stray opened, are mostly closed; hidden, knocked down or between
    // days, the random acts see to it.
    if (!game.HasControl()) {
        if (random.Range(0, 4) < kResumeOdds) ClearTheWay(false);
        return {};
    }
    if (events.IsAchieved("CellEscaped")) {
        if (random.Range(0, kNearbyOdds) == 0) {
            if (std::string errand = Explore(kNearbyMetres); !errand.empty()) return errand;
        }
        if (random.Range(0, kExploreOdds) == 0) return Explore();
        const int odds = UntriedSideTrips().empty() ? kSideTripOdds : kUntriedSideTripOdds;
        if (random.Range(0, odds) == 0) return fmt::format("side_trip {}", ChooseSideTrip());
    }
    if (!events.IsAchieved("CellEscaped")) {
        if (events.IsAchieved("CellUnlocked")) return "leave_cell door";
        if (events.IsAchieved("GratingOff")) return "leave_cell grating";
        if (events.IsAchieved("CellKeyDown")) return "unlock_cell";
    }
    // The stages that may be taken up halfway through are taken up there.
    if (events.IsAchieved("CartArrived") && !events.IsAchieved("TowerOpened")) return "open_tower";
    for (const Stage& stage : kStages) {
        if (events.IsAchieved(stage.done)) continue;
        // The boarding ends the run: first, as often as not, a look round for what is left.
        if (&stage == &kStages.back()) {
            // The corners beside the boat are seen now or never.
            if (const Ref<SceneObject> boat = game.FindObject("BoatSteps")) {
                if (std::string errand = Explore(kNearbyMetres, boat->GetTransform().Position()); !errand.empty())
                    return errand;
            }
        }
        if (&stage == &kStages.back() && random.Range(0, FarAlong() ? 4 : 2) == 0) {
            if (std::string errand = Explore(); !errand.empty()) return errand;
        }
        return std::string{stage.errand};
    }
    return {};
}

std::vector<int> RandomPlayer::UntriedSideTrips() const {
    std::vector<int> untried;
    for (int trip = 1; trip <= kSideTrips; ++trip) {
        const std::string_view event = kSideTripEvents[trip - 1];
        if (!event.empty() && !coverage.Events().reached.contains(std::string{event})) untried.push_back(trip);
    }
    return untried;
}

int RandomPlayer::ChooseSideTrip() {
    const std::vector<int> untried = UntriedSideTrips();
    if (!untried.empty() && random.Range(0, 2) == 0) return untried[random.Index(untried.size())];
    return random.Range(1, kSideTrips + 1);
}

/// A walk into a room that it has not been to, if there is one left: as often as not the nearest, which is likely to be
/// open and is easily passed by. Within a reach of the player, or of a place, only the nearest of those that he can
/// walk to and has not tried lately.
std::string RandomPlayer::Explore(std::optional<float> within, std::optional<Vec3> around) {
    struct Place {
        std::string room;
        Vec3 point;
        float distance;
    };
    std::vector<Place> places;
    for (const Ref<ILocationTrigger>& zone : game.GetWorld().GetScene().FindAll<ILocationTrigger>()) {
        const Ref<Collider> volume = zone.As<Component>()->GetObject().Find<Collider>();
        const std::string& room = zone->TriggerName();
        if (!volume || !volume->IsLive() || coverage.Rooms().reached.contains(room)) continue;
        const Bounds bounds = volume->GetBounds();
        const Vec3 point{bounds.Center().x, bounds.min.y, bounds.Center().z};
        const float distance = Distance(point, around.value_or(game.Feet()));
        if (within) {
            const auto tried = lastLookedInto.find(room);
            if (distance > *within ||
                (tried != lastLookedInto.end() && game.Now() - tried->second < kNearbyRetrySeconds))
                continue;
            // One behind a door that is still locked waits, untried, until the way is open.
            if (!game.GetWorld().Get<Navigation>().FindPath(game.Feet(), point, way) ||
                way.status != NavPathStatus::Complete)
                continue;
        }
        places.push_back({room, point, distance});
    }
    if (places.empty()) return {};
    const Place& place = within || random.Range(0, 2) == 0 ? std::ranges::min(places, {}, &Place::distance)
                                                           : places[random.Index(places.size())];
    lastLookedInto[place.room] = game.Now();
    return fmt::format("walk {} {} {}", place.point.x, place.point.y, place.point.z);
}

/// Any difficulty, and now and then the introduction and the tutorial.
std::string RandomPlayer::BeginRun() {
    const auto yesOrNo = [this](int odds) { return random.Range(0, odds) == 0 ? "yes" : "no"; };
    const bool ghost = !coverage.Difficulties().empty() && !Won() && random.Range(0, kGhostUntilWonOdds) == 0;
    std::vector<std::string_view> unplayed;
    for (const std::string_view difficulty : kDifficulties) {
        if (!coverage.Difficulties().contains(std::string{difficulty})) unplayed.push_back(difficulty);
    }
    std::string_view difficulty = kDifficulties[random.Index(kDifficulties.size())];
    if (coverage.Difficulties().empty()) {
        difficulty = kFirstDifficulties[seed % kFirstDifficulties.size()];
    } else if (ghost) {
        difficulty = "Ghost";
    } else if (!coverage.Difficulties().empty() && !unplayed.empty() && random.Range(0, 2) == 0) {
        difficulty = unplayed[random.Index(unplayed.size())];
    }
    // The errands cannot read another language: until the game has been won, every run is in English.
    const bool inEnglish = !Won() || random.Range(0, kOtherLanguageOdds) > 0;
    return fmt::format("begin_run {} {} {} {}", difficulty, yesOrNo(4), yesOrNo(4), inEnglish ? "yes" : "no");
}

bool RandomPlayer::Won() const { return coverage.Events().reached.contains("GameCompleted"); }

std::string RandomPlayer::TrialEnding() {
    const bool over = !Won() && game.GetWorld().GetScene().Name() == "level" &&
                      game.Now() - runBegan > kTrialRunSeconds &&
                      game.Service<ISettings>().DifficultyMode() != DifficultyMode::Ghost && !FarAlong();
    if (!over) return {};
    if (capturesAsked >= kCapturesInATrial) return "leave_for_the_menu";
    // A new day begins in the net store, and its way out is seen first.
    if (game.Service<ICheckableEventsProvider>().IsAchieved("CellEscaped")) return "give_up";
    return {};
}

bool RandomPlayer::FarAlong() {
    if (Won() || game.GetWorld().GetScene().Name() != "level") return false;
    auto& events = game.Service<ICheckableEventsProvider>();
    const auto won = std::ranges::count_if(kStages, [&](const Stage& stage) { return events.IsAchieved(stage.done); });
    return won >= kStagesFarAlong;
}

void RandomPlayer::RunErrand(const std::string& command) {
    const ScopedFlag busy{midErrand};
    Statement line{.place = "errand", .words = {}, .body = {}, .otherwise = {}};
    std::istringstream words{command};
    for (std::string word; words >> word;) line.words.push_back(word);
    errands.Run({line});
}

void RandomPlayer::MaybeStray() {
    if (game.Now() >= endTime) throw Failure("the time is up");
    if (straying || TutorialUnderWay() || random.Range(0, kStrayOdds) > 0) return;
    Stray();
}

/// It waits for what it asks, in its order.
bool RandomPlayer::TutorialUnderWay() {
    return game.GetWorld().GetScene().Name() == "level" &&
           game.GetWorld().Get<Preferences>().AsText("Tutorial") == "1" &&
           !game.Service<ICheckableEventsProvider>().IsAchieved("CellEscaped");
}

/// A stretch of play without sense, after one whim or another; it may lose the run.
void RandomPlayer::Stray() {
    const ScopedFlag busy{straying};
    interrupted = true;
    const int roll = random.Range(0, 100);
    const bool inLevel = game.GetWorld().GetScene().Name() == "level" && game.HasControl();
    // Only between errands, when the interpreter is free.
    if (inLevel && !midErrand && roll < 3 && !FarAlong() && MayEndTheRun()) {
        static constexpr std::array kEndings{"leave_for_the_menu", "give_up", "blow_up"};
        try {
            RunErrand(kEndings[random.Index(kEndings.size())]);
        } catch (const Failure&) {
            // The bomb was elsewhere, or the keeper did not come.
        }
        return;
    }
    const auto whim = static_cast<Whim>(random.Range(0, static_cast<int>(Whim::Pause) + 1));
    const double until = std::min(endTime, game.Now() + random.Range(2.0f, 20.0f));
    while (game.Now() < until) {
        try {
            ActAtRandom(whim);
        } catch (const Failure&) {
            // Straying fails as often as not.
        }
        controls.LetGo();
        game.Wait(random.Range(0.02f, 0.6f));
    }
}

void RandomPlayer::ActAtRandom(Whim whim) {
    const bool hasControl = game.HasControl();
    if (whim == Whim::PressKeys || random.Range(0, 25) == 0) return controls.Press(kKeys[random.Index(kKeys.size())]);
    if (hasControl && random.Range(0, 3) == 0) {
        switch (whim) {
            case Whim::Wander:
                return Wander();
            case Whim::Fight:
                if (controls.Offers(Action::Action)) return controls.Perform(Action::Action);
                break;
            case Whim::Hide:
                if (controls.Offers(Action::Hide)) return controls.Perform(Action::Hide);
                break;
            case Whim::Pause:
                if (controls.Offers(Action::Pause)) controls.Perform(Action::Pause);
                return game.Wait(random.Range(0.5f, 5.0f));
            case Whim::Tap:
                if (controls.Offers(Action::Hints)) return controls.Perform(Action::Hints);
                break;
            default:
                break;
        }
    }
    if (hasControl && whim != Whim::Tap && random.Range(0, 8) > 0) return ActInLevel();
    if (controls.Offers(Action::Leave) && random.Range(0, 3) == 0) return controls.Perform(Action::Leave);
    TapSomething();
}

/// A screen of the menu, the hints or a popup: on the menus, their ways back lead to the title menu; in the level, to
/// play, and never to the menu.
void RandomPlayer::ClearTheWay(bool orTapSomething) {
    const bool inLevel = game.GetWorld().GetScene().Name() == "level";
    using Names = std::span<const std::string_view>;
    const Names waysBack = inLevel ? Names{kWaysBackToPlay} : Names{kWaysBackInMenus};
    std::vector<Vec2> ways;
    for (const Ref<Control>& control : game.GetWorld().GetScene().FindAll<Control>()) {
        const ElementProbe probe = ElementProbe::Of(control->GetObject());
        const std::string& name = control->GetObject().Name();
        const bool back = std::ranges::any_of(
            waysBack, [&name](std::string_view part) { return name.find(part) != std::string::npos; });
        if (probe.tappable && back) ways.push_back(probe.tapPoint);
    }
    if (ways.empty()) {
        if (orTapSomething) TapSomething();
        return;
    }
    controls.TapAt(ways[random.Index(ways.size())]);
    game.Wait(1);
}

bool RandomPlayer::MayEndTheRun() {
    return Won() || game.GetWorld().GetScene().Name() != "level" ||
           game.Service<ISettings>().DifficultyMode() != DifficultyMode::Ghost;
}

std::vector<Vec2> RandomPlayer::TappablePoints(bool butTheExit) {
    std::vector<Vec2> points;
    if (game.GetWorld().Get<Input>().CursorLocked()) return points;
    for (const Ref<Control>& control : game.GetWorld().GetScene().FindAll<Control>()) {
        const ElementProbe probe = ElementProbe::Of(control->GetObject());
        if (probe.tappable && !(butTheExit && control->GetObject().Name() == "ExitButton"))
            points.push_back(probe.tapPoint);
    }
    return points;
}

void RandomPlayer::TapSomething() {
    const std::vector<Vec2> points = TappablePoints(!MayEndTheRun());
    if (points.empty()) return Wander();
    const Vec2 point = points[random.Index(points.size())];
    if (random.Range(0, 8) == 0) return controls.Drag(point, point + Vec2{random.InsideUnitSphere()} * 200.0f);
    controls.TapAt(point);
}

void RandomPlayer::ActInLevel() {
    const int choice = random.Range(0, 10);
    if (choice < 5) return UseSomething();
    if (choice < 8) return Wander();
    const auto action = static_cast<Action>(random.Range(0, static_cast<int>(Action::Trap) + 1));
    if (controls.Offers(action)) controls.Perform(action);
}

/// The nearest of a few, so that it gets somewhere and yet tries what is at hand.
void RandomPlayer::UseSomething() {
    const std::vector<Ref<ISelectable>> things = game.GetWorld().GetScene().FindAll<ISelectable>();
    if (things.empty()) return;
    const auto distance = [&](const Ref<ISelectable>& thing) {
        return Distance(thing.As<Component>()->GetTransform().Position(), game.Feet());
    };
    Ref<ISelectable> chosen = things[random.Index(things.size())];
    for (int draws = random.Range(0, 20); draws > 0; --draws) {
        chosen = std::ranges::min(chosen, things[random.Index(things.size())], {}, distance);
    }
    pilot.Select(chosen.As<Component>()->GetObject());
    for (const Action action : {Action::Use, Action::Action, Action::Video}) {
        if (controls.Offers(action) && random.Range(0, 5) > 0) controls.Perform(action);
    }
    if (random.Range(0, 6) == 0) game.Wait(6);
}

void RandomPlayer::Wander() {
    controls.Turn({random.Range(-90.0f, 90.0f), random.Range(-30.0f, 30.0f)});
    controls.Move({random.Range(-1.0f, 1.0f), random.Range(-0.5f, 1.0f)});
    game.Wait(random.Range(0.1f, 2.0f));
}

}  // namespace vorn::playtest
