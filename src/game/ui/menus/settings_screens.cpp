/*
 * Builds the settings, language, credits and pause screens out of widgets whose changes are
 * applied as they are raised, with no confirm step. The first and the last share a panel that
 * wires the common sliders and the quality choice. Each screen does its wiring in `OnStart`, after
 * the base class has started. Buttons either open or close a screen under the token of its latest
 * showing or, on the pause screen, raise an event for someone else to act on.
 */
#include "game/core/interfaces/settings.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/interfaces/menus.h"
#include "game/ui/menus/menu_view.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

/// The side of the movement pad at a slider value of 1.
constexpr float kSettingsPadSize = 400;
// The same measure for the pause panel: a slider value of 0.5 gives a side of 160 here and 200 on
// the settings screen.
constexpr float kPausePadSize = 320;

/// What the settings screen and the pause panel both offer.
class SettingsPanel : public MenuView {
public:
    static void Describe(Schema<SettingsPanel>& schema) {
        schema.Base<View>()
            .Required("sensitivitySlider", &SettingsPanel::sensitivitySlider)
            .Required("musicSlider", &SettingsPanel::musicSlider)
            .Required("soundSlider", &SettingsPanel::soundSlider)
            .Required("joystickSlider", &SettingsPanel::joystickSlider)
            .Required("qualityWidget", &SettingsPanel::qualityWidget)
            .Inject(&SettingsPanel::audioProvider, &SettingsPanel::gameInputControllerManager);
    }

protected:
    // Meant to be called once, from the derived screen's `OnStart`, since the connections are kept
    // and a second call would apply each change twice.
    void FollowWidgets(float padSize) {
        Follow(sensitivitySlider, &IFloatWidget::GetFloat, [this](float value) { settings->SetSensivityValue(value); });
        Follow(musicSlider, &IFloatWidget::GetFloat, [this](float volume) {
            // The volume goes to two places: the settings keep it, and the audio provider makes it
            // heard while the slider moves. The sound slider below works the same way.
            settings->SetMusic(volume);
            audioProvider->SetMusicVolume(volume);
        });
        Follow(soundSlider, &IFloatWidget::GetFloat, [this](float volume) {
            settings->SetSound(volume);
            audioProvider->SetSoundVolume(volume);
        });
        // `padSize` is captured by value, as the handler runs long after this call has returned.
        Follow(joystickSlider, &IFloatWidget::GetFloat, [this, padSize](float value) {
            // The pad is looked up anew on each change rather than held, so the resize reaches
            // whichever controller is current.
            gameInputControllerManager->GameInputController()->MovementInput()->RectTransform()->SetSize(
                Vec2{value * padSize});
        });
        FollowQuality(qualityWidget);
    }

private:
    Ref<IFloatWidget> sensitivitySlider;
    Ref<IFloatWidget> musicSlider;
    Ref<IFloatWidget> soundSlider;
    Ref<IFloatWidget> joystickSlider;
    Ref<IIntWidget> qualityWidget;
    Ref<IAudioProvider> audioProvider;
    Ref<IGameInputControllerManager> gameInputControllerManager;
};

// The way to the credits and languages screens, which it opens on top without hiding itself.
class SettingsUIView final : public SettingsPanel, public ISettingsView {
public:
    static void Describe(Schema<SettingsUIView>& schema) {
        // Building on the panel's schema brings in the shared sliders, so only this screen's own
        // fields are listed.
        schema.Base<SettingsPanel>()
            .Required("backButton", &SettingsUIView::backButton)
            .Required("creditsButton", &SettingsUIView::creditsButton)
            .Required("languagesButton", &SettingsUIView::languagesButton)
            .Required("creditsView", &SettingsUIView::creditsView)
            .Required("languagesView", &SettingsUIView::languagesView);
    }

private:
    void OnStart() override {
        View::OnStart();
        CloseWith(*backButton);
        creditsButton->OnClick.Add(this, &SettingsUIView::OpenCredits);
        languagesButton->OnClick.Add(this, &SettingsUIView::OpenLanguages);
        FollowWidgets(kSettingsPadSize);
    }

    // Passing on `ct` ties the opened screen to this one's latest showing: cancelling that token
    // reaches both.
    void OpenCredits() const { creditsView->Show(ct); }
    void OpenLanguages() const { languagesView->Show(ct); }

    Ref<Button> backButton;
    Ref<Button> creditsButton;
    Ref<Button> languagesButton;
    Ref<IWindow> creditsView;
    Ref<IWindow> languagesView;
};

// Applies a language as soon as it is picked; the back button only closes the screen.
class LanguagesUIView final : public MenuView {
public:
    static void Describe(Schema<LanguagesUIView>& schema) {
        schema.Base<View>()
            .Required("backButton", &LanguagesUIView::backButton)
            .Required("languageSelection", &LanguagesUIView::languageSelection)
            .Inject(&LanguagesUIView::localizationService);
    }

private:
    void OnStart() override {
        View::OnStart();
        CloseWith(*backButton);
        Follow(languageSelection, &IIntWidget::GetInt, [this](int language) {
            // The number is stored as the player's choice and also given to the service, which is
            // what switches the language of the running game.
            settings->SetLanguage(language);
            localizationService->SetLanguage(language);
        });
    }

    Ref<Button> backButton;
    Ref<IIntWidget> languageSelection;
    Ref<ILocalizationService> localizationService;
};

// Has nothing to edit; it derives from `MenuView` for the back button and the showing token.
class CreditsUIView final : public MenuView {
public:
    static void Describe(Schema<CreditsUIView>& schema) {
        schema.Base<View>().Required("backButton", &CreditsUIView::backButton);
    }

private:
    void OnStart() override {
        View::OnStart();
        CloseWith(*backButton);
    }

    Ref<Button> backButton;
};

// The shared panel with a transparency slider. Unlike the settings screen it does not close itself
// on a click: its buttons raise events, and the hide comes from outside.
class PauseUIView final : public SettingsPanel, public IPauseUIView {
public:
    static void Describe(Schema<PauseUIView>& schema) {
        schema.Base<SettingsPanel>()
            .Required("continueButton", &PauseUIView::continueButton)
            .Required("backToMenuButton", &PauseUIView::backToMenuButton)
            .Required("transparencySlider", &PauseUIView::transparencySlider);
    }

    // Leaves the actual return to the menu to the caller; the task covers just this screen's hide.
    Task<> BackToMenu(CancellationToken token) override { return Hide(token); }

private:
    void OnStart() override {
        View::OnStart();
        continueButton->OnClick.Add(this, &PauseUIView::Continue);
        backToMenuButton->OnClick.Add(this, &PauseUIView::Exit);
        FollowWidgets(kPausePadSize);
        Follow(transparencySlider, &IFloatWidget::GetFloat, [this](float value) {
            // The update takes no argument, so the new value has to be stored before it.
            settings->SetTransparency(value);
            settings->UpdateTransparency();
        });
    }

    // Only raises the event, leaving the order of unpausing and hiding to the listener. `Exit`
    // does the same for leaving the run.
    void Continue() const { OnContinueGameActionBegin.Raise(); }
    void Exit() const { OnExitGameActionBegin.Raise(); }

    Ref<Button> continueButton;
    Ref<Button> backToMenuButton;
    Ref<IFloatWidget> transparencySlider;
};

}  // namespace

// `SettingsPanel` is absent because it serves only as a base; the four screens here are the ones a
// scene can name.
void RegisterSettingsScreens(TypeRegistry& types) {
    types.Add<SettingsUIView, LanguagesUIView, CreditsUIView, PauseUIView>();
}

}  // namespace vorn
