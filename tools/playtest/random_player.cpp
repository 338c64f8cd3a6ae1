#include "random_player.h"

#include "engine/ui/controls.h"
#include "engine/ui/element_probe.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn::playtest {
namespace {

constexpr double kSoftLockSeconds = 60;
constexpr double kLookForLifeSeconds = 5;
constexpr float kWorldRadius = 200;
constexpr float kLowestFloor = -12;
constexpr double kErrandSeconds = 15;
constexpr std::array kKeys{Key::Escape, Key::F1, Key::Tab, Key::Enter, Key::Space, Key::E, Key::Q,
                           Key::C,      Key::F,  Key::G,   Key::H,     Key::R,     Key::T};

}  // namespace

void RandomPlayer::Play(double seconds) {
    game.Frame();
    pilot.SetTimeLimit(kErrandSeconds);
    const Connection watching = game.OnFrame.Connect(nullptr, [this] { Watch(); });
    while (game.Now() < seconds) {
        try {
            if (random.Range(0, 25) == 0) {
                controls.Press(kKeys[random.Index(kKeys.size())]);
            } else if (game.HasControl() && random.Range(0, 8) > 0) {
                ActInLevel();
            } else if (controls.Offers(Action::Leave) && random.Range(0, 3) == 0) {
                controls.Perform(Action::Leave);
            } else {
                TapSomething();
            }
        } catch (const Failure&) {
            // A door was locked or an enemy came. Should the game be at fault, the next frame throws again.
        }
        controls.LetGo();
        game.Wait(random.Range(0.02f, 0.6f));
    }
}

void RandomPlayer::Watch() {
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

std::vector<Vec2> RandomPlayer::TappablePoints() {
    std::vector<Vec2> points;
    if (game.GetWorld().Get<Input>().CursorLocked()) return points;
    for (const Ref<Control>& control : game.GetWorld().GetScene().FindAll<Control>()) {
        const ElementProbe probe = ElementProbe::Of(control->GetObject());
        if (probe.tappable) points.push_back(probe.tapPoint);
    }
    return points;
}

void RandomPlayer::TapSomething() {
    const std::vector<Vec2> points = TappablePoints();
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
