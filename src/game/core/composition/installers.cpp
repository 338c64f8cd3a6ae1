/*
 * Fills the container from which the game takes its services. GameModule and UIModule are
 * components whose TemplateRef fields hold the chosen implementations, and Install ties each field
 * to an interface. Three kinds of source are used: a template, a class created in code, and an
 * object of the scene. Creation::Eager marks services that must exist before anything asks for
 * them. Both modules sit in an unnamed namespace, so other code reaches them through
 * RegisterInstallers and the type registry.
 */
#include "game/core/composition/installers.h"

#include "engine/scene/component.h"
#include "game/core/composition/factory_di.h"
#include "game/core/composition/scene_loader_service.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/save_load.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/pause_controller.h"
#include "game/core/settings/settings.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/hints/interfaces/object_hints.h"
#include "game/interaction/events/checkable_events.h"
#include "game/interaction/events/passwords.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/player/interfaces/preview.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/localization.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {

namespace {

/// An eager service that the game can start without. With no template it is the scene's own, if there is one.
template <class Interface>
void BindOptional(Container& container, const TemplateRef& source) {
    // An empty reference is a normal setting here, not an error. With hintsService left empty, for
    // instance, IHintsService goes to BindToScene and no template is involved.
    if (source) {
        // Eager, because a service that listens for events would miss those raised before its
        // first use.
        container.BindTemplate<Interface>(source, Creation::Eager);
    } else {
        container.BindToScene<Interface>();
    }
}

/// Binds the game's services. Each field names the template that carries one.
class GameModule final : public Component, public Installer {
public:
    // Every template that Install reads needs an entry here, a member below and a bind line. The
    // name is a string of its own, so renaming a member does not rename the entry.
    static void Describe(Schema<GameModule>& schema) {
        schema.Field("saveLoadService", &GameModule::saveLoadService)
            .Field("player", &GameModule::player)
            .Field("localizationService", &GameModule::localizationService)
            .Field("audioProvider", &GameModule::audioProvider)
            .Field("musicController", &GameModule::musicController)
            .Field("itemsService", &GameModule::itemsService)
            .Field("gameInputControllerManager", &GameModule::gameInputControllerManager)
            .Field("zonesDataProvider", &GameModule::zonesDataProvider)
            .Field("locationsManager", &GameModule::locationsManager)
            .Field("noiseManager", &GameModule::noiseManager)
            .Field("gameRestarter", &GameModule::gameRestarter)
            .Field("inAppReviewManager", &GameModule::inAppReviewManager)
            .Field("timeAdapter", &GameModule::timeAdapter)
            .Field("analyticsService", &GameModule::analyticsService)
            .Field("chaseAudioBehaviour", &GameModule::chaseAudioBehaviour)
            .Field("itemsInteractorPreview", &GameModule::itemsInteractorPreview)
            .Field("teleportZonesController", &GameModule::teleportZonesController)
            .Field("gameProgressService", &GameModule::gameProgressService)
            .Field("cutsceneManager", &GameModule::cutsceneManager)
            .Field("adsService", &GameModule::adsService)
            .Field("hintsMediator", &GameModule::hintsMediator)
            .Field("hintsService", &GameModule::hintsService);
    }

    // Only ties interfaces to sources; the game's logic stays in the services themselves. Calls
    // that pass no Creation leave the moment of creation to the container's default.
    void Install(Container& container) override {
        // The ads service and the hints listen for the start of the first run, whether or not anything has asked for
        // them by then.
        container.BindTemplate<ISaveLoadService>(saveLoadService);
        container.BindTemplate<IPlayer>(player);
        container.BindTemplate<ILocalizationService>(localizationService);
        container.BindTemplate<IAudioProvider>(audioProvider);
        container.BindTemplate<IAdsService>(adsService, Creation::Eager);
        container.BindTemplate<IMusicController>(musicController);
        container.BindTemplate<IItemsFacade>(itemsService);
        // Goes through BindOptional, as IHintsService does below: these are the two fields for
        // which an empty template has a fallback.
        BindOptional<IHintsMediator>(container, hintsMediator);
        container.BindTemplate<IGameInputControllerManager>(gameInputControllerManager);
        container.BindTemplate<IZonesDataProvider>(zonesDataProvider);
        container.BindTemplate<ILocationsManager>(locationsManager);
        container.BindTemplate<INoiseManager>(noiseManager);
        container.BindTemplate<IGameRestarter>(gameRestarter);
        BindOptional<IHintsService>(container, hintsService);
        container.BindTemplate<IInAppReviewManager>(inAppReviewManager);
        container.BindTemplate<ITimeAdapter>(timeAdapter);
        container.BindTemplate<IAnalyticsService>(analyticsService);
        // The field's name speaks of audio, but what the rest of the game gets from this template
        // is the chase detector, so the template must carry an IPlayerChaseDetector.
        container.BindTemplate<IPlayerChaseDetector>(chaseAudioBehaviour);
        container.BindTemplate<IItemsInteractorPreview>(itemsInteractorPreview);
        container.BindTemplate<ITeleportZonesController>(teleportZonesController);
        container.BindTemplate<IGameProgressService>(gameProgressService);
        container.BindTemplate<ICutsceneManager>(cutsceneManager);

        // These bindings have no template field in the module: the container gets the concrete
        // class by its type, and changing the implementation means changing this code.
        container.BindClass<ISceneLoaderService, SceneLoaderService>();
        container.BindClass<ISettings, Settings>();
        // Eager, like the two providers after it, so all three exist without waiting for a first
        // request.
        container.BindClass<ICheckableEventsProvider, CheckableEventsProvider>(Creation::Eager);
        container.BindClass<ICheckableAssetEventsProvider, CheckableAssetEventsProvider>(Creation::Eager);
        container.BindClass<IPasswordsProvider, PasswordsProvider>(Creation::Eager);
        container.BindClass<IPauseController, PauseController>();
        container.BindClass<IVantorelFactory, FactoryDI>();

        // The hints manager has no template field, so its source is the scene in every setup,
        // unlike the two optional hint services above.
        container.BindToScene<IHintsManager>();
    }

private:
    TemplateRef saveLoadService;
    TemplateRef player;
    TemplateRef localizationService;
    TemplateRef audioProvider;
    TemplateRef musicController;
    TemplateRef itemsService;
    TemplateRef gameInputControllerManager;
    TemplateRef zonesDataProvider;
    TemplateRef locationsManager;
    TemplateRef noiseManager;
    TemplateRef gameRestarter;
    TemplateRef inAppReviewManager;
    TemplateRef timeAdapter;
    TemplateRef analyticsService;
    TemplateRef chaseAudioBehaviour;
    TemplateRef itemsInteractorPreview;
    TemplateRef teleportZonesController;
    TemplateRef gameProgressService;
    TemplateRef cutsceneManager;
    TemplateRef adsService;
    TemplateRef hintsMediator;
    TemplateRef hintsService;
};

/// Binds the HUD and the screens that the main controller drives.
class UIModule final : public Component, public Installer {
public:
    static void Describe(Schema<UIModule>& schema) {
        schema.Field("canvasRoot", &UIModule::canvasRoot)
            .Field("mainMenu", &UIModule::mainMenu)
            .Field("playMenu", &UIModule::playMenu)
            .Field("transitionView", &UIModule::transitionView);
    }

    // All four views are created up front, so the first menu or scene transition does not depend
    // on someone having asked for its view before.
    void Install(Container& container) override {
        container.BindTemplate<ICanvasRoot>(canvasRoot, Creation::Eager);
        container.BindTemplate<IMainMenu>(mainMenu, Creation::Eager);
        container.BindTemplate<IPlayMenu>(playMenu, Creation::Eager);
        container.BindTemplate<ISceneTransitionView>(transitionView, Creation::Eager);
    }

private:
    TemplateRef canvasRoot;
    TemplateRef mainMenu;
    TemplateRef playMenu;
    TemplateRef transitionView;
};

}  // namespace

// The one way out of the unnamed namespace: without this call the registry would learn of neither
// module.
void RegisterInstallers(TypeRegistry& types) { types.Add<GameModule, UIModule>(); }

}  // namespace vorn
