#pragma once

#include <span>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace vorn {

namespace UIExtensions {

/// Scrolls an entry to the middle of the view, as far as the content's ends allow. Content that fits stays put.
void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target);
/// The box around `source` in the space of `target`; all zero without a source.
Bounds TransformBoundsTo(const RectTransform* source, const Transform& target);
/// `distance` as a share of how far the content can scroll along the axis (0 across, 1 up). Content exactly as long as
/// the view cannot scroll at all, and gives 0.
float NormalizeScrollDistance(ScrollView& scrollRect, int axis, float distance);

/// What is switched off with a label that has no line to show.
enum class LineObject { Label, Parent };

/// Gives each label its line and hides the rest. Lines beyond the last label are logged and left out.
void FillLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines, LineObject switched,
               const Logger& log);

}  // namespace UIExtensions

}  // namespace vorn
