/*
 * Runs a puzzle in which a set of things must be pressed in a random order. On creation the
 * randomizer shuffles the turns, hands them to the `IPassword` on its object and places the
 * markers that show the order to the player. Each press is then counted and compared with its
 * expected turn, but the verdict waits until the number of presses equals the number of things.
 * The right or wrong feedback found on the same object then plays on the lamps, and a wrong
 * attempt starts over.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/renderer.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/utilities.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

class IPassword : public virtual Tracked {
public:
    /// Entry k is the turn, from 1, at which interactable k must be pressed. A list of another length is ignored.
    virtual void SetPassword(const std::vector<int>& password) = 0;
};

class IRightPasswordFeedback : public virtual Tracked {
public:
    virtual Task<> ShowRightPasswordFeedback(CancellationToken token) = 0;
};

class IWrongPasswordFeedback : public virtual Tracked {
public:
    virtual Task<> ShowWrongPasswordFeedback(CancellationToken token) = 0;
};

/// Things that must be pressed in one order. A wrong press shows only after the last one.
class PasswordOfInteractables final : public Component, public IPassword {
public:
    static void Describe(Schema<PasswordOfInteractables>& schema) {
        schema.Required("interactableObjects", &PasswordOfInteractables::interactables);
    }

    void SetPassword(const std::vector<int>& value) override {
        // Equal length is what makes `password[place]` in `Press` a valid access for each thing in
        // the list.
        if (value.size() == interactables.size()) password = value;
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        rightPasswordFeedback = Find<IRightPasswordFeedback>();
        wrongPasswordFeedback = Find<IWrongPasswordFeedback>();
        // Checked at load, so `Press` can call either feedback without testing for null.
        if (!rightPasswordFeedback || !wrongPasswordFeedback) {
            reader.Fault(fields, "expected a right and a wrong password feedback on the same object");
        }
    }

    void OnStart() override {
        for (const Ref<IInteractable>& interactable : interactables) {
            interactable->OnInteract.Connect(this, [this, interactable] { Press(interactable); }).Keep();
        }
    }

    /// A thing listed twice is pressed twice at once, and both presses are judged by its first place in the list.
    Task<> Press(Ref<IInteractable> pressed) {
        if (password.empty()) {
            Log().Error("{}: no order has been set", DebugName());
            co_return;
        }
        // Disabled at once, so that the same thing is not pressed again within an attempt and the
        // count reaches the total only when all have been used.
        pressed->SetEnabled(false);
        const auto place = std::ranges::find(interactables, pressed) - interactables.begin();
        // The count goes up even for a wrong press, so later presses are still compared with their
        // true turn. With the password {2, 3, 1}, the right order is thing 2, thing 0, thing 1:
        // the counts 1, 2 and 3 match entries 2, 0 and 1. Starting with thing 0 compares 2 with 1
        // and spoils the attempt, whatever follows.
        if (password[place] != ++count) rightPassword = false;
        if (count != std::ssize(interactables)) co_return;

        // After a right attempt nothing is reset or enabled again, so the things stay disabled and
        // the puzzle stays solved.
        if (rightPassword) {
            co_await rightPasswordFeedback->ShowRightPasswordFeedback({});
            co_return;
        }
        // All things are still disabled while this plays, which keeps new presses out. The count
        // and the flag are reset before the things are enabled, so the first new press starts a
        // fresh attempt.
        co_await wrongPasswordFeedback->ShowWrongPasswordFeedback({});
        count = 0;
        rightPassword = true;
        for (const Ref<IInteractable>& interactable : interactables) interactable->SetEnabled(true);
    }

    std::vector<Ref<IInteractable>> interactables;
    Ref<IRightPasswordFeedback> rightPasswordFeedback;
    Ref<IWrongPasswordFeedback> wrongPasswordFeedback;

    std::vector<int> password;
    // Presses made in the current attempt, right or wrong.
    int count = 0;
    // Falls to false at the first wrong press and stays there until the attempt is reset.
    bool rightPassword = true;
};

/// Draws the order of the puzzle on its object, and hangs on each slot the marker of that slot's turn.
class PuzzleRandomizer final : public Component {
public:
    static void Describe(Schema<PuzzleRandomizer>& schema) {
        schema.Required("keysTransforms", &PuzzleRandomizer::keysTransforms).Required("keys", &PuzzleRandomizer::keys);
    }

    void GeneratePassword() {
        std::vector<int> turns(keys.size());
        // Turns count from 1, as `SetPassword` expects, which is why 1 is taken off again when a
        // marker is looked up.
        std::iota(turns.begin(), turns.end(), 1);
        ListExtensions::Shuffle(turns, GetRandom());
        // The number of keys must equal the number of interactables, or the password is ignored
        // and presses only log an error.
        passwordTerminal->SetPassword(turns);
        for (std::size_t slot = 0; slot < turns.size(); ++slot) {
            // Each marker belongs to a turn, not to a slot. With the turns {2, 3, 1}, slot 0 gets
            // `keys[1]`, slot 1 gets `keys[2]` and slot 2 gets `keys[0]`. Zeroing the local pose
            // after the change of parent puts the marker exactly on its slot.
            Transform& marker = *keys[turns[slot] - 1];
            marker.SetParent(keysTransforms[slot]);
            marker.SetLocalPosition(Vec3{0});
            marker.SetLocalEuler(Vec3{0});
        }
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        passwordTerminal = Find<IPassword>();
        if (!passwordTerminal) reader.Fault(fields, "expected a PasswordOfInteractables on the same object");
        // The loop in `GeneratePassword` takes a slot for each key; spare slots do no harm and
        // stay without a marker.
        if (keysTransforms.size() < keys.size()) reader.Fault(fields, "expected a slot for each key");
    }

    void OnCreated() override { GeneratePassword(); }

    std::vector<Ref<Transform>> keysTransforms;
    std::vector<Ref<Transform>> keys;
    Ref<IPassword> passwordTerminal;
};

/// Answers an attempt with a row of lamps.
class FeedbackMaterials : public Component {
public:
    static void Describe(Schema<FeedbackMaterials>& schema) {
        schema.Field("renderers", &FeedbackMaterials::renderers).Inject(&FeedbackMaterials::timeAdapter);
    }

protected:
    static constexpr int kSuspenseMs = 1000;

    Task<> ShowAfter(int milliseconds, AssetRef<Material> material, CancellationToken token) {
        // The wait comes before the change, so the lamps keep their former material for that time.
        // Without renderers the call still waits, and the rhythm of the feedback is unchanged.
        co_await timeAdapter->Delay(milliseconds, token);
        for (const Ref<Renderer>& renderer : renderers) renderer->SetMaterial(material);
    }

private:
    std::vector<Ref<Renderer>> renderers;
    Ref<ITimeAdapter> timeAdapter;
};

class RightPasswordFeedbackMaterials final : public FeedbackMaterials, public IRightPasswordFeedback {
public:
    static void Describe(Schema<RightPasswordFeedbackMaterials>& schema) {
        using Self = RightPasswordFeedbackMaterials;
        schema.Base<FeedbackMaterials>()
            .Required("rightMaterial", &Self::rightMaterial)
            .Required("eventToAchieveName", &Self::eventToAchieveName)
            .Inject(&Self::checkableEventsProvider);
    }

    Task<> ShowRightPasswordFeedback(CancellationToken token) override {
        co_await ShowAfter(kSuspenseMs, rightMaterial, token);
        // Achieved only after the lamps have changed, so whatever depends on the event does not
        // run ahead of the answer the player sees.
        checkableEventsProvider->Achieve(eventToAchieveName);
    }

private:
    AssetRef<Material> rightMaterial;
    std::string eventToAchieveName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class WrongPasswordFeedbackMaterials final : public FeedbackMaterials, public IWrongPasswordFeedback {
public:
    static void Describe(Schema<WrongPasswordFeedbackMaterials>& schema) {
        using Self = WrongPasswordFeedbackMaterials;
        schema.Base<FeedbackMaterials>()
            .Required("initialMaterial", &Self::initialMaterial)
            .Required("neutralMaterial", &Self::neutralMaterial)
            .Field("wrongText", &Self::wrongText)
            .Inject(&Self::canvasRoot);
    }

    Task<> ShowWrongPasswordFeedback(CancellationToken token) override {
        // Both answers begin with the same suspense, so its length gives nothing away. The lamps
        // then alternate between the two materials, with changes at 1000, 1200, 1400, 1600 and
        // 2000 ms, and end on the initial one, ready for the next attempt. The message follows,
        // and as the caller awaits all of this, the things stay disabled until it is done.
        co_await ShowAfter(kSuspenseMs, initialMaterial, token);
        co_await ShowAfter(kBlinkMs, neutralMaterial, token);
        co_await ShowAfter(kBlinkMs, initialMaterial, token);
        co_await ShowAfter(kBlinkMs, neutralMaterial, token);
        co_await ShowAfter(kLastBlinkMs, initialMaterial, token);
        co_await canvasRoot->GameMessageView()->ShowMessage(wrongText, token);
    }

private:
    static constexpr int kBlinkMs = 200;
    static constexpr int kLastBlinkMs = 400;

    AssetRef<Material> initialMaterial;
    AssetRef<Material> neutralMaterial;
    /// Shown as it stands: it is no localisation key.
    std::string wrongText;
    Ref<ICanvasRoot> canvasRoot;
};

}  // namespace

void RegisterOrderedPresses(TypeRegistry& types) {
    types.Add<PasswordOfInteractables, PuzzleRandomizer, RightPasswordFeedbackMaterials,
              WrongPasswordFeedbackMaterials>();
}

}  // namespace vorn
