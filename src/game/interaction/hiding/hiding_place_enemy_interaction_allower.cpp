/*
 * Opens a hiding spot to one enemy, or keeps it shut, for each stay of the player. On start the
 * component looks up the spot and the things an enemy can use below its own object, and switches
 * the latter off. Hiding then makes the decision and starts listening for a kill, and leaving
 * undoes both. A kill during the stay takes the spot itself out of use and brings it back after a
 * delay.
 */
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/behaviours/hooks/enemy_triggers.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/enemies/behaviours/interfaces/enemy_doors.h"
#include "game/interaction/hiding/hide_on_enter_place.h"
#include "game/interaction/interaction_families.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

constexpr int kSearchesPerFind = 10;
constexpr int kOutOfUseMilliseconds = 8000;

/// Decides, each time the player hides in the spot below it, whether the enemy may open it: always in a chase, now and
/// then in a search. After a kill there, the spot is out of use for a while.
class HidingPlaceEnemyInteractionAllower final : public Component {
    using Self = HidingPlaceEnemyInteractionAllower;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Field("enemy", &Self::enemy).Inject(&Self::player, &Self::timeAdapter);
    }

private:
    void OnStart() override {
        interactablesByEnemy = GetObject().FindAllInChildren<IInteractableByEnemy>();
        hideOnEnterPlace = GetObject().FindInChildren<HideOnEnterPlace>();
        triggerToPositionEnemy = GetObject().FindInChildren<EnemyDoAnimationOnTriggerEnter>();
        Allow(false);
        if (!hideOnEnterPlace) return;
        hideOnEnterPlace->OnHide.Add(this, &Self::EnableInteractablesIfEnemyIsFollowingPlayer);
        hideOnEnterPlace->OnExit.Add(this, &Self::DisableInteractables);
    }

    void EnableInteractablesIfEnemyIsFollowingPlayer() {
        // Connected before the checks below, so that a kill puts the spot out of use even when the
        // enemy was not allowed to open it.
        playerKilled = player->OnKilledByEnemy.Connect(this, &Self::UnactiveHidingPlaceWhilePlayerDie);
        const Ref<IAI> ai = enemy ? enemy->Find<IAI>() : nullptr;
        // Asked only at the moment of hiding: an enemy that turns aggressive later gets no access
        // during this stay. A missing enemy, or one without a behaviour, leaves the spot shut too.
        if (!ai || !ai->EnemyBehaviour() || !ai->EnemyBehaviour()->IsAgressiveBehaviour()) return;
        const auto search = enemy->Find<IEnemyLookForPlayerBehaviour>();
        // While the enemy searches, a draw of 0 to 8 returns here and a 9 opens the spot. In a
        // chase without a search there is no draw.
        if (search && search->LookingForPlayer() && GetRandom().Range(0, kSearchesPerFind) < kSearchesPerFind - 1)
            return;
        Allow(true);
    }

    void DisableInteractables() {
        Allow(false);
        playerKilled.Disconnect();
    }

    Task<> UnactiveHidingPlaceWhilePlayerDie() {
        hideOnEnterPlace->GetObject().SetActive(false);
        // The volume is off now, and so will not report the player's leaving.
        DisableInteractables();
        co_await timeAdapter->Delay(kOutOfUseMilliseconds);
        hideOnEnterPlace->GetObject().SetActive(true);
    }

    void Allow(bool allowed) {
        for (const auto& interactable : interactablesByEnemy) interactable->SetEnabled(allowed);
        if (triggerToPositionEnemy) triggerToPositionEnemy->GetObject().SetActive(allowed);
    }

    Ref<SceneObject> enemy;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;

    std::vector<Ref<IInteractableByEnemy>> interactablesByEnemy;
    Ref<HideOnEnterPlace> hideOnEnterPlace;
    Ref<EnemyDoAnimationOnTriggerEnter> triggerToPositionEnemy;
    Connection playerKilled;
};

}  // namespace

void RegisterHidingPlaceAllower(TypeRegistry& types) { types.Add<HidingPlaceEnemyInteractionAllower>(); }

}  // namespace vorn
