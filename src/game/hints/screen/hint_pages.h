#pragma once

#include "game/core/views/view.h"
#include "game/hints/screen/hint_sections.h"

namespace vorn {

class IHintsMediator;
class ILocalizationService;

/// The sections that an item's page and a puzzle's page share. Content may leave any of them out.
class HintModule : public View, public virtual IHintModule {
public:
    static void Describe(Schema<HintModule>& schema);

    Ref<IWindow> View() override { return this; }

protected:
    void OnCreated() override;

    /// Fills everything but the links.
    void Fill(const IHintData& entry, const std::vector<Ref<ISpawnLocationData>>& locations);
    /// Makes the page report the section's unlocking.
    void Watch(IHintUnlockableView* section);
    /// Shows the section for that entry, or hides it, and answers whether it is shown.
    static bool Offer(UnlockableHintContentView* section, const IHintData& entry, bool wanted);

private:
    void OnUnlockContent() { OnGetDirtyEvent.Raise(); }
    void OnUnlockAdvancedRadar();
    void RequestCheat();
    void RequestRadar(bool on);
    void RequestAdvancedRadar(bool on);

    Ref<HintTextView> descriptionView;
    Ref<HintImagesView> locationsView;
    Ref<HintCheatView> cheatView;
    Ref<HintRadarView> radarView;
    Ref<HintRadarView> advancedRadarView;
    Ref<ILocalizationService> locService;
    std::optional<std::string> currentHintElementName;
};

class HintItemModule final : public HintModule, public IHintItemModule {
public:
    static void Describe(Schema<HintItemModule>& schema);

    void UpdateData(const IHintData& entry) override;

private:
    void OnCreated() override;
    void OnClickPuzle(const Ref<IPuzleData>& puzle) { OnClickedLinkedPuzleEvent.Raise(puzle); }
    std::vector<Ref<IPuzleData>> PuzlesThatNeed(const Ref<IItemData>& item) const;

    Ref<HintPuzlesView> puzlesView;
    Ref<IHintsMediator> mediator;
};

class HintPuzleModule final : public HintModule, public IHintPuzleModule {
public:
    static void Describe(Schema<HintPuzleModule>& schema);

    void UpdateData(const IHintData& entry) override;

private:
    void OnCreated() override;
    void OnClickItem(const Ref<IItemData>& item);

    Ref<HintItemsView> itemsView;
};

}  // namespace vorn
