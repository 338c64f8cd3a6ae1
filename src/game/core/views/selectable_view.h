#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/interfaces/window.h"

namespace vorn {

/// The base of a list's entries. It only reports; the list decides what a selection means.
class SelectableView : public Component, public virtual ISelectableView {
public:
    Ref<RectTransform> ViewRect() const override { return RectTransform::Of(GetObject()); }
    void Select() override { OnSelect.Raise(); }
    void UnSelect() override { OnUnselect.Raise(); }
};

}  // namespace vorn
