/*
 * Declares the lines of the hint lists and the loader that makes them. The loader hands out
 * selectable views, and the kind of a line, item or puzzle, is carried by its final class, through
 * which the screen picks the tab and the page. A line refers to its catalogue entry without owning
 * it, so the entries must outlive the lines.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/views/selectable_view.h"
#include "game/hints/screen/screen_interfaces.h"

namespace vorn {

/// A line of a list. Its object is named after what it shows: "Hint_item_crowbar".
class HintSelectableView : public SelectableView, public ISelectableHintView, public virtual IHintDataView {
public:
    static void Describe(Schema<HintSelectableView>& schema);

    void Initialize(const IHintData& entry) override;
    Ref<ISelectableHintView> Selectable() override { return this; }
    // Needs SetData or Initialize to have run; before that there is no entry to refer to.
    const IHintData& Data() const override { return *data; }
    void SetData(const IHintData& value) override { data = &value; }

    void Select() override;
    void UnSelect() override;
    void SetCompleted() override { completedIcon->SetActive(true); }

private:
    // A press takes the same path as a selection made by code.
    void OnCreated() override { button->OnClick.Add(this, &HintSelectableView::Select); }

    /// For the log.
    virtual std::string_view Kind() const = 0;

    Ref<Label> nameText;
    Ref<Button> button;
    Ref<SceneObject> selectedGraphics;
    Ref<SceneObject> completedIcon;
    Ref<Image> icon;
    const IHintData* data = nullptr;
};

class HintItemView final : public HintSelectableView, public IHintItemView {
public:
    // The cast throws std::bad_cast if this line was given an entry that is not an item's.
    const IHintItemData& ItemData() const override { return dynamic_cast<const IHintItemData&>(Data()); }

private:
    std::string_view Kind() const override { return "Item"; }
};

class HintPuzleView final : public HintSelectableView, public IHintPuzleView {
public:
    const IHintPuzleData& PuzleData() const override { return dynamic_cast<const IHintPuzleData&>(Data()); }

private:
    std::string_view Kind() const override { return "Puzle"; }
};

/// Where the lines of one tab go.
struct HintsLoaderData {
    static void Describe(Schema<HintsLoaderData>& schema);

    // The loader does not touch it; the screen scrolls it to centre a line.
    Ref<ScrollView> scroll;
    // Its instance must carry an IHintDataView, which BuildLine requires.
    TemplateRef entryTemplate;
    Ref<SceneObject> parent;
};

/// Makes a line for each entry of the catalogue.
class HintsUILoader final : public Component {
public:
    using Lines = std::vector<Ref<ISelectableHintView>>;

    static void Describe(Schema<HintsUILoader>& schema);

    void BuildHintsViews(const IHintsSource& source);

    const Lines& ItemViews() const { return itemViews; }
    const Lines& PuzlesViews() const { return puzlesViews; }
    const HintsLoaderData& ItemsConfig() const { return itemsConfig; }
    const HintsLoaderData& PuzlesConfig() const { return puzlesConfig; }

private:
    Ref<ISelectableHintView> BuildLine(const HintsLoaderData& config, const IHintData& entry);

    HintsLoaderData itemsConfig;
    HintsLoaderData puzlesConfig;
    // In catalogue order. The screen starts with the first puzzle line, or the first item line if
    // there are no puzzles.
    Lines itemViews;
    Lines puzlesViews;
};

}  // namespace vorn
