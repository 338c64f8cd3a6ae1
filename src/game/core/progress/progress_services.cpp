/*
 * Decides which mission of a level is current and which level objects are switched on for it. One
 * service holds a single fixed mission; the other picks a mission by its start location, at the
 * start of a run and again whenever OnStartLocation finds one. InitializeGame has to come first in
 * the latter, since it fills the list that FindMission searches. The objects of a day are chosen
 * separately, from the lives lost so far.
 */
#include "game/core/progress/progress_services.h"

#include "engine/scene/component.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/progress/missions.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

constexpr int kStartEventsDelayMilliseconds = 1000;

/// A named location by its name, another by its number.
std::string LocationText(Location location) {
    // An enum value without a name gives an empty string here, so an unnamed location 12 is
    // written as "12".
    const std::string_view name = EnumName(location);
    return name.empty() ? std::to_string(static_cast<int>(location)) : std::string{name};
}

/// Its puzzles' objects, and then their interactables.
void SwitchPuzzles(const IGameProgressItem& mission, bool on) {
    for (const IGamePuzzleItem* puzzle : mission.Puzzles()) {
        for (const Ref<SceneObject>& object : puzzle->ObjectsToSetActive()) {
            if (object) object->SetActive(on);
        }
        for (const Ref<IInteractable>& interactable : puzzle->Interactables()) {
            if (interactable) interactable->SetEnabled(on);
        }
    }
}

class GameProgressService : public Component, public IGameProgressService {
public:
    // Listeners hear of the new life before the level's objects change.
    void OnStartNewDay() override {
        OnNewLifeStarts.Raise();
        UpdatePropertiesByGameMode();
    }

protected:
    /// The changes of the level for the day that begins.
    virtual void UpdatePropertiesByGameMode() = 0;
};

class GameProgressServiceOneMission final : public GameProgressService {
public:
    static void Describe(Schema<GameProgressServiceOneMission>& schema) {
        schema.Required("gameProgressItem", &GameProgressServiceOneMission::gameProgressItem);
    }

    // Never null here, unlike in the service with several missions, which has no current mission
    // until one is enabled.
    const IGameProgressItem* CurrentGame() const override { return &gameProgressItem; }
    void InitializeGame(CancellationToken) override { OnStartMission.Raise(gameProgressItem); }
    // With a single mission, travelling to a location changes nothing.
    Task<> OnStartLocation(Location, CancellationToken) override { return {}; }

private:
    void UpdatePropertiesByGameMode() override {}

    GameProgressItem gameProgressItem;
};

// Lists what one day switches on. UpdatePropertiesByGameMode never switches anything off, so
// objects of earlier days stay on unless something else turns them off.
struct DifficultyModeDay {
    static void Describe(Schema<DifficultyModeDay>& schema) {
        schema.Field("activeObjects", &DifficultyModeDay::activeObjects);
    }

    std::vector<PersistentRef> activeObjects;
};

struct CustomDifficultyModeProperties {
    static void Describe(Schema<CustomDifficultyModeProperties>& schema) {
        schema.Required("difficulty", &CustomDifficultyModeProperties::difficulty)
            .Field("days", &CustomDifficultyModeProperties::days);
    }

    DifficultyMode difficulty = DifficultyMode::Ghost;
    /// By the number of lives lost, so `Hard` begins with its last entry.
    std::vector<DifficultyModeDay> days;
};

/// Starts a run with the mission of the initial location, and another when the player travels to it. It also brings
/// in the objects of each day.
class GameProgressServiceSeveralMissions final : public GameProgressService {
public:
    static void Describe(Schema<GameProgressServiceSeveralMissions>& schema) {
        using Self = GameProgressServiceSeveralMissions;
        schema.Required("progressItems", &Self::progressItems)
            .Field("startMissionSoundName", &Self::startMissionSoundName)
            .Field("customGameModesProperties", &Self::customGameModesProperties)
            .Inject(&Self::transitionView, &Self::localizationService, &Self::audioProvider,
                    &Self::checkableEventsProvider, &Self::analyticsService, &Self::settings, &Self::timeAdapter);
    }

    const IGameProgressItem* CurrentGame() const override { return currentGame; }

    void InitializeGame(CancellationToken token) override {
        // A day object that also belongs to another mission's puzzle can be switched off below;
        // OnStartNewDay switches it on again later.
        UpdatePropertiesByGameMode();
        // A new run brings a newly loaded level, so the list is rebuilt and each mission looks up
        // its objects again.
        ProgressItems.clear();
        for (GameProgressItem& mission : progressItems) {
            // Points into progressItems, which must keep its size from here on.
            ProgressItems.push_back(&mission);
            mission.Init(GetWorld());
        }
        if (const auto* mission = FindMission(Location::Initial)) OnEnableGameProgress(mission, token);
    }

    Task<> OnStartLocation(Location location, CancellationToken token) override {
        const IGameProgressItem* mission = FindMission(location);
        if (!mission) return {};
        // Not awaited: the title and OnStartMission do not wait for the start events, which come a
        // second later.
        OnEnableGameProgress(mission, token);
        audioProvider->PlaySound(startMissionSoundName);
        transitionView->ShowTitle(localizationService->GetLocalizedText(mission->ChapterName()),
                                  localizationService->GetLocalizedText(mission->StartMessage()), token);
        OnStartMission.Raise(*mission);
        return {};
    }

    /// Unlike the single mission, it marks no new life.
    void OnStartNewDay() override { UpdatePropertiesByGameMode(); }

private:
    // The first mission in the list wins if two share a start location. With no match it logs an
    // error and returns null, and both callers then leave the current mission as it was.
    const IGameProgressItem* FindMission(Location location) const {
        const auto found = std::ranges::find(ProgressItems, location, &IGameProgressItem::StartLocation);
        if (found != ProgressItems.end()) return *found;
        Log().Error("No mission starts at location {}", static_cast<int>(location));
        return nullptr;
    }

    Task<> OnEnableGameProgress(const IGameProgressItem* mission, CancellationToken token) {
        Log().Info("Enable progress of game starting at location {}", LocationText(mission->StartLocation()));
        currentGame = mission;
        analyticsService->CustomEvent("StartMission", {{"MissionName", mission->ChapterName()}});
        for (const IGameProgressItem* other : ProgressItems) {
            const Location start = other->StartLocation();
            // The initial mission's puzzles stay as they are when the player travels. With
            // missions at Initial, A and B, starting B switches A off and B on.
            if (start != Location::Initial && start != mission->StartLocation()) SwitchPuzzles(*other, false);
        }
        // On comes after off, so an object shared with another mission ends up on.
        SwitchPuzzles(*mission, true);

        co_await timeAdapter->Delay(kStartEventsDelayMilliseconds, token);
        for (const std::string& name : currentGame->AchieventEventNamesOnStart()) {
            if (!name.empty()) checkableEventsProvider->Achieve(name);
        }
    }

    void UpdatePropertiesByGameMode() override {
        // Lives lost serve as the index of the day. With 3 lives in all, a fresh run gives 0 and
        // one death gives 1; Hard starts with 1 life, so it gives 2, the third entry.
        const int day = settings->GameLifes() - settings->CurrentGameLifes();
        Log().Info("Current day is {}", day);
        const auto mode = std::ranges::find(customGameModesProperties, settings->DifficultyMode(),
                                            &CustomDifficultyModeProperties::difficulty);
        // The end check comes before the read of mode->days, and the range check covers a list
        // that is shorter than the number of days.
        if (mode == customGameModesProperties.end() || day < 0 || day >= std::ssize(mode->days)) {
            return Log().Warning("Nothing is listed for day {} of this difficulty", day);
        }
        for (const PersistentRef& reference : mode->days[day].activeObjects) {
            const Ref<SceneObject> object = FindLevelObject(GetWorld(), reference);
            if (!object) continue;
            Log().Info("Active object {}", object->Name());
            object->SetActive(true);
        }
    }

    std::vector<GameProgressItem> progressItems;
    /// The same missions, with their puzzles found in the level of the run.
    std::vector<IGameProgressItem*> ProgressItems;
    std::string startMissionSoundName;
    std::vector<CustomDifficultyModeProperties> customGameModesProperties;
    Ref<ISceneTransitionView> transitionView;
    Ref<ILocalizationService> localizationService;
    Ref<IAudioProvider> audioProvider;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IAnalyticsService> analyticsService;
    Ref<ISettings> settings;
    Ref<ITimeAdapter> timeAdapter;
    // Null until a mission is enabled.
    const IGameProgressItem* currentGame = nullptr;
};

}  // namespace

void RegisterProgressServices(TypeRegistry& types) {
    types.Add<GameProgressServiceOneMission, GameProgressServiceSeveralMissions>();
}

}  // namespace vorn
