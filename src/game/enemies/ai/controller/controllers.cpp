#include "engine/navigation/nav_agent.h"
#include "game/enemies/ai/controller/basic_ai.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

class MainEnemyAI final : public BasicAI {};

/// An enemy that the level, or the enemy that it follows, can call to a position.
class MutantChickenAI final : public BasicAI, public IEnclosableEnemy {
public:
    static void Describe(Schema<MutantChickenAI>& schema) {
        schema.Base<BasicAI>()
            .Field("rampageSoundName", &MutantChickenAI::rampageSoundName)
            .Inject(&MutantChickenAI::audioProvider);
    }

    /// The pen's walls are what holds it.
    void Enclose() override {}

    void CallToPosition(Vec3 goToPosition) override {
        auto& agent = GetObject().Require<NavAgent>();
        agent.SetComponentEnabled(true);
        agent.SetDrivesPosition(true);
        agent.Warp(GetTransform().Position());
        audioProvider->Play3DSoundAtTransform(rampageSoundName, GetTransform());
        OpenEyes();
        SetNewTargetPosition(goToPosition);
        ChangeBehaviour(State::AggressiveGoToCheckLocation);
        BeginCurrentBehaviour();
    }

private:
    /// It does not stop for a door.
    Task<> OnInteractionDetected(Ref<IInteractableByEnemy> interactable, Vec3 lastHitNormal, bool) override {
        return Interact(std::move(interactable), lastHitNormal);
    }

    std::string rampageSoundName;
    Ref<IAudioProvider> audioProvider;
};

/// Makes a catch end the day.
class EnemyPlayerKiller final : public Component, public IEnemyPlayerKiller {
public:
    Task<> Kill(Ref<IEnemyAnimator> animator, Vec3 originPosition, CancellationToken token) override {
        OnKillPlayerBegin.Raise();
        co_await animator->KillPlayer(originPosition, token);
        OnPlayerIsDead.Raise();
    }
};

}  // namespace

void RegisterControllers(TypeRegistry& types) { types.Add<MainEnemyAI, MutantChickenAI, EnemyPlayerKiller>(); }

}  // namespace vorn
