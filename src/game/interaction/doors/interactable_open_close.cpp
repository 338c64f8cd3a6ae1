/*
 * Moves a door or lid between its closed and open poses, either as a tween sequence or as a snap.
 * A use switches the navigation obstacle off, runs Open or Close beside the base reaction, then
 * restores the obstacle and raises the signals. SetOpen and SetClosed bypass the `moving` guard
 * and may interrupt a use. All these paths go through Supersede, which updates `isOpen` and stops
 * the old sequence before a new pose or motion is applied.
 */
#include "game/interaction/doors/interactable_open_close.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// How long an automatic door stays open, in closing times.
constexpr float kAutomaticHold = 2;

}  // namespace

void InteractableOpenClose::Describe(Schema<InteractableOpenClose>& schema) {
    using Door = InteractableOpenClose;
    schema.Base<Interactable>()
        .Field("isOpen", &Door::isOpen)
        .Field("doorTransform", &Door::doorTransform)
        .Field("rotationOpen", &Door::rotationOpen)
        .Field("rotationClosed", &Door::rotationClosed)
        .Field("positionOpen", &Door::positionOpen)
        .Field("positionClosed", &Door::positionClosed)
        .Field("openingTime", &Door::openingTime)
        .Field("closingTime", &Door::closingTime)
        .Field("openDefaultCurve", &Door::openDefaultCurve)
        .Field("closeDefaultCurve", &Door::closeDefaultCurve)
        .Field("openAudioName", &Door::openAudioName)
        .Field("closeAudioName", &Door::closeAudioName)
        .Field("openNoiseIntensity", &Door::openNoiseIntensity)
        .Field("closeNoiseIntensity", &Door::closeNoiseIntensity)
        .Field("openAndCloseAutomatic", &Door::openAndCloseAutomatic)
        .Field("applyPositionMotion", &Door::applyPositionMotion)
        .Field("applyRotationMotion", &Door::applyRotationMotion)
        .Inject(&Door::audioProvider, &Door::noiseManager);
}

void InteractableOpenClose::OnCreated() {
    Interactable::OnCreated();
    navMeshObstacle = Find<NavObstacle>();
    if (doorTransform) return;
    Log().Warning("Coge el transform de la puerta automaticamente {}", GetObject().Name());
    UseOwnTransform();
}

Task<> InteractableOpenClose::ItemResponseToInteraction(CancellationToken token) {
    if (moving) co_return;
    // The obstacle is out of the way for the whole motion; SettleObstacle brings it back once the
    // part has come to rest.
    if (navMeshObstacle) {
        navMeshObstacle->SetComponentEnabled(false);
        navMeshObstacle->SetCarving(false);
    }

    Task<> work;
    {
        const ScopedFlag busy{moving};
        OnStartInteraction.Raise();
        work = AllOf({isOpen ? Close(token) : Open(token), Interactable::ItemResponseToInteraction(token)});
        // The door has moved even if a reaction fails, so its listeners hear of the end first.
        co_await work.Ended();
        SettleObstacle();
    }
    // `moving` is already released, so a listener may use the door again. The signal after this
    // one follows the state at the end, not the direction chosen at the start: an automatic door
    // reads as closed and raises OnClose, and a SetOpen that cut a closing short leads to OnOpen.
    OnEndInteraction.Raise();
    (isOpen ? OnOpen : OnClose).Raise();
    co_await work;
}

Task<> InteractableOpenClose::SetOpen(bool updateMotion, bool doAnimation) {
    if (updateMotion && doAnimation) {
        co_await Open({});
    } else {
        // With `updateMotion` off, just the state and the obstacle change; the part stays wherever
        // the stopped motion left it.
        Supersede(true);
        if (updateMotion) {
            Snap(positionOpen, rotationOpen);
            OnOpen.Raise();
        }
    }
    SettleObstacle();
}

Task<> InteractableOpenClose::SetClosed(bool updateMotion, bool doAnimation) {
    Supersede(false);
    // Unlike in SetOpen, the obstacle is settled before the motion, so it stops carving as soon as
    // the door starts to close. With `updateMotion` off this is all that happens, which suits a
    // caller that moves the part itself.
    SettleObstacle();
    if (!updateMotion) co_return;
    if (doAnimation) {
        co_await Close({});
    } else {
        Snap(positionClosed, rotationClosed);
        OnClose.Raise();
    }
}

Task<> InteractableOpenClose::Open(const CancellationToken& token) {
    // An automatic door is marked closed even while it opens, so the next use opens it again
    // instead of closing it.
    Supersede(!openAndCloseAutomatic);
    seq = GetWorld().Get<Tweens>().Sequence();
    AppendMotion(seq, positionOpen, RotationOpen(), openingTime);
    seq.SetEase(openAndCloseAutomatic ? closeDefaultCurve : openDefaultCurve);
    if (openAndCloseAutomatic && (applyPositionMotion || applyRotationMotion)) {
        // With the default times of 0.5 seconds the sequence opens for 0.5, holds for 2 * 0.5 = 1
        // and closes for 0.5, so 2 seconds in all. The ease set above bends that whole timeline,
        // not each part. A door with no motion enabled gets no hold.
        seq.AppendInterval(kAutomaticHold * closingTime);
        AppendMotion(seq, positionClosed, rotationClosed, closingTime);
    }
    Sound(openAudioName, openNoiseIntensity);
    return DOAsync(seq, token);
}

Task<> InteractableOpenClose::Close(const CancellationToken& token) {
    Supersede(false);
    seq = GetWorld().Get<Tweens>().Sequence();
    AppendMotion(seq, positionClosed, rotationClosed, closingTime);
    seq.SetEase(closeDefaultCurve);
    Sound(closeAudioName, closeNoiseIntensity);
    return DOAsync(seq, token);
}

void InteractableOpenClose::Snap(Vec3 position, Vec3 rotation) {
    if (applyRotationMotion) MovingPart().SetLocalEuler(rotation);
    if (applyPositionMotion) MovingPart().SetLocalPosition(position);
}

void InteractableOpenClose::Supersede(bool open) {
    isOpen = open;
    // `seq` is emptied before the kill, so a sequence started by a waiter that wakes during it is
    // not overwritten.
    std::exchange(seq, {}).Kill();
}

void InteractableOpenClose::AppendMotion(const TweenSequence& sequence, Vec3 position, Vec3 rotation,
                                         float seconds) const {
    // The members are linear: the sequence's own ease shapes the whole.
    auto& tweens = GetWorld().Get<Tweens>();
    if (applyPositionMotion) {
        sequence.Append(tweens.MoveTo(MovingPart(), position, seconds, Space::Local).SetEase(Ease::Linear));
    }
    if (!applyRotationMotion) return;
    const Tween turn = tweens.RotateTo(MovingPart(), rotation, seconds, Space::Local).SetEase(Ease::Linear);
    // Join turns the part alongside the move just appended, so the step lasts `seconds` and not
    // twice that. Without a move there is nothing in this step to join, and the turn becomes a
    // step of its own.
    if (applyPositionMotion) {
        sequence.Join(turn);
    } else {
        sequence.Append(turn);
    }
}

void InteractableOpenClose::Sound(const std::string& audioName, NoiseIntensity intensity) {
    audioProvider->Play3DSoundAtTransform(audioName, GetTransform());
    // `doNoise` silences the noise reported to the noise manager, while the audio plays
    // regardless.
    if (doNoise) noiseManager->AddNoise(GetTransform().Position(), intensity);
}

void InteractableOpenClose::SettleObstacle() {
    if (!navMeshObstacle) return;
    // Carving is set before the component comes on, so it does not wake with the old value.
    navMeshObstacle->SetCarving(isOpen);
    navMeshObstacle->SetComponentEnabled(true);
}

}  // namespace vorn
