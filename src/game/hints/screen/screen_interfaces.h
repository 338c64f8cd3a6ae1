#pragma once

#include "game/core/interfaces/window.h"
#include "game/hints/catalogue/hint_data.h"

namespace vorn {

class IHintModuleSave;

/// A line of one of the two lists.
class ISelectableHintView : public virtual ISelectableView {
public:
    virtual const IHintData& Data() const = 0;
    virtual void SetData(const IHintData& value) = 0;
    virtual void SetCompleted() = 0;

    Event<Ref<ISelectableHintView>> OnSelectHintView;
};

/// What the loader needs of a line.
class IHintDataView : public virtual Tracked {
public:
    virtual void Initialize(const IHintData& entry) = 0;
    virtual Ref<ISelectableHintView> Selectable() = 0;
};

class IHintItemView : public virtual IHintDataView {
public:
    virtual const IHintItemData& ItemData() const = 0;
};

class IHintPuzleView : public virtual IHintDataView {
public:
    virtual const IHintPuzleData& PuzleData() const = 0;
};

/// A page. One serves all items, and one all puzzles.
class IHintModule : public virtual Tracked {
public:
    virtual void UpdateData(const IHintData& entry) = 0;
    virtual Ref<IWindow> View() = 0;

    /// A section has been unlocked.
    Event<> OnGetDirtyEvent;
    /// These three carry the name of the item or puzzle.
    Event<std::string> OnCheatRequested;
    Event<std::string, bool> OnRadarRequested;
    Event<std::string, bool> OnAdvancedRadarRequested;
};

class IHintItemModule : public virtual IHintModule {
public:
    Event<Ref<IPuzleData>> OnClickedLinkedPuzleEvent;
};

class IHintPuzleModule : public virtual IHintModule {
public:
    Event<Ref<IItemData>> OnClickLinkedItemEvent;
};

/// Marks the sections of a page.
class IHintContentView : public virtual Tracked {};

/// A section behind an unlock button.
class IHintUnlockableView : public virtual Tracked {
public:
    /// Without one, the section is locked at every showing.
    virtual Ref<IHintModuleSave> SaveModule() const = 0;
    virtual void OnClickUnlock() = 0;

    Event<> OnClickUnlockEvent;
};

class IHintTextView : public virtual Tracked {
public:
    virtual void SetText(const std::string& value) = 0;
};

/// An icon, and the localisation key of what it shows.
struct HintPicture {
    TextureRef icon;
    std::string caption;
};

class IHintImagesView : public virtual Tracked {
public:
    virtual void SetIcons(const std::vector<HintPicture>& icons) = 0;
};

class IHintItemsView : public virtual Tracked {
public:
    virtual void SetItems(const std::vector<Ref<IItemData>>& items) = 0;

    Event<Ref<IItemData>> OnClickItemEvent;
};

class IHintPuzlesView : public virtual Tracked {
public:
    virtual void SetPuzles(const std::vector<Ref<IPuzleData>>& puzles) = 0;

    Event<Ref<IPuzleData>> OnClickPuzleEvent;
};

class IHintCheatView : public virtual Tracked {
public:
    Event<> OnCheatRequested;
};

class IHintRadarView : public virtual Tracked {
public:
    /// Only sets the box.
    virtual void UpdateEnableView(bool enabled) = 0;
    virtual void StopAndDisable() = 0;

    Event<bool> OnRadarRequested;
};

}  // namespace vorn
