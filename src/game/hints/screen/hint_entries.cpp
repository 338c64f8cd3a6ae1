/*
 * Builds the lines of the hint lists and gives them their selected look. HintsUILoader walks the
 * items and the puzzles of the catalogue, makes one line from the tab's template for each, and
 * keeps the two lists apart. A line points at its entry from Initialize on, and Select raises the
 * event by which the screen chooses a page.
 */
#include "game/hints/screen/hint_entries.h"

namespace vorn {

void HintSelectableView::Describe(Schema<HintSelectableView>& schema) {
    // Only selectedGraphics may be missing, so Select and UnSelect test it while the other parts
    // are used as they are.
    schema.Required("nameText", &HintSelectableView::nameText)
        .Required("button", &HintSelectableView::button)
        .Field("selectedGraphics", &HintSelectableView::selectedGraphics)
        .Required("completedIcon", &HintSelectableView::completedIcon)
        .Required("icon", &HintSelectableView::icon);
}

void HintSelectableView::Initialize(const IHintData& entry) {
    SetData(entry);
    icon->SetSprite(entry.Subject().Icon());
    nameText->SetTerm(entry.Subject().Name());
    GetObject().SetName("Hint_" + entry.Subject().Name());
}

void HintSelectableView::Select() {
    SelectableView::Select();
    if (selectedGraphics) selectedGraphics->SetActive(true);
    OnSelectHintView.Raise(this);
    Log().Info("Selected {} : {}", Kind(), data->Subject().Name());
}

void HintSelectableView::UnSelect() {
    SelectableView::UnSelect();
    if (selectedGraphics) selectedGraphics->SetActive(false);
    Log().Info("Unselected {} : {}", Kind(), data->Subject().Name());
}

void HintsLoaderData::Describe(Schema<HintsLoaderData>& schema) {
    schema.Required("scroll", &HintsLoaderData::scroll)
        .Required("entryTemplate", &HintsLoaderData::entryTemplate)
        .Required("parent", &HintsLoaderData::parent);
}

void HintsUILoader::Describe(Schema<HintsUILoader>& schema) {
    schema.Required("itemsConfig", &HintsUILoader::itemsConfig).Required("puzlesConfig", &HintsUILoader::puzlesConfig);
}

void HintsUILoader::BuildHintsViews(const IHintsSource& source) {
    itemViews.clear();
    puzlesViews.clear();
    const Ref<IHintsData> catalogue = source.Data();
    // Both lists were cleared first, so a missing catalogue leaves them empty.
    if (!catalogue) return;
    for (const IHintData* entry : catalogue->Items()) itemViews.push_back(BuildLine(itemsConfig, *entry));
    for (const IHintData* entry : catalogue->Puzles()) puzlesViews.push_back(BuildLine(puzlesConfig, *entry));
}

Ref<ISelectableHintView> HintsUILoader::BuildLine(const HintsLoaderData& config, const IHintData& entry) {
    // Initialize must follow the making of the line at once, as Data, Select and UnSelect read the
    // entry through a pointer that starts null.
    auto& line = GetScene().Instantiate(config.entryTemplate, config.parent.Get()).Require<IHintDataView>();
    line.Initialize(entry);
    return line.Selectable();
}

}  // namespace vorn
