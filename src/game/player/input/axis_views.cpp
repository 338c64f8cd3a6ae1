#include "game/player/input/axis_views.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/core/interfaces/run.h"
#include "game/player/input/action_views.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/ads.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {

namespace {

class GameMovementInput : public View, public virtual IGameMovementInputView {
public:
    Ref<vorn::RectTransform> RectTransform() const override { return vorn::RectTransform::Of(GetObject()); }
    BidimensionalInput Input() const override { return input; }
    void SetInput(float horizontal, float vertical) override { input = {horizontal, vertical}; }

protected:
    BidimensionalInput input;
};

/// The joystick. Knob and ring share a parent that has the canvas's scale, and the ring sits at its origin.
class GameMovementInputMobile final : public GameMovementInput,
                                      public virtual IPressHandler,
                                      public virtual IDragHandler {
public:
    static void Describe(Schema<GameMovementInputMobile>& schema) {
        schema.Base<View>()
            .Required("joyStickTransform", &GameMovementInputMobile::joyStickTransform)
            .Required("backgroundTransform", &GameMovementInputMobile::backgroundTransform)
            .Required("canvasParent", &GameMovementInputMobile::canvasParent)
            .Inject(&GameMovementInputMobile::adsService, &GameMovementInputMobile::gameRestarter,
                    &GameMovementInputMobile::cutsceneManager);
    }

    void SetToOrigin() override {
        joyStickTransform->SetLocalPosition(backgroundTransform->LocalPosition());
        OnActionEnd.Raise();
    }

private:
    /// In units of the canvas, whatever the size of the view.
    static constexpr float kRadius = 100;

    void OnStart() override {
        View::OnStart();
        const auto endOn = [this](Event<>& event) { event.Add(this, &GameMovementInputMobile::SetToOrigin); };
        endOn(OnHide);
        endOn(gameRestarter->OnEndGame);
        endOn(adsService->OnAdStarted);
        if (!cutsceneManager) return;
        endOn(cutsceneManager->OnCutsceneBegin);
        endOn(cutsceneManager->OnCutsceneEnd);
    }

    void OnDrag(const PointerEvent& event) override {
        const Vec3 centre = backgroundTransform->Position();
        const float radius = kRadius * canvasParent->ScaleFactor();
        const Vec2 pull = glm::trunc(event.position - Vec2{centre});
        const Vec2 offset = pull * (radius / std::max(radius, glm::length(pull)));
        joyStickTransform->SetPosition(centre + Vec3{offset, 0});

        const Vec3 knob = joyStickTransform->LocalPosition() / kRadius;
        input = {knob.x, knob.y};
        OnActionBegin.Raise();
    }

    void OnPointerUp(const PointerEvent&) override { SetToOrigin(); }

    Ref<Transform> joyStickTransform;
    Ref<Transform> backgroundTransform;
    Ref<Canvas> canvasParent;
    Ref<IAdsService> adsService;
    Ref<IGameRestarter> gameRestarter;
    Ref<ICutsceneManager> cutsceneManager;
};

/// W, A, S and D. Each held key raises `OnActionBegin` in every frame, and a frame without any raises `OnActionEnd`.
class GameMovementInputPC final : public GameMovementInput {
public:
    static void Describe(Schema<GameMovementInputPC>& schema) {
        schema.Base<View>().Required("pad", &GameMovementInputPC::pad).Inject(&GameMovementInputPC::devices);
    }

    /// Keys have no size, so the size setting goes to the pad of the touch scheme.
    Ref<vorn::RectTransform> RectTransform() const override { return pad; }
    void SetToOrigin() override {}

private:
    void OnFrame() override {
        if (pauseController->IsPaused()) return End();
        Read(Key::A, input.horizontal, -1);
        Read(Key::D, input.horizontal, 1);
        Read(Key::S, input.vertical, -1);
        Read(Key::W, input.vertical, 1);
        // An axis that was let go is cleared only now: the other one's events of this frame still carry it.
        if (!devices->IsHeld(Key::S) && !devices->IsHeld(Key::W)) input.vertical = 0;
        if (!devices->IsHeld(Key::A) && !devices->IsHeld(Key::D)) input.horizontal = 0;
        if (input == BidimensionalInput{}) End();
    }

    /// Nothing would notice the release of a key that is held now.
    void OnDisabled() override {
        if (input != BidimensionalInput{} && !GetWorld().IsEnding()) End();
    }

    void Read(Key key, float& axis, float direction) {
        if (!devices->IsHeld(key)) return;
        axis = direction;
        OnActionBegin.Raise();
    }

    void End() {
        input = {};
        OnActionEnd.Raise();
    }

    Ref<vorn::RectTransform> pad;
    Ref<vorn::Input> devices;
};

class GameLookInput : public View, public virtual IGameLookInputView {
public:
    bool Available() const override { return available; }
    void SetAvailable(bool value) override { available = value; }
    BidimensionalInput Input() const override { return input; }
    void SetInput(float horizontal, float vertical) override { input = {horizontal, vertical}; }

protected:
    BidimensionalInput input;

private:
    bool available = false;
};

/// The look pad. It turns the camera itself, and raises its event only when a drag begins.
class GameLookInputMobile final : public GameLookInput, public virtual IDragHandler {
public:
    static void Describe(Schema<GameLookInputMobile>& schema) {
        schema.Base<View>()
            .Required("canvasParent", &GameLookInputMobile::canvasParent)
            .Field("dragButtons", &GameLookInputMobile::dragButtons)
            .Inject(&GameLookInputMobile::player);
    }

private:
    void OnInjected() override {
        for (const Ref<GameInputButtonView>& button : dragButtons)
            button->OnDragButton.Add(this, &GameLookInputMobile::OnDrag);
    }

    void OnDragBegin(const PointerEvent& event) override {
        Turn(event.delta);
        OnActionBegin.Raise();
    }

    void OnDrag(const PointerEvent& event) override { Turn(event.delta * canvasParent->ScaleFactor()); }

    void Turn(Vec2 amount) {
        input = {amount.x, amount.y};
        player->PlayerCamera()->MoveCamera(input);
    }

    Ref<Canvas> canvasParent;
    /// A drag that begins on one of these turns the camera too.
    std::vector<Ref<GameInputButtonView>> dragButtons;
    Ref<IPlayer> player;
};

/// The mouse. It rests while the cursor is free to point at something.
class GameLookInputPC final : public GameLookInput {
public:
    static void Describe(Schema<GameLookInputPC>& schema) { schema.Base<View>().Inject(&GameLookInputPC::devices); }

    using View::Hide;
    using View::Show;

    Task<> Show(CancellationToken token) override {
        SetAvailable(true);
        return View::Show(token);
    }

    Task<> Hide(CancellationToken token) override {
        SetAvailable(false);
        return View::Hide(token);
    }

    void SetInput(float horizontal, float vertical) override {
        GameLookInput::SetInput(horizontal, vertical);
        Log().Info("New Input Vertical={0}, Horizontal ={1}", vertical, horizontal);
    }

private:
    static constexpr float kMouseGain = 25;

    void OnFrame() override {
        const Vec2 axes = devices->MouseAxes();
        if (!Available() || !devices->CursorLocked() || axes == Vec2{0}) return;
        input = {axes.x * kMouseGain, axes.y * kMouseGain};
        OnActionBegin.Raise();
    }

    Ref<vorn::Input> devices;
};

}  // namespace

void RegisterAxisViews(TypeRegistry& types) {
    types.Add<GameMovementInputMobile, GameMovementInputPC, GameLookInputMobile, GameLookInputPC>();
}

}  // namespace vorn
