#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace vorn {

class Ui;

/// Whether a live component of the object is a `Handler`.
template <class Handler>
bool HasLive(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsLive() && detail::CastComponent(*component, detail::kRole<Handler>);
    });
}

/// The nearest object with a live `Handler`, from `hit` upwards; null when there is none.
template <class Handler>
SceneObject* FindHandlerOf(SceneObject* hit) {
    while (hit && !HasLive<Handler>(*hit)) hit = hit->Parent();
    return hit;
}

/// Turns what fingers and the mouse do into presses, clicks and drags on elements.
class PointerRouter {
public:
    PointerRouter(World& world, Ui& ui) : world(world), ui(ui), input(world.Get<Input>()) {}

    /// Delivers this frame's input.
    void Route();
    /// Whether a press of the mouse would have gone to this object when the cursor last moved.
    bool IsHovering(const SceneObject& object) const { return hovered == &object; }

private:
    /// A pointer that is down.
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    void Apply(const PointerChange& change);
    void Begin(const PointerChange& change);
    void Move(Gesture& gesture, Vec2 position);
    void End(Gesture& gesture, bool mayClick);
    void DropUnreachable(Gesture& gesture);
    void TurnWheel();

    template <class Handler>
    void Send(const Ref<SceneObject>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event);

    World& world;
    Ui& ui;
    Input& input;
    std::vector<Gesture> gestures;
    Ref<SceneObject> hovered;
};

}  // namespace vorn
