/*
 * Plays a scene's cutscenes by name and puts the game away while one runs. PlayCutscene finds the
 * cutscene, lets it hand over to an alternative, then takes a Playback snapshot through four
 * stages: Run hides the game and plays, RestoreLevel undoes the level changes, ShowGame brings
 * back HUD, input and enemies if asked to, and Finish returns the player's collider, the sky and
 * the screen. What one stage switches off a later one switches on, so changes to them belong in
 * pairs. The cutscene registry and the level's own look are taken from the scene beforehand.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/environment.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/story_families.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

// Music drops to 0.1 over three seconds while a cutscene runs, and RestoreLevel brings it back to
// 1 over two.
constexpr float kQuietMusicVolume = 0.1f;
constexpr float kMusicFadeDownSeconds = 3;
constexpr float kMusicFadeUpSeconds = 2;

/// What the restoring needs to know of a cutscene, which may be gone with its level by then.
struct Playback {
    // Copies the flags before playing starts, so the stages after Run need not ask the cutscene;
    // RestoreLevel tests the reference before it touches the object.
    explicit Playback(const Ref<ICutscene>& played)
        : cutscene(played),
          pauses(!played->UseGameTime()),
          canSkip(played->CanSkip()),
          isGamePlay(played->IsGamePlayCutScene()),
          restartEnemies(played->RestartEnemiesAfterCutscene()) {}

    Ref<ICutscene> cutscene;
    bool pauses;
    bool canSkip;
    bool isGamePlay;
    bool restartEnemies;
};

class CutsceneManager final : public Component, public ICutsceneManager {
public:
    static void Describe(Schema<CutsceneManager>& schema) {
        using Self = CutsceneManager;
        schema.Field("cutscenes", &Self::cutscenes)
            .Field("defaultSkyboxMaterial", &Self::defaultSkyboxMaterial)
            .Field("defaultSkyboxColor", &Self::defaultSkyboxColor)
            .Inject(&Self::settings, &Self::musicController, &Self::sceneTransitionView,
                    &Self::gameInputControllerManager, &Self::canvasRoot, &Self::pauseController, &Self::player,
                    &Self::environment);
    }

    // This is the live registry: BuildRegistry replaces its contents, so iterators into it must
    // not be kept across a scene build.
    const std::vector<Ref<ICutscene>>& Cutscenes() const override { return registry; }
    const std::string& LastCutscenePlayedName() const override { return lastCutscenePlayedName; }

    Task<> PlayCutscene(std::string name, float fadeOutTime, bool keepActiveOnEnd, bool showGameOnEnd,
                        CancellationToken token) override {
        const Ref<ICutscene> cutscene = FindCutscene(name);
        if (!cutscene) co_return;
        // True means that an alternative was played instead, so nothing below may run: no hiding,
        // no events and no restoring for this cutscene.
        if (co_await cutscene->PlayAlternativeCutscene(keepActiveOnEnd, showGameOnEnd, token)) co_return;

        // Each stage runs however the one before it ended, so that an error never leaves the game hidden or paused.
        const Playback playback{cutscene};
        // Connected before Run shows the skip view and cut before Finish hides it, so a skip
        // reaches the cutscene only in between.
        Connection skipHandler;
        if (playback.canSkip) {
            skipHandler = gameInputControllerManager->CutsceneView()->OnSkip.Connect(cutscene.Get(), &ICutscene::Skip);
        }
        std::vector<Task<>> stages;
        // Ended() waits for the stage without passing on its failure; the task stays in the list,
        // so AllOf meets its outcome after the restoring is under way.
        co_await stages.emplace_back(Run(playback, fadeOutTime, token)).Ended();
        stages.push_back(RestoreLevel(playback, keepActiveOnEnd));
        // Without this stage the HUD, input and enemies stay hidden, yet Finish still gives the
        // player back his collider and held item.
        if (showGameOnEnd) co_await stages.emplace_back(ShowGame(playback)).Ended();
        skipHandler.Disconnect();
        stages.push_back(Finish(playback, fadeOutTime, token));
        co_await AllOf(std::move(stages));
    }

    // An inactive cutscene is left alone. A playing one is skipped first, while its object is
    // still on, and only then switched off.
    void StopCutscene(const std::string& cutsceneName) override {
        const Ref<ICutscene> cutscene = FindCutscene(cutsceneName);
        if (!cutscene || !ObjectOf(cutscene).IsActive()) return;
        if (cutscene->IsPlaying()) cutscene->Skip();
        ObjectOf(cutscene).SetActive(false);
    }

    void StopCutscenes() override {
        for (const Ref<ICutscene>& cutscene : registry) {
            if (cutscene) StopCutscene(cutscene->CutSceneName());
        }
    }

private:
    static SceneObject& ObjectOf(const Ref<ICutscene>& cutscene) { return cutscene->Transform()->GetObject(); }

    // Both steps run at once and again on the scene's events, so registry and levelLook are filled
    // early and refreshed when the scene is built or loaded.
    void OnCreated() override {
        GetScene().OnBuilt.Add(this, &CutsceneManager::BuildRegistry);
        GetScene().OnLoaded.Add(this, &CutsceneManager::NoteLevelSky);
        BuildRegistry();
        NoteLevelSky();
    }

    void BuildRegistry() {
        // A list that is present but empty gives an empty registry; only a missing list searches
        // the scene. The search must include inactive objects, because an earlier call has already
        // switched the cutscenes off.
        registry = cutscenes ? ListedCutscenes() : GetScene().FindAll<ICutscene>(Search::IncludeInactive);
        for (const Ref<ICutscene>& cutscene : registry) ObjectOf(cutscene).SetActive(false);
    }

    std::vector<Ref<ICutscene>> ListedCutscenes() const {
        std::vector<Ref<ICutscene>> found;
        for (const PersistentRef& id : *cutscenes) {
            // Ids that resolve to no object are dropped, so the registry can be shorter than the
            // list, but it keeps the list's order.
            if (const auto object = id.Resolve(GetWorld())) found.emplace_back(object->Require<ICutscene>());
        }
        return found;
    }

    // Finish falls back on this look, so it has to be taken while no cutscene's sky is showing.
    void NoteLevelSky() { levelLook = environment->GetLook(); }

    Task<> Run(Playback playback, float fadeOutTime, CancellationToken token) {
        const Ref<ICutscene>& cutscene = playback.cutscene;
        ObjectOf(cutscene).SetActive(true);
        lastCutscenePlayedName = cutscene->CutSceneName();
        // A cutscene's ambient colour counts only together with a sky material; without a material
        // both stay as they are.
        if (cutscene->SkyboxMaterial()) SetSky(cutscene->SkyboxMaterial(), cutscene->SkyboxColor());
        if (playback.pauses) pauseController->PauseGame(false, token);
        if (playback.canSkip) gameInputControllerManager->CutsceneView()->Show(token);
        musicController->FadeCurrentMusic(kQuietMusicVolume, kMusicFadeDownSeconds);
        HidePlayerAndEnemies(playback);
        HideHud(token);
        OnCutsceneBegin.Raise();
        if (settings->Darker()) environment->SetFogOn(false);
        // Everything above is done before the first wait, so the game is hidden by the time the
        // cutscene plays.
        co_await cutscene->Play(fadeOutTime, token);
    }

    void HidePlayerAndEnemies(const Playback& playback) {
        if (player) {
            SetPlayerPresent(false);
            player->PlayerMovement()->StopMovement();
        }
        // A gameplay cutscene also switches off the player's whole object and hides the enemies;
        // other kinds only stop him and take away his collider and held item.
        if (playback.isGamePlay) {
            player->PlayerTransform()->GetObject().SetActive(false);
            if (const auto enemies = GetScene().Find<IEnemiesStarter>()) enemies->HideEnemiesOnCutscene();
        }
        if (player) player->ItemsSelector()->Stop();
    }

    void HideHud(const CancellationToken& token) {
        const auto message = canvasRoot->GameMessageView();
        if (message->Visible()) message->Hide(0.0f, token);
        gameInputControllerManager->HideInput(token);
        canvasRoot->HideCenterPoint();
        canvasRoot->HudsImage()->GetObject().SetActive(false);
    }

    Task<> RestoreLevel(Playback playback, bool keepActiveOnEnd) {
        if (settings->Darker()) environment->SetFogOn(true);
        musicController->FadeCurrentMusic(1, kMusicFadeUpSeconds);
        if (playback.pauses) pauseController->UnpauseGame(false);
        // With keepActiveOnEnd the object stays on, and a later StopCutscene can still switch it
        // off.
        if (!keepActiveOnEnd && playback.cutscene) ObjectOf(playback.cutscene).SetActive(false);
        // Listeners hear this before ShowGame, so the HUD and input are still hidden at that
        // moment.
        OnCutsceneEnd.Raise();
        // Makes this a coroutine although it never waits, so that an error above ends up in the
        // task and does not break out of PlayCutscene.
        co_return;
    }

    Task<> ShowGame(Playback playback) {
        canvasRoot->HudsImage()->GetObject().SetActive(true);
        if (player) {
            player->ItemsSelector()->Begin();
            player->PlayerMovement()->SetCanMove(true);
        }
        if (playback.isGamePlay) {
            const auto enemies = GetScene().Find<IEnemiesStarter>();
            if (enemies) enemies->ShowEnemiesAfterCutscene(playback.restartEnemies);
            player->PlayerTransform()->GetObject().SetActive(true);
        }
        // The empty token keeps a cancelled cutscene from also cancelling the return of the
        // controls. The centre point is shown without waiting for them.
        const Task<> controls = gameInputControllerManager->ShowInput({});
        canvasRoot->ShowCenterPoint();
        co_await controls;
    }

    Task<> Finish(Playback playback, float fadeOutTime, CancellationToken token) {
        if (player) SetPlayerPresent(true);
        if (playback.canSkip) gameInputControllerManager->CutsceneView()->Hide(token);
        // Material and colour fall back separately: with only a default colour set, the level's
        // own sky comes back under that colour.
        SetSky(defaultSkyboxMaterial ? defaultSkyboxMaterial : levelLook.sky,
               defaultSkyboxColor.value_or(levelLook.ambientSky));
        // With a fade time of zero or less the transition view is not touched.
        if (fadeOutTime > 0) co_await sceneTransitionView->Hide(token);
    }

    /// The item in his hand, and his body's collider.
    void SetPlayerPresent(bool present) {
        player->PlayerCamera()->SetRenderItems(present);
        player->PlayerMovement()->CharacterController()->SetComponentEnabled(present);
    }

    void SetSky(const AssetRef<Sky>& sky, const Color& ambient) {
        environment->SetSky(sky);
        environment->SetAmbientSkyColor(ambient);
    }

    /// Without a list: every cutscene of the scene.
    std::optional<std::vector<PersistentRef>> cutscenes;
    /// Without these: what the scene began with.
    AssetRef<Sky> defaultSkyboxMaterial;
    std::optional<Color> defaultSkyboxColor;
    Ref<ISettings> settings;
    Ref<IMusicController> musicController;
    Ref<ISceneTransitionView> sceneTransitionView;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IPauseController> pauseController;
    Ref<IPlayer> player;
    Ref<Environment> environment;

    std::vector<Ref<ICutscene>> registry;
    // Set by Run from the cutscene itself; it keeps its value after the end and is empty until the
    // first one plays.
    std::string lastCutscenePlayedName;
    Environment::Look levelLook;
};

}  // namespace

void RegisterCutsceneManager(TypeRegistry& types) { types.Add<CutsceneManager>(); }

}  // namespace vorn
