#include <algorithm>

#include "game/hints/interfaces/object_hints.h"
#include "game/interaction/component_bases.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

/// Met while all of its events are achieved or, without `conditionIsMetWhenAchieved`, while none is.
template <class Provider>
class EventsCondition : public ShowViewCondition {
public:
    static void Describe(Schema<EventsCondition>& schema) {
        schema.Field("eventsToCheckName", &EventsCondition::eventsToCheckName)
            .Field("conditionIsMetWhenAchieved", &EventsCondition::conditionIsMetWhenAchieved)
            .Inject(&EventsCondition::provider);
    }

    bool ConditionIsMet() const override {
        return std::ranges::all_of(eventsToCheckName, [this](const std::string& name) {
            return provider->GetCheckableEvent(name)->Achieved() == conditionIsMetWhenAchieved;
        });
    }

private:
    void OnStart() override {
        for (const std::string& name : eventsToCheckName) {
            const auto event = provider->GetCheckableEvent(name);
            event->OnAchieve.Add(this, &EventsCondition::ReportChange);
            event->OnFail.Add(this, &EventsCondition::ReportChange);
        }
    }

    void ReportChange() { OnConditionsDirtyEvent.Raise(); }

    std::vector<std::string> eventsToCheckName;
    bool conditionIsMetWhenAchieved = true;
    Ref<Provider> provider;
};

class ShowViewCheckableAchievedCondition final : public EventsCondition<ICheckableEventsProvider> {};
class ShowViewCheckableAssetAchievedCondition final : public EventsCondition<ICheckableAssetEventsProvider> {};

/// Met while the player holds one of the named items. It reports no changes.
class ShowViewGrabbedItemCondition final : public ShowViewCondition {
public:
    static void Describe(Schema<ShowViewGrabbedItemCondition>& schema) {
        schema.Field("grabbables", &ShowViewGrabbedItemCondition::grabbables)
            .Inject(&ShowViewGrabbedItemCondition::player);
    }

    bool ConditionIsMet() const override {
        const Ref<IItemsGrabber> hand = player->ItemsGrabber();
        return hand->CarryingItem() && std::ranges::count(grabbables, hand->CurrentItem()->ItemIdentifier()) > 0;
    }

private:
    std::vector<std::string> grabbables;
    Ref<IPlayer> player;
};

/// Met while the hints of its object have nothing new to say. It reports no changes.
class ShowViewNoHintsAvailableCondition final : public ShowViewCondition {
public:
    bool ConditionIsMet() const override {
        const auto interactableHint = Find<IInteractableHint>();
        if (!interactableHint->HintAvailable()) return true;
        const HintInfo* last = interactableHint->LastHint();
        return last && last->hasBeenShown && last->canBeRepeated;
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        RequireSibling<IInteractableHint>(*this, reader, fields);
    }
};

}  // namespace

void RegisterShowConditions(TypeRegistry& types) {
    types.Add<ShowViewCheckableAchievedCondition, ShowViewCheckableAssetAchievedCondition, ShowViewGrabbedItemCondition,
              ShowViewNoHintsAvailableCondition>();
}

}  // namespace vorn
