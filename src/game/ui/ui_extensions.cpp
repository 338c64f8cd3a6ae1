/*
 * Helps menus to scroll an entry to the middle, by measuring its offset in the scroll view's own
 * space and turning that into a share of the scroll range, and to spread texts over a fixed set of
 * labels.
 */
#include "game/ui/ui_extensions.h"

namespace vorn {

void UIExtensions::ScrollToCenter(ScrollView& scrollRect, const RectTransform& target) {
    const Rect view = scrollRect.GetRectTransform().LocalRect();
    const Bounds targetBounds = TransformBoundsTo(&target, scrollRect.GetTransform());
    const float distance = view.Center().y - targetBounds.Center().y;
    // For a view 400 high, content 1000 high and an entry centred 150 below the middle, the
    // distance is 150 and the range 600, so the position drops by 0.25, say from 1 to 0.75.
    const float normalised = NormalizeScrollDistance(scrollRect, 1, distance);
    scrollRect.SetNormalizedPosition(std::clamp(scrollRect.NormalizedPosition() - normalised, 0.0f, 1.0f));
}

Bounds UIExtensions::TransformBoundsTo(const RectTransform* source, const Transform& target) {
    if (!source) return {};
    const Rect rect = source->RectIn(target);
    return {Vec3{rect.min, 0}, Vec3{rect.max, 0}};
}

float UIExtensions::NormalizeScrollDistance(ScrollView& scrollRect, int axis, float distance) {
    const Vec2 viewSize = scrollRect.GetRectTransform().LocalRect().Size();
    const Ref<RectTransform> content = scrollRect.Content();
    const Bounds contentBounds = TransformBoundsTo(content.Get(), scrollRect.GetTransform());
    const float room = contentBounds.Size()[axis] - viewSize[axis];
    // Dividing by zero would give an infinity or NaN, and NaN passes through the caller's clamp.
    if (room == 0) {
        scrollRect.GetWorld().Log().Warning("{} cannot scroll: its content is as long as the view",
                                            scrollRect.DebugName());
        return 0;
    }
    return distance / room;
}

void UIExtensions::FillLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines,
                             LineObject switched, const Logger& log) {
    if (lines.size() > labels.size()) log.Warning("{} lines do not fit into {} labels", lines.size(), labels.size());
    for (std::size_t index = 0; index < labels.size(); ++index) {
        SceneObject& own = labels[index]->GetObject();
        // With Parent, each label needs a parent object, even one that gets no line.
        SceneObject& line = switched == LineObject::Parent ? *own.Parent() : own;
        // With two lines for three labels, indexes 0 and 1 are switched on and 2 is switched off.
        line.SetActive(index < lines.size());
        if (index < lines.size()) labels[index]->SetText(lines[index]);
    }
}

}  // namespace vorn
