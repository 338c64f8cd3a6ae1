/*
 * Switches the opening puzzle between several prepared arrangements. The manager collects the
 * arrangements below its object, hides the listed ones, then shows one, either in turn or at
 * random; the shown one stays in `currentPuzzle`, which also supplies the player's start point.
 * Showing an arrangement sets named events, objects, interactables and item positions together,
 * whereas hiding only deactivates its objects. Random choice uses up the same list that the
 * turn-based choice walks through, so the two affect each other.
 */
#include "game/core/utilities.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/puzzles/item_position_restorer.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

/// One arrangement of the opening puzzle.
class IPuzzle : public virtual Tracked {
public:
    virtual Ref<Transform> PlayerPuzzleTransform() const = 0;
    virtual void ShowPuzzle() = 0;
    /// Takes away its objects, and undoes nothing else.
    virtual void HidePuzzle() = 0;
};

class FirstPuzzle final : public Component, public IPuzzle {
public:
    static void Describe(Schema<FirstPuzzle>& schema) {
        schema.Required("playerPuzzleTransform", &FirstPuzzle::playerPuzzleTransform)
            .Field("objectsInPuzzle", &FirstPuzzle::objectsInPuzzle)
            .Field("objectsToDisable", &FirstPuzzle::objectsToDisable)
            .Field("interactablesToEnable", &FirstPuzzle::interactablesToEnable)
            .Field("interactablesToDisable", &FirstPuzzle::interactablesToDisable)
            .Field("checkableEventsToFail", &FirstPuzzle::checkableEventsToFail)
            .Required("itemPositionRestorer", &FirstPuzzle::itemPositionRestorer)
            .Field("checkableEventToAchieveOnShowPuzzle", &FirstPuzzle::checkableEventToAchieveOnShowPuzzle)
            .Field("checkableEventToFailOnShowPuzzle", &FirstPuzzle::checkableEventToFailOnShowPuzzle)
            .Inject(&FirstPuzzle::checkableEventsProvider);
    }

    Ref<Transform> PlayerPuzzleTransform() const override { return playerPuzzleTransform; }

    // The order of the lists decides conflicts: an interactable that is in both lists ends up
    // disabled, because the disabling loop runs second. Items are put back last, after the objects
    // have been switched on.
    void ShowPuzzle() override {
        checkableEventsProvider->Achieve(checkableEventToAchieveOnShowPuzzle);
        checkableEventsProvider->Fail(checkableEventToFailOnShowPuzzle);
        // `objectsToDisable` is handled inside `ShowObjects`, so it takes effect only for a
        // variant that has objects of its own.
        if (!objectsInPuzzle.empty()) ShowObjects();
        for (const Ref<IInteractable>& interactable : interactablesToEnable) interactable->SetEnabled(true);
        for (const Ref<IInteractable>& interactable : interactablesToDisable) interactable->SetEnabled(false);
        for (const std::string& name : checkableEventsToFail) checkableEventsProvider->Fail(name);
        itemPositionRestorer->RestoreItems();
    }

    void HidePuzzle() override {
        for (const Ref<SceneObject>& object : objectsInPuzzle) object->SetActive(false);
    }

private:
    void ShowObjects() {
        for (const Ref<SceneObject>& object : objectsInPuzzle) {
            // An object may have been used up or moved to another layer in an earlier round, so
            // showing it also resets its layer and its consumed state. Objects without an
            // `IConsumable` skip that last step.
            object->SetActive(true);
            LayerUtils::ChangeLayers(*object, "Default");
            if (const auto consumable = object->Find<IConsumable>()) consumable->SetConsumed(false);
        }
        // Runs after the loop above, so an object named in both lists ends up inactive.
        for (const Ref<SceneObject>& object : objectsToDisable) object->SetActive(false);
    }

    Ref<Transform> playerPuzzleTransform;
    std::vector<Ref<SceneObject>> objectsInPuzzle;
    std::vector<Ref<SceneObject>> objectsToDisable;
    std::vector<Ref<IInteractable>> interactablesToEnable;
    std::vector<Ref<IInteractable>> interactablesToDisable;
    std::vector<std::string> checkableEventsToFail;
    Ref<ItemPositionRestorer> itemPositionRestorer;
    std::string checkableEventToAchieveOnShowPuzzle;
    std::string checkableEventToFailOnShowPuzzle;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// Chooses among the variants on and below its object. The first is the tutorial's.
class FirstPuzzleManager final : public Component, public IFirstPuzzleManager {
public:
    Ref<Transform> PlayerPuzzleTransform() const override { return currentPuzzle->PlayerPuzzleTransform(); }

    void ShowTutorialPuzzle() override {
        // Rewinds the turn counter, so the call after this one goes on with the second entry of
        // the list.
        nNextPuzzle = 0;
        ShowNextPuzzle();
    }

    void ShowNextPuzzle() override {
        if (puzzles.empty()) return;
        HideAll();
        // The list can have shrunk through random draws since the counter was last moved, hence
        // the test for at least the size and not just for equality. With three entries the turns
        // run 0, 1, 2 and then 0 again.
        if (nNextPuzzle >= puzzles.size()) nNextPuzzle = 0;
        Show(nNextPuzzle++);
    }

    /// A variant that has been shown leaves the list, until the list runs out.
    void ShowRandomPuzzle() override {
        if (puzzles.empty()) return;
        // Hiding has to precede the erase: once the current variant is off the list, `HideAll` no
        // longer reaches it and its objects would stay visible.
        HideAll();
        // The current variant is dropped here, on the next draw, and not when it is shown. With A,
        // B and C and A current from the start, the first draw is between B and C. If B comes up,
        // the next one can only be C; after that the list is refilled with all that are found, so
        // C may come again at once.
        std::erase(puzzles, currentPuzzle);
        if (puzzles.empty()) FindPuzzles();
        if (!puzzles.empty()) Show(GetRandom().Index(puzzles.size()));
    }

private:
    void OnCreated() override {
        FindPuzzles();
        // Gives `PlayerPuzzleTransform` an answer before anything has been shown. It also means
        // that the first random draw leaves the front variant out.
        if (!puzzles.empty()) currentPuzzle = puzzles.front();
    }

    void FindPuzzles() {
        puzzles = GetObject().FindAllInChildren<IPuzzle>();
        if (puzzles.empty()) Log().Error("{}: there is no active FirstPuzzle below it", DebugName());
    }

    void HideAll() {
        // Variants may share objects, so all are hidden before one is shown; hiding afterwards
        // could switch off what the new variant needs.
        for (const Ref<IPuzzle>& puzzle : puzzles) puzzle->HidePuzzle();
    }

    void Show(std::size_t index) {
        currentPuzzle = puzzles[index];
        currentPuzzle->ShowPuzzle();
    }

    std::vector<Ref<IPuzzle>> puzzles;
    Ref<IPuzzle> currentPuzzle;
    std::size_t nNextPuzzle = 0;
};

}  // namespace

void RegisterFirstPuzzles(TypeRegistry& types) { types.Add<FirstPuzzle, FirstPuzzleManager>(); }

}  // namespace vorn
