/*
 * Works out an element's rectangle from its placement and passes the layout down the tree.
 * `Invalidate` climbs to the element whose layout must be redone and queues it; `LayOut` handles
 * one such element, and `PlaceIn` and `Resize` then call each other down through the children.
 * Widths are settled before heights, because the height of content depends on its width. The
 * current offset from the anchor is kept only in the transform, so a layout reads it back before
 * it moves the anchor point.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace vorn {
namespace {

template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    // All four corners are mapped, since a turn can make any of them the outermost: a square from
    // -1 to 1 turned by 45 degrees gives a box from about -1.41 to 1.41.
    Rect box{map(rect.min), map(rect.min)};
    for (const Vec2& corner : {Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 mapped = map(corner);
        box = {glm::min(box.min, mapped), glm::max(box.max, mapped)};
    }
    return box;
}

template <class Measure>
float LargestOfComponents(const SceneObject& object, Measure measure) {
    float largest = 0;
    object.ForEach<UiComponent>([&](UiComponent& component) { largest = std::max(largest, measure(component)); });
    return largest;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> found = object.Find<RectTransform>();
    return found ? *found : object.Add<RectTransform>();
}

void RectTransform::OnInjected() {
    GetObject().OnHierarchyChanged.Add(this, &RectTransform::OnReparented);
    OnReparented();
}

void RectTransform::OnReparented() {
    // The container that it left is laid out again; once the parent has changed, `lastContainer`
    // is the only record of it.
    if (lastContainer && lastContainer != Container()) lastContainer->Invalidate();
    lastContainer = Container();
    Invalidate();
}

void RectTransform::InvalidateArrangedSiblings() {
    if (lastContainer && lastContainer->FindArranger()) lastContainer->Invalidate();
}

void RectTransform::Refresh() const { GetWorld().Get<Ui>().RefreshLayout(); }

Rect RectTransform::LocalRect() const {
    Refresh();
    return rect;
}

void RectTransform::SetSize(Vec2 value) {
    // Written to `width` and `height`, as these win over `size`.
    width = value.x;
    height = value.y;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    GetTransform().SetLocalPosition({anchorPoint + value, GetTransform().LocalPosition().z});
}

void RectTransform::SetAnchor(const Anchor& value) {
    anchor = value;
    Invalidate();
}

void RectTransform::Adopt(const Placement& placement) {
    FillIn(placement);
    // With `at` set, each call puts the element back at that offset, even when nothing was filled
    // in.
    if (at) SetAnchoredPosition(*at);
}

Rect RectTransform::ScreenRect() const {
    return BoxAround(LocalRect(), [this](Vec2 point) { return Vec2{GetTransform().PointToWorld({point, 0})}; });
}

Rect RectTransform::RectIn(const Transform& space) const {
    return BoxAround(LocalRect(),
                     [&](Vec2 point) { return Vec2{space.PointToLocal(GetTransform().PointToWorld({point, 0}))}; });
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    Refresh();
    return Vec2{GetTransform().PointToLocal({point, 0})};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Rect own = LocalRect();
    // A size or scale of zero covers nothing, and such a scale has no inverse for `ScreenToLocal`
    // to use.
    const Vec2 extent = own.Size() * Vec2{GetTransform().Scale()};
    return extent.x * extent.y != 0 && own.Contains(ScreenToLocal(point));
}

RectTransform* RectTransform::Container() const {
    const SceneObject* parent = GetObject().Parent();
    // A canvas begins a layout tree of its own, whatever lies above it.
    return parent && !Find<Canvas>() ? parent->FindInParents<RectTransform>().Get() : nullptr;
}

Arranger* RectTransform::FindArranger() const { return Find<Arranger>().Get(); }

void RectTransform::Invalidate() {
    // A list's size depends on its items, and an object in between has yet to get its rectangle.
    RectTransform* container = Container();
    if (container && (container->FindArranger() || &container->GetObject() != GetObject().Parent())) {
        // The flag keeps an element from being queued twice; `Resize` clears it.
        container->Invalidate();
    } else if (!std::exchange(awaitsLayout, true)) {
        GetWorld().Get<Ui>().QueueLayout(*this);
    }
}

void RectTransform::LayOut() {
    if (const RectTransform* container = Container()) {
        PlaceIn(container->rect);
        return;
    }
    const Ref<Canvas> canvas = Find<Canvas>();
    if (canvas && !canvas->IsInWorld()) {
        Resize(canvas->FitToScreen(), Vec2{0.5f});
        return;
    }
    const float ownWidth = GivenSize(0).value_or(ContentWidth());
    Resize({ownWidth, GivenSize(1).value_or(ContentHeight(ownWidth))}, pivot.value_or(Vec2{0.5f}));
}

std::optional<float> RectTransform::GivenSize(int axis) const {
    const std::optional<float>& single = axis == 0 ? width : height;
    // Each axis is looked up alone: a width of 200 with a size of [100, 50] gives 200 by 50.
    return single || !size ? single : (*size)[axis];
}

float RectTransform::ContentWidth() const {
    return LargestOfComponents(GetObject(), [](UiComponent& component) { return component.ContentWidth(); });
}

float RectTransform::ContentHeight(float ownWidth) const {
    return LargestOfComponents(GetObject(),
                               [ownWidth](UiComponent& component) { return component.ContentHeight(ownWidth); });
}

Rect RectTransform::SpanIn(const Rect& slot) const {
    const Anchor span = anchor.value_or(Anchor{});
    return margin.value_or(Edges{}).Shrink({slot.min + slot.Size() * span.min, slot.min + slot.Size() * span.max});
}

float RectTransform::WidthIn(const Rect& slot) const {
    if (const std::optional<float> given = GivenSize(0)) return *given;
    if (!anchor || anchor->min.x != anchor->max.x) return SpanIn(slot).Size().x;
    // Content is narrowed to its slot: 120 units in a slot of 100 with margins of 10 get 80. A
    // slot without any room sets no limit.
    const float room = slot.Size().x - margin.value_or(Edges{}).Total().x;
    return room > 0 ? std::min(ContentWidth(), room) : ContentWidth();
}

float RectTransform::WantedWidth() const {
    const std::optional<float> given = GivenSize(0);
    return (given ? *given : ContentWidth()) + margin.value_or(Edges{}).Total().x;
}

float RectTransform::WantedHeight(float slotWidth) const {
    const std::optional<float> given = GivenSize(1);
    return (given ? *given : ContentHeight(WidthIn({{0, 0}, {slotWidth, 0}}))) + margin.value_or(Edges{}).Total().y;
}

void RectTransform::PlaceIn(const Rect& slot) {
    const Anchor fractions = anchor.value_or(Anchor{});
    const Rect span = SpanIn(slot);

    Vec2 ownSize{WidthIn(slot), span.Size().y};
    if (const std::optional<float> given = GivenSize(1)) {
        ownSize.y = *given;
    } else if (fractions.min.y == fractions.max.y) {
        ownSize.y = ContentHeight(ownSize.x);
    }

    Vec2 ownPivot{0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        // `FillTop` gets the pivot (0.5, 1): the middle along its span, and the anchor's own
        // fraction where it is a point.
        if (fractions.min[axis] == fractions.max[axis]) ownPivot[axis] = fractions.min[axis];
    }
    ownPivot = pivot.value_or(ownPivot);

    // Read against the old anchor point, before that is replaced: at 57 with the point at 50 the
    // offset is 7, and when the point moves to 80 the element goes to 87.
    const Vec2 offset = AnchoredPosition();
    // Anchored to a point at 100 with margins of 10, the span runs from 110 back to 90, and a
    // pivot of 1 picks 90, which keeps the right margin.
    const Vec2 point = span.min + span.Size() * ownPivot;
    if (std::exchange(anchorPoint, point) != point) SetAnchoredPosition(offset);
    Resize(ownSize, ownPivot);
}

void RectTransform::Resize(Vec2 newSize, Vec2 newPivot) {
    newSize = glm::max(newSize, 0.0f);
    rect = {-newSize * newPivot, newSize * (1.0f - newPivot)};
    awaitsLayout = false;

    Arranger* arranger = FindArranger();
    if (arranger) arranger->Arrange(rect);
    for (SceneObject* child : GetObject().Children()) {
        // `Of` adds a rectangle to a child that has none. Items are left to the arranger, and a
        // canvas is not placed by its parent.
        if (!child->Find<Canvas>() && !(arranger && Arranger::IsItem(*child))) Of(*child).PlaceIn(rect);
    }
}

}  // namespace vorn
