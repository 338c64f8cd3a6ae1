/*
 * Runs the pages that show one item or one puzzle. UpdateData casts the entry to its kind, Fill
 * offers it to the shared sections, and the page then adds its own links to puzzles or items.
 * OnCreated wires the sections once; from then on their clicks are passed up as events of the
 * page, with the current subject's name where a cheat or the radar is asked for. The sections stay
 * the same objects from entry to entry, so each UpdateData must set or hide them anew.
 */
#include "game/hints/screen/hint_pages.h"

#include "game/core/interfaces/settings.h"
#include "game/core/items/item_data_asset.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

void HintModule::Describe(Schema<HintModule>& schema) {
    schema.Base<vorn::View>()
        .Field("descriptionView", &HintModule::descriptionView)
        .Field("locationsView", &HintModule::locationsView)
        .Field("cheatView", &HintModule::cheatView)
        .Field("radarView", &HintModule::radarView)
        .Field("advancedRadarView", &HintModule::advancedRadarView)
        .Inject(&HintModule::locService);
}

void HintModule::OnCreated() {
    vorn::View::OnCreated();
    Watch(descriptionView.Get());
    Watch(locationsView.Get());
    Watch(cheatView.Get());
    Watch(radarView.Get());
    if (cheatView) cheatView->OnCheatRequested.Add(this, &HintModule::RequestCheat);
    if (radarView) radarView->OnRadarRequested.Add(this, &HintModule::RequestRadar);
    // Not passed to Watch, because its unlocking must also stop the plain radar;
    // OnUnlockAdvancedRadar reports the change itself.
    if (advancedRadarView) {
        advancedRadarView->OnRadarRequested.Add(this, &HintModule::RequestAdvancedRadar);
        advancedRadarView->OnClickUnlockEvent.Add(this, &HintModule::OnUnlockAdvancedRadar);
    }
}

void HintModule::Fill(const IHintData& entry, const std::vector<Ref<ISpawnLocationData>>& locations) {
    const IAssetData& subject = entry.Subject();
    // The cheat and radar requests carry this name, so it must keep in step with the entry on
    // view.
    currentHintElementName = subject.Name();

    Offer(cheatView.Get(), entry, subject.HasCheats());
    // Offer also answers false for a section the content left out, so the pointer is followed only
    // when there is one. The checkbox takes its state from the settings, as Initialize deals with
    // the lock alone.
    if (Offer(radarView.Get(), entry, subject.HasCheats())) radarView->UpdateEnableView(settings->RadarEnable());
    if (Offer(advancedRadarView.Get(), entry, subject.HasCheats())) {
        advancedRadarView->UpdateEnableView(settings->AdvancedRadarEnable());
    }
    if (Offer(descriptionView.Get(), entry, true)) {
        descriptionView->SetText(locService->GetLocalizedText(subject.Description()));
    }

    std::vector<HintPicture> places;
    for (const Ref<ISpawnLocationData>& place : locations) {
        // Null places are dropped before the count: {null, A} gives one picture, while {null}
        // gives none and hides the section.
        if (place) places.push_back({place->Icon(), place->LocationName()});
    }
    if (Offer(locationsView.Get(), entry, !places.empty())) locationsView->SetIcons(places);
}

void HintModule::Watch(IHintUnlockableView* section) {
    if (section) section->OnClickUnlockEvent.Add(this, &HintModule::OnUnlockContent);
}

bool HintModule::Offer(UnlockableHintContentView* section, const IHintData& entry, bool wanted) {
    if (!section) return false;
    // A section that is not wanted is hidden and keeps the entry it had before.
    section->GetObject().SetActive(wanted);
    if (wanted) section->Initialize(entry);
    return wanted;
}

void HintModule::OnUnlockAdvancedRadar() {
    if (radarView) radarView->StopAndDisable();
    OnUnlockContent();
}

void HintModule::RequestCheat() {
    // The name is empty until the first Fill, and a request before that is dropped.
    if (currentHintElementName) OnCheatRequested.Raise(*currentHintElementName);
}

void HintModule::RequestRadar(bool on) {
    if (currentHintElementName) OnRadarRequested.Raise(*currentHintElementName, on);
}

void HintModule::RequestAdvancedRadar(bool on) {
    if (currentHintElementName) OnAdvancedRadarRequested.Raise(*currentHintElementName, on);
}

void HintItemModule::Describe(Schema<HintItemModule>& schema) {
    schema.Base<HintModule>().Field("puzlesView", &HintItemModule::puzlesView).Inject(&HintItemModule::mediator);
}

void HintItemModule::UpdateData(const IHintData& entry) {
    // Throws std::bad_cast for an entry that is not an item's, so the caller must pick the page by
    // the kind of the line.
    const Ref<IItemData> item = dynamic_cast<const IHintItemData&>(entry).ItemData();
    std::vector<Ref<ISpawnLocationData>> locations;
    for (const ItemSpawnLocationData& place : item->Locations()) locations.emplace_back(place.locationAsset.Get());
    Fill(entry, locations);

    const std::vector<Ref<IPuzleData>> puzles = PuzlesThatNeed(item);
    if (Offer(puzlesView.Get(), entry, !puzles.empty())) puzlesView->SetPuzles(puzles);
}

void HintItemModule::OnCreated() {
    HintModule::OnCreated();
    Watch(puzlesView.Get());
    if (puzlesView) puzlesView->OnClickPuzleEvent.Add(this, &HintItemModule::OnClickPuzle);
}

// Searches the catalogue's puzzles for those whose items include this one. The Refs are compared,
// not the names, and any_of adds a puzzle once however often it lists the item. With puzzles P {A,
// B} and Q {C}, item B gives {P}.
std::vector<Ref<IPuzleData>> HintItemModule::PuzlesThatNeed(const Ref<IItemData>& item) const {
    std::vector<Ref<IPuzleData>> puzles;
    for (const IHintPuzleData* entry : mediator->Source()->Data()->Puzles()) {
        const auto isItem = [&item](const Ref<IItemData>& needed) { return needed == item; };
        if (std::ranges::any_of(entry->PuzleData()->Items(), isItem)) puzles.push_back(entry->PuzleData());
    }
    return puzles;
}

void HintPuzleModule::Describe(Schema<HintPuzleModule>& schema) {
    schema.Base<HintModule>().Field("itemsView", &HintPuzleModule::itemsView);
}

void HintPuzleModule::UpdateData(const IHintData& entry) {
    const Ref<IPuzleData> puzle = dynamic_cast<const IHintPuzleData&>(entry).PuzleData();
    Log().Info("Selected Puzle is {}", puzle->Name());
    Fill(entry, {puzle->Locations().begin(), puzle->Locations().end()});

    const std::vector<Ref<IItemData>> items(puzle->Items().begin(), puzle->Items().end());
    if (Offer(itemsView.Get(), entry, !items.empty())) itemsView->SetItems(items);
}

void HintPuzleModule::OnCreated() {
    HintModule::OnCreated();
    Watch(itemsView.Get());
    if (itemsView) itemsView->OnClickItemEvent.Add(this, &HintPuzleModule::OnClickItem);
}

void HintPuzleModule::OnClickItem(const Ref<IItemData>& item) {
    Log().Info("Clicked Item = {}", item->Name());
    // HintsUIView listens to this and selects the item's line.
    OnClickLinkedItemEvent.Raise(item);
}

}  // namespace vorn
