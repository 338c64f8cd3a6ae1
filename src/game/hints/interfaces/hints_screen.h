#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "game/core/interfaces/window.h"

namespace vorn {

class IHintModule;
class IItemData;
class IPuzleData;

/// How long a list or the screen is given to come up before a line in it is selected.
inline constexpr double kHintsSettleSeconds = 0.1;

/// A full-screen view that the player closes.
class IUIView : public virtual Tracked {
public:
    /// Raised when it starts to close.
    Event<> OnCloseHintsViewActionBegin;
};

/// The hints screen.
class IHintsUIView : public virtual IWindow, public virtual IUIView {
public:
    virtual const std::vector<Ref<IHintModule>>& Modules() const = 0;
    virtual Ref<IHintModule> SelectedModule() const = 0;

    virtual void Init() = 0;
    virtual void SelectItem(const Ref<IItemData>& item) = 0;
    virtual void SelectPuzle(const Ref<IPuzleData>& puzle) = 0;
    virtual void SelectItemAndShow(const Ref<IItemData>& item) = 0;
    virtual void SelectPuzleAndShow(const Ref<IPuzleData>& puzle) = 0;

    /// With the name of the item or puzzle.
    Event<std::string> OnCheat;
    /// With the name, and whether the radar is to be on.
    Event<std::string, bool> OnRadar;
    Event<std::string, bool> OnAdvancedRadar;
};

/// Opens the hints screen.
class IHintsService : public virtual Tracked {
public:
    /// Ends when the player closes it.
    virtual Task<> OpenHintsView(CancellationToken token) = 0;
};

}  // namespace vorn
