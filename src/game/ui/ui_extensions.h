#pragma once

#include <span>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace vorn {

namespace UIExtensions {

/// Scrolls an entry to the middle of the view, as far as the content's ends allow. Content that fits stays put.
inline void ScrollToCenter(ScrollView& scrollView, const RectTransform& target) { scrollView.CenterOn(target); }

/// What is switched off with a label that has no line to show.
enum class LineObject { Label, Parent };

/// Gives each label its line and hides the rest. Lines beyond the last label are logged and left out.
void FillLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines, LineObject switched,
               const Logger& log);

}  // namespace UIExtensions

}  // namespace vorn
