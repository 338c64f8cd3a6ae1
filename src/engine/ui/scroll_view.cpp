/*
 * Scrolls by one number, `offset`, which layout turns into the place of the content. Drags, the
 * wheel, glides and setters go through `MoveTo`, which clamps the offset and asks for a new layout
 * when it changes; `Arrange` then measures the range and places the items. A drag also gathers a
 * speed, and a release soon after the last movement hands it to a glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace vorn {
namespace {

constexpr float kUnitsPerNotch = 70;
constexpr float kShortestBar = 24;
/// The part of its speed that a glide keeps for a second.
constexpr float kGlideRetention = 0.03f;
constexpr float kSlowestGlide = 10;
/// A pointer that has rested this many seconds flings nothing.
constexpr double kFlingWindow = 0.08;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Base<UiComponent>().Field("barColor", &ScrollView::barColor).Field("barWidth", &ScrollView::barWidth);
}

void ScrollView::OnLoaded(Reader& reader, const Node& fields) {
    Arranger::OnLoaded(reader, fields);
    GetRectTransform().Adopt({.clips = true});
}

Ref<RectTransform> ScrollView::Content() {
    const auto& children = GetObject().Children();
    return children.empty() ? nullptr : &RectTransform::Of(*children.front());
}

float ScrollView::Range() const {
    GetWorld().Get<Ui>().RefreshLayout();
    return range;
}

float ScrollView::Offset() const {
    GetWorld().Get<Ui>().RefreshLayout();
    return offset;
}

// `Range` brings the layout up to date first, so both fields can be read directly after it.
float ScrollView::NormalizedPosition() const { return Range() > 0 ? 1 - offset / range : 1; }

void ScrollView::SetOffset(float value) {
    // Ends a glide here and not in `MoveTo`, which `Glide` itself calls.
    gliding.Disconnect();
    MoveTo(value);
}

void ScrollView::MoveTo(float value) {
    value = std::clamp(value, 0.0f, Range());
    if (std::exchange(offset, value) != value) GetRectTransform().Invalidate();
}

void ScrollView::CenterOn(const RectTransform& target) {
    // A target 30 units below the window's middle raises the offset by 30.
    const float distance = GetRectTransform().LocalRect().Center().y - target.RectIn(GetTransform()).Center().y;
    SetOffset(offset + distance);
}

void ScrollView::TurnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

void ScrollView::Arrange(const Rect& rect) {
    const float contentWidth = rect.Size().x - 2 * barWidth;
    const std::span<RectTransform* const> contents = Items();
    // Content of 500 in a window of 300 gives a range of 200; shorter content leaves it at 0.
    range = 0;
    for (const RectTransform* item : contents)
        range = std::max(range, item->WantedHeight(contentWidth) - rect.Size().y);
    // When the content has shrunk, the offset is pulled back before the items are placed by it.
    offset = std::min(offset, range);
    for (RectTransform* item : contents) {
        const Vec2 topLeft{rect.min.x, rect.max.y + offset};
        item->PlaceIn({topLeft - Vec2{0, item->WantedHeight(contentWidth)}, topLeft + Vec2{contentWidth, 0}});
    }
}

void ScrollView::Paint(Painter& painter, const Rect& rect) {
    if (range <= 0) return;
    const float window = rect.Size().y;
    // The bar takes the window's share of the content: 300 of 500 gives 180. At an offset of 100
    // out of 200 it starts 60 below the top.
    const float length = std::max(kShortestBar, window * window / (window + range));
    const float top = rect.max.y - (window - length) * offset / range;
    painter.PaintBox({{rect.max.x - barWidth, top - length}, {rect.max.x, top}}, barWidth / 2, barColor);
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    gliding.Disconnect();
    speed = 0;
    lastDragTime = -1;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance = event.delta.y / GetTransform().Scale().y;
    const double now = GetClock().Now(TimeBase::Unscaled);
    const float step = GetClock().Step(TimeBase::Unscaled);
    // A frame may bring several movements.
    if (std::exchange(lastDragTime, now) != now) speed = 0;
    // Movements within a frame add up: 3 and 2 units in a step of 0.01 make 500 units a second.
    if (step > 0) speed += distance / step;
    MoveTo(offset + distance);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The router can still end a drag on an object that has become inactive, and no glide may
    // start then.
    if (!IsLive() || GetClock().Now(TimeBase::Unscaled) - lastDragTime > kFlingWindow) return;
    gliding = GetWorld().At(Phase::Tweens).Connect(this, &ScrollView::Glide);
}

void ScrollView::Glide() {
    const float step = GetClock().Step(TimeBase::Unscaled);
    MoveTo(offset + speed * step);
    // The decay follows time, not the number of frames: 1000 units a second fall to 30 after one
    // second.
    speed *= std::pow(kGlideRetention, step);
    if (std::abs(speed) < kSlowestGlide || offset <= 0 || offset >= range) gliding.Disconnect();
}

}  // namespace vorn
