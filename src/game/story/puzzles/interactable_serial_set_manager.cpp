/*
 * Makes one object stand for a group of interactables. Each use collects the members that are
 * still enabled and awaits the interaction of a random one; the use that finds a single member
 * left also deactivates an object and, once the interaction is over, achieves a named event.
 * `Restore` reverses this for the whole group.
 */
#include "game/interaction/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/buttons/show_rewarded_video_button_on_select.h"
#include "game/reactions/interfaces/scripting.h"
#include "game/reactions/reaction_bases.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

/// Hands each use of its object on to one of the set's members that are still enabled, drawn at random. A rewarded
/// video puts the set back.
class InteractableSerialSetManager final : public OnInteract, public IRestorer {
public:
    static void Describe(Schema<InteractableSerialSetManager>& schema) {
        using Self = InteractableSerialSetManager;
        schema.Required("objectToUnactiveWhenAll", &Self::objectToUnactiveWhenAll)
            .Required("interactables", &Self::interactables)
            .Field("rewardedVideoEvent", &Self::rewardedVideoEvent)
            .Required("achieveEventOnRunOutOfInteractables", &Self::achieveEventOnRunOutOfInteractables)
            .Inject(&Self::checkableEventsProvider);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // Works on a copy, because `Restore` needs the full list. Nothing here disables a member
        // after its use: one that stays enabled is drawn again, and the set never runs out.
        std::vector<Ref<Interactable>> left = interactables;
        std::erase_if(left, [](const Ref<Interactable>& member) { return !member->Enabled(); });
        if (left.empty()) co_return;

        // Settled before the await, since the interaction may change which members are enabled.
        // With three members of which two are disabled, this use is the last.
        const bool last = left.size() == 1;
        if (last) objectToUnactiveWhenAll->SetActive(false);
        co_await left[GetRandom().Index(left.size())]->Interact(token);
        if (last) checkableEventsProvider->Achieve(achieveEventOnRunOutOfInteractables);
    }

    void Restore() override {
        objectToUnactiveWhenAll->SetActive(true);
        for (const Ref<Interactable>& member : interactables) {
            // A member's own state is put back before it is enabled again, so it does not become
            // usable half restored.
            if (const auto restorer = member->Find<IRestorer>()) restorer->Restore();
            member->SetEnabled(true);
        }
        checkableEventsProvider->Fail(achieveEventOnRunOutOfInteractables);
    }

private:
    void OnCreated() override {
        // The video button is optional; without it, `Restore` runs only when something else calls
        // it.
        if (!rewardedVideoEvent) return;
        rewardedVideoEvent->OnRewardedVideoShown.Add(this, &InteractableSerialSetManager::Restore);
    }

    Ref<SceneObject> objectToUnactiveWhenAll;
    std::vector<Ref<Interactable>> interactables;
    Ref<ShowRewardedVideoButtonOnSelect> rewardedVideoEvent;
    std::string achieveEventOnRunOutOfInteractables;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace

void RegisterSerialSets(TypeRegistry& types) { types.Add<InteractableSerialSetManager>(); }

}  // namespace vorn
