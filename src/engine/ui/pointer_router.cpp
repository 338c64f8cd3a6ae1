/*
 * Carries each pointer from press to release as one gesture, which remembers two objects found at
 * the press: the nearest that takes presses and the nearest that takes drags. Each frame, gestures
 * whose objects can no longer be reached are ended first, then the changes are applied in order,
 * and the wheel comes last. A gesture ends through `End`, which empties both references, so that a
 * second call sends nothing.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace vorn {
namespace {

/// How many units a press on a button may wander before it becomes a drag of what holds the button.
constexpr float kDragThreshold = 10;

bool IsReachable(const Ref<SceneObject>& object) {
    return object && object->IsActive() && GroupEffect::At(*object).catchesPointers;
}

}  // namespace

// Reaches every enabled component of the target that has the role, each under its own `Guard`; an
// empty target gets nothing.
template <class Handler>
void PointerRouter::Send(const Ref<SceneObject>& target, void (Handler::*method)(const PointerEvent&),
                         const PointerEvent& event) {
    if (!target) return;
    target->ForEach<Component>([&](Component& component) {
        auto* handler = static_cast<Handler*>(detail::CastComponent(component, detail::kRole<Handler>));
        if (handler && component.IsComponentEnabled()) world.Guard([&] { (handler->*method)(event); }, &component);
    });
}

void PointerRouter::Route() {
    for (Gesture& gesture : gestures) DropUnreachable(gesture);
    for (const PointerChange& change : input.PointerChanges()) Apply(change);
    if (input.CursorLocked()) {
        hovered = nullptr;
    } else if (input.WheelNotches() != 0) {
        TurnWheel();
    }
}

void PointerRouter::Apply(const PointerChange& change) {
    using Kind = PointerChange::Kind;
    const auto gesture =
        std::ranges::find(gestures, change.pointer, [](const Gesture& other) { return other.event.pointer; });
    if (gesture != gestures.end()) {
        DropUnreachable(*gesture);
        // A lift applies its last movement first, since `End` looks for the click at the event's
        // position. A new press of a pointer that is still down ends the old gesture without a
        // click.
        if (change.kind == Kind::Move || change.kind == Kind::Up) Move(*gesture, change.position);
        if (change.kind != Kind::Move) {
            End(*gesture, change.kind == Kind::Up);
            gestures.erase(gesture);
        }
    }
    if (change.kind == Kind::Down) Begin(change);
    if (change.pointer == kMousePointer) {
        hovered = change.kind == Kind::Cancel ? nullptr : FindHandlerOf<IPressHandler>(ui.ElementAt(change.position));
    }
}

void PointerRouter::Begin(const PointerChange& change) {
    SceneObject* hit = ui.ElementAt(change.position);
    if (!hit) return;
    gestures.push_back({.event = {change.pointer, change.position, Vec2{0}, change.position},
                        .pressed = FindHandlerOf<IPressHandler>(hit),
                        .dragged = FindHandlerOf<IDragHandler>(hit)});
    Send(gestures.back().pressed, &IPressHandler::OnPointerDown, gestures.back().event);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    // Recorded even when nothing is dragged, because `End` needs the last position.
    event.delta = position - std::exchange(event.position, position);
    if (!gesture.dragged || event.delta == Vec2{0}) return;

    if (!gesture.dragging) {
        if (gesture.pressed && gesture.pressed != gesture.dragged) {
            // At a scale of 2 the threshold is 20 pixels. Movement below it is not made up for:
            // two moves of 6 at a scale of 1 begin a drag whose first delta is 6, not 12.
            const float threshold = kDragThreshold * gesture.dragged->GetTransform().Scale().x;
            if (glm::distance(position, event.pressPosition) < threshold) return;
            // A press above the dragged element lasts; one inside it has turned out not to be meant.
            if (gesture.pressed->IsWithin(*gesture.dragged)) {
                // Emptied here so that `End` sends neither a second `OnPointerUp` nor a click.
                Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, event);
            }
        }
        gesture.dragging = true;
        Send(gesture.dragged, &IDragHandler::OnDragBegin, event);
    }
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::End(Gesture& gesture, bool mayClick) {
    const Ref<SceneObject> pressed = std::exchange(gesture.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(gesture.dragged, nullptr);
    // Decided before any handler runs, as a handler could change what lies under the pointer. A
    // drag rules out the click unless the same object takes both.
    const bool clicks = mayClick && pressed && (!gesture.dragging || dragged == pressed) &&
                        pressed == FindHandlerOf<IPressHandler>(ui.ElementAt(gesture.event.position));
    Send(pressed, &IPressHandler::OnPointerUp, gesture.event);
    if (clicks) Send(pressed, &IPressHandler::OnPointerClick, gesture.event);
    if (gesture.dragging) Send(dragged, &IDragHandler::OnDragEnd, gesture.event);
}

void PointerRouter::DropUnreachable(Gesture& gesture) {
    const bool lost =
        (gesture.pressed && !IsReachable(gesture.pressed)) || (gesture.dragged && !IsReachable(gesture.dragged));
    // The emptied gesture stays in the list until its pointer is lifted, cancelled or pressed
    // anew, so further moves send nothing.
    if (lost) End(gesture, false);
}

void PointerRouter::TurnWheel() {
    SceneObject* view = FindHandlerOf<ScrollView>(ui.ElementAt(input.CursorPosition()));
    if (view) view->Require<ScrollView>().TurnWheel(input.WheelNotches());
}

}  // namespace vorn
