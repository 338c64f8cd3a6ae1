/*
 * Carries the player from one zone to another behind a screen transition. Entering a zone's
 * trigger makes the controller look up the destination by name and start `Teleport`, which runs
 * `Travel` and settles its outcome. `Travel` covers the screen, takes the controls away, plays the
 * exit and enter animations and uncovers the screen. The `teleporting` flag admits one trip at a
 * time and also tells a resumed `Teleport` whether the trip is still its own. `Init` has to come
 * before the first zone entry, since it supplies the view, the player and the progress service.
 */
#include "engine/physics/collider.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {

namespace {

constexpr int kDepartureMilliseconds = 1000;
constexpr int kMissionTitleMilliseconds = 5000;
constexpr int kArrivalMilliseconds = 1000;

std::string LocationText(Location location) {
    if (location == Location::Initial) return "Initial";
    if (location == Location::SilentLocation) return "SilentLocation";
    // Locations other than the two named above are logged as their number.
    return std::to_string(static_cast<int>(location));
}

/// Sits beside a zone's trigger. The destination's enter animation must put the player down and give him his controls.
class TeleportZone final : public Component, public ITeleportZone {
public:
    static void Describe(Schema<TeleportZone>& schema) {
        schema.Field("location", &TeleportZone::location)
            .Required("zoneName", &TeleportZone::zoneName)
            .Field("zoneToTeleportName", &TeleportZone::zoneToTeleportName)
            .Field("enterPlayAnimation", &TeleportZone::enterPlayAnimation)
            .Field("fadeInDuration", &TeleportZone::fadeInDuration)
            .Field("exitPlayAnimation", &TeleportZone::exitPlayAnimation)
            .Field("fadeOutDuration", &TeleportZone::fadeOutDuration)
            .Field("hasMission", &TeleportZone::hasMission);
    }

    const std::string& ZoneName() const override { return zoneName; }
    const std::string& ZoneToTeleportName() const override { return zoneToTeleportName; }
    vorn::Location Location() const override { return location; }
    bool HasMission() const override { return hasMission; }
    Ref<IPlayAnimation> EnterPlayAnimation() const override { return enterPlayAnimation; }
    Ref<IPlayAnimation> ExitPlayAnimation() const override { return exitPlayAnimation; }
    float FadeOutDuration() const override { return fadeOutDuration; }
    float FadeInDuration() const override { return fadeInDuration; }
    // Position and rotation are those of the enter animation's transform, so ask for them only
    // where a zone has one.
    Vec3 Position() const override { return enterPlayAnimation->Transform()->Position(); }
    Vec3 Rotation() const override { return enterPlayAnimation->Transform()->Euler(); }
    Ref<Collider> TriggerCollider() const override { return Find<Collider>(); }

private:
    vorn::Location location = vorn::Location::Initial;
    std::string zoneName;
    std::string zoneToTeleportName;
    Ref<IPlayAnimation> enterPlayAnimation;
    float fadeInDuration = 0;
    Ref<IPlayAnimation> exitPlayAnimation;
    float fadeOutDuration = 0;
    bool hasMission = false;
};

class TeleportZonesController final : public Component, public ITeleportZonesController {
public:
    static void Describe(Schema<TeleportZonesController>& schema) {
        schema.Inject(&TeleportZonesController::timeAdapter, &TeleportZonesController::gameRestarter,
                      &TeleportZonesController::gameInputControllerManager);
    }

    bool Teleporting() const override { return teleporting; }

    void Init(const Ref<ISceneTransitionView>& view, const Ref<IPlayer>& traveller,
              const Ref<IGameProgressService>& progress) override {
        sceneTransitionView = view;
        player = traveller;
        gameProgressService = progress;
    }

    void OnStartGame(const Ref<IZoneDetector>& zoneDetector) override {
        // The zones are gathered once, at the start of the game; a zone added to the scene later
        // is not found as a destination.
        zones = GetScene().FindAll<ITeleportZone>();
        zoneDetector->OnEnterZone.AddOnce(this, &TeleportZonesController::OnEnterZone);
    }

    void OnEnterZone(const Ref<ILocationTrigger>& zoneTrigger, CancellationToken token) override {
        if (teleporting) return;
        const Ref<ITeleportZone> from = zoneTrigger->TeleportZone();
        // While the starting mission is on, only zones marked with `hasMission` lead anywhere.
        if (!from || (InStartingMission() && !from->HasMission())) return;

        // The first zone with the wanted name wins, so names should be unique within the scene.
        const auto to = std::ranges::find_if(zones, [&](const Ref<ITeleportZone>& zone) {
            return zone && zone->ZoneName() == from->ZoneToTeleportName();
        });
        if (to == zones.end()) {
            Log().Error("No hay una zona con ese nombre");
            return;
        }
        // The trip runs on the journey's token, which lets `Abort` cancel it later.
        Teleport(from, *to, journey.Restart(token));
    }

private:
    void OnCreated() override { gameRestarter->OnEndGame.Add(this, &TeleportZonesController::OnEndGame); }

    /// The screen and the controls are the main controller's from here on, so nothing may touch them later.
    void OnEndGame() {
        // `Abort` clears the flag, so `Teleport` leaves quietly when its wait ends instead of
        // touching the screen or the controls again.
        if (teleporting) Abort();
    }

    bool InStartingMission() const {
        const IGameProgressItem* mission = gameProgressService->CurrentGame();
        // Without a current mission this is false, and every zone may be used.
        return mission && mission->StartLocation() == Location::Initial;
    }

    void SetTeleporting(bool value) {
        teleporting = value;
        Log().Info("Teleporting is {}", value ? "True" : "False");
    }

    Task<> Teleport(Ref<ITeleportZone> from, Ref<ITeleportZone> to, CancellationToken token) {
        const std::string route =
            fmt::format("from zone {} to zone {}", LocationText(from->Location()), LocationText(to->Location()));
        Log().Info("START teleport {}", route);
        // Raised before the first wait, so that a zone entered during the trip is ignored.
        SetTeleporting(true);
        // Remembered before `Travel` switches both off; `Abort` gives back these values and not
        // simply true.
        couldMove = player->CanMove();
        couldLook = player->CanLook();

        const Task<> travel = Travel(from, to, token);
        // Waits for the end of the trip, good or bad, so that a failure can be cleaned up before
        // it is passed on.
        co_await travel.Ended();
        // Someone else has aborted the trip and already put things back.
        if (!teleporting) co_return;
        if (!travel.Succeeded()) {
            Abort();
            if (player->Alive()) gameInputControllerManager->Show({});
        }
        // A failed trip passes its error on here, so the lines below run only after success.
        co_await travel;

        SetTeleporting(false);
        Log().Info("END teleport {}", route);
    }

    Task<> Travel(Ref<ITeleportZone> from, Ref<ITeleportZone> to, CancellationToken token) {
        // The fade comes from the zone being left and runs alongside the rest of the departure,
        // which is awaited as a whole further down.
        std::vector<Task<>> departure{sceneTransitionView->Show(from->FadeOutDuration(), token)};
        player->SetCanLook(false);
        player->SetCanMove(false);
        if (const auto exit = from->ExitPlayAnimation()) {
            departure.push_back(exit->Play(token));
            // Gives the exit animation a second before any mission starts; without an exit
            // animation there is no such pause.
            co_await timeAdapter->Delay(kDepartureMilliseconds);
        }
        if (InStartingMission()) {
            Log().Info("Start mission...");
            gameProgressService->OnStartLocation(to->Location(), token);
            // Keeps the departure going for at least 5000 ms from here: about 6000 ms in all with
            // an exit animation, however short the fade is.
            departure.push_back(timeAdapter->Delay(kMissionTitleMilliseconds, token));
        }
        co_await AllOf(std::move(departure));
        // A trip cancelled during the departure stops here, before the enter animation can move
        // the player.
        token.ThrowIfCancelled();

        // Stays an empty task when the destination has no enter animation.
        Task<> arrival;
        if (const auto enter = to->EnterPlayAnimation()) {
            Log().Info("Play enter animation of Location {}", LocationText(to->Location()));
            arrival = enter->Play(token);
        }
        // The enter animation gets a second behind the covered screen before the view is
        // uncovered.
        co_await timeAdapter->Delay(kArrivalMilliseconds, token);
        // `Hide` gets an empty token, so cancelling the trip does not stop the uncovering once it
        // has begun.
        co_await AllOf({arrival, sceneTransitionView->Hide(to->FadeInDuration(), {})});
    }

    void Abort() {
        // The flag falls before the cancel, because cancelling can wake `Teleport`, which must
        // then find the trip over.
        SetTeleporting(false);
        journey.Cancel();
        sceneTransitionView->Hide(0, {});
        // A dead player gets no controls back; only the screen is uncovered.
        if (!player->Alive()) return;
        player->SetCanMove(couldMove);
        player->SetCanLook(couldLook);
    }

    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<ISceneTransitionView> sceneTransitionView;
    Ref<IPlayer> player;
    Ref<IGameProgressService> gameProgressService;

    std::vector<Ref<ITeleportZone>> zones;
    CancellationSource journey;
    bool teleporting = false;
    bool couldMove = false;
    bool couldLook = false;
};

}  // namespace

void RegisterTeleportZones(TypeRegistry& types) { types.Add<TeleportZone, TeleportZonesController>(); }

}  // namespace vorn
