/*
 * Counts how often each named fill event has reached a vessel and achieves a checkable event once
 * those counts spell the code. `Fill` adds to a count, tells the `IOnFill` reactions and then
 * raises `OnFill`, on which the component beside it reads all the counts afresh. The `fillEvents`
 * list is the shared state: its order is the order of the digits, and `UnFill` zeroes the counts
 * but keeps the entries.
 */
#include "engine/render/renderer.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/reactions.h"
#include "game/interaction/items/count_check.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

class Fillable final : public Component, public IFillable {
public:
    static void Describe(Schema<Fillable>& schema) {
        schema.Field("fillEvents", &Fillable::fillEvents)
            .Field("soundToPlayOnUnfill", &Fillable::soundToPlayOnUnfill)
            .Field("startColor", &Fillable::startColor)
            .Required("liquidRenderer", &Fillable::liquidRenderer)
            .Inject(&Fillable::audioProvider);
    }

    const std::vector<FillItem>& FillEvents() const override { return fillEvents; }
    void SetFillEvents(const std::vector<FillItem>& value) override { fillEvents = value; }
    Color StartColor() const override { return startColor; }
    Color GetColor() const override { return liquidRenderer->GetColor(); }

    void Fill(const std::string& fillEventName) override {
        Log().Info("Fill event {}", fillEventName);
        const auto entry = std::ranges::find(fillEvents, fillEventName, &FillItem::fillEventName);
        // A name that is not in the list changes nothing and is reported to nobody.
        if (entry == fillEvents.end()) return;
        // An entry whose name is empty raises `OnFill` alone: it is not counted and the reactions
        // don't hear of it.
        if (!fillEventName.empty()) {
            // The count goes up first, so that `Check`, run from `OnFill`, already includes this
            // fill.
            ++entry->count;
            GetObject().ForEach<IOnFill>([&](IOnFill& reaction) { reaction.DoOnFill(fillEventName); });
        }
        OnFill.Raise(fillEventName);
    }

    void UnFill() override {
        for (FillItem& entry : fillEvents) entry.count = 0;
        liquidRenderer->SetColor(startColor);
        audioProvider->PlaySound(soundToPlayOnUnfill);
        // `OnFill` is not raised here, so emptying the vessel starts no check.
        OnUnFill.Raise();
    }

private:
    std::vector<FillItem> fillEvents;
    std::string soundToPlayOnUnfill = "EmptyLiquid";
    Color startColor;
    Ref<Renderer> liquidRenderer;
    Ref<IAudioProvider> audioProvider;
};

/// Achieves its event once the vessel beside it holds the run's recipe. It never fails it again.
class AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount final : public CountCheck {
    void OnStart() override {
        fillable = Find<IFillable>();
        if (fillable) fillable->OnFill.Connect(this, [this] { Check(); }).Keep();
    }

    void Check() {
        std::string counts;
        // Counts of 2, 0 and 1 give "201": an unused entry still holds its place with a zero.
        for (const FillItem& entry : fillable->FillEvents()) counts += std::to_string(entry.count);
        if (!SpellsTheCode(counts) || checkableEventsProvider->IsAchieved(eventToAchieveOrFailName)) return;
        Log().Info("achieve event {}", eventToAchieveOrFailName);
        checkableEventsProvider->Achieve(eventToAchieveOrFailName);
    }

    Ref<IFillable> fillable;
};

}  // namespace

void RegisterVessels(TypeRegistry& types) {
    types.Add<Fillable, AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount>();
}

}  // namespace vorn
