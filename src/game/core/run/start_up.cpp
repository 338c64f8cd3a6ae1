/*
 * Takes the application from its creation to the run loop. Creation sets up the display; the start
 * then plays the splash, makes the cancellation source, gathers the controllers it needs, loads
 * the settings and hands over to the loop. Settings make a round trip: a first start writes their
 * current values to the store, and every start reads them back and passes them on to the audio,
 * the graphics and the movement pad. The language is handled apart, since a first start settles it
 * a second later.
 */
#include "engine/platform/display.h"
#include "engine/ui/rect_transform.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/save_load.h"
#include "game/core/interfaces/scenes.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/run/horror_game.h"
#include "game/core/run/video_splash_screen.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/audio_zones.h"
#include "game/services/interfaces/localization.h"

namespace vorn {
namespace {

constexpr int kFrameRate = 60;
constexpr int kLongestSplashMilliseconds = 5000;
constexpr int kLanguageDelayMilliseconds = 1000;
constexpr float kMovementPadSize = 320;

}  // namespace

void HorrorGame::OnCreated() {
    // The run loop is a flow of this object, so the object has to outlast a change of scene.
    GetObject().KeepAcrossScenes();
    playerInputController = GetObject().Require<IPlayerInputController>();
    auto& display = GetWorld().Get<Display>();
    display.SetTargetFrameRate(kFrameRate);
    display.SetVerticalSync(false);
    display.SetKeepsAwake(true);
}

Task<> HorrorGame::StartUp() {
    co_await PlaySplash();
    cts = CancellationSource{};
    ct = cts.Token();
    // Subscribed before the run loop begins, so that a scene loaded during the loop is heard.
    sceneLoader->OnLoadScene.Add(this, &HorrorGame::OnSceneLoaded);
    audioZonesController = GetScene().Find<IAudioZonesController>();
    passwordGenerators = GetObject().FindAllInChildren<IPasswordGenerator>();
    inAppReviewManager->Initialize();
    LoadSettings();
    // The run loop never ends, so whatever it relies on has to be prepared above this line.
    co_await PlayGameSequence(ct);
}

Task<> HorrorGame::PlaySplash() {
    const Promise<> finished;
    // Connected before `Play`, because the splash may finish inside it. The handler holds its own
    // copy of the promise.
    const Connection listening = splashScreen->OnSplashFinished.Connect(this, [finished] { finished.Complete(); });
    splashScreen->Play();
    // A clip that neither ends nor fails holds up the start for 5 seconds at the longest.
    co_await FirstOf({finished.GetTask(), timeAdapter->Delay(kLongestSplashMilliseconds)});
}

void HorrorGame::LoadSettings() {
    const Ref<ILoadService> store = saveLoadService->LoadService();
    // `SaveDefaults` leaves a 1 here, so 0 stands for a store that it has not filled yet.
    const bool firstStart = store->LoadIntProperty("Initialized") == 0;
    if (firstStart) SaveDefaults();
    // The language is written a moment after the rest, so a very short first start may have left it out.
    if (firstStart || !store->HasKey("Language")) {
        // Not awaited: the other settings are applied, and the run loop can begin, while this
        // waits out its delay.
        TakeLanguage();
    } else {
        settings->SetLanguage(store->LoadIntProperty("Language"));
        localizationService->SetLanguage(settings->Language());
    }
    ApplyStoredSettings();
}

// The defaults are whatever the settings object holds before anything is loaded into it. The key
// of each setting must match the one in `ApplyStoredSettings`, which reads it back straight
// afterwards.
void HorrorGame::SaveDefaults() {
    const Ref<ISaveService> store = saveLoadService->SaveService();
    store->SaveBoolProperty("Tutorial", settings->Tutorial());
    store->SaveBoolProperty("InteractionPreview", settings->InteractionPreview());
    store->SaveFloatProperty("Music", settings->Music());
    store->SaveFloatProperty("Sound", settings->Sound());
    store->SaveBoolProperty("Darker", settings->Darker());
    store->SaveBoolProperty("Subtitles", settings->Subtitles());
    store->SaveIntProperty("Quality", settings->GraphicsQuality());
    store->SaveFloatProperty("Sensitivity", settings->SensivityValue());
    store->SaveFloatProperty("Transparency", settings->Transparency());
    store->SaveBoolProperty("SkipIntro", settings->SkipIntro());
    // Written last, so that the mark follows the values it vouches for.
    store->SaveIntProperty("Initialized", 1);
}

void HorrorGame::ApplyStoredSettings() {
    const Ref<ILoadService> store = saveLoadService->LoadService();
    settings->SetGraphicsQuality(store->LoadIntProperty("Quality"));
    // Takes no argument, so the stored level has to be set first.
    settings->UpdateQuality();
    settings->SetMusic(store->LoadFloatProperty("Music"));
    audioProvider->SetMusicVolume(settings->Music());
    settings->SetSound(store->LoadFloatProperty("Sound"));
    audioProvider->SetSoundVolume(settings->Sound());
    settings->SetTutorial(store->LoadBoolProperty("Tutorial"));
    settings->SetSkipIntro(store->LoadBoolProperty("SkipIntro"));
    settings->SetInteractionPreview(store->LoadBoolProperty("InteractionPreview"));
    settings->SetSensivityValue(store->LoadFloatProperty("Sensitivity"));
    settings->SetTransparency(store->LoadFloatProperty("Transparency"));
    settings->SetDarker(store->LoadBoolProperty("Darker"));
    settings->SetSubtitles(store->LoadBoolProperty("Subtitles"));

    const auto movementPad = canvasRoot->GameInputControllerManager()->GameInputController()->MovementInput();
    // The pad is square: a joystick size of 1.5 makes each side 320 * 1.5 = 480.
    movementPad->RectTransform()->SetSize(Vec2{kMovementPadSize * settings->JoystickSize()});
}

Task<> HorrorGame::TakeLanguage() {
    co_await timeAdapter->Delay(kLanguageDelayMilliseconds);
    // The store keeps the language as a number, which later starts load instead of coming here.
    const int language = localizationService->GetLanguageID(localizationService->CurrentLanguage());
    saveLoadService->SaveService()->SaveIntProperty("Language", language);
    localizationService->SetLanguage(language);
}

}  // namespace vorn
