/*
 * Judges whether a player could see and tap an element, and finds elements by name or path using
 * that judgement. A probe refreshes the layout, tests activity, opacity and graphics, then cuts
 * the element's rectangle down to what shows and asks Ui what lies at its centre. FindElement
 * probes each object whose path matches and keeps the best.
 */
#include "engine/ui/element_probe.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace vorn {
namespace {

// Compared with the product of all group opacities: groups of 0.1 and 0.05 give 0.005, which
// counts as hidden.
constexpr float kFaintest = 0.01f;

// Rectangles that do not overlap give a negative size: 0 to 10 and 20 to 30 yield 20 to 10.
// Callers must test for a size above zero.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Rect ShownPart(SceneObject& element, const Canvas& canvas) {
    Rect part = Intersection(RectTransform::Of(element).ScreenRect(),
                             {Vec2{0}, element.GetWorld().Get<Graphics>().ScreenSize()});
    // Cuts by each clipping ancestor up to and including the canvas, which must be the element
    // itself or above it for the loop to end. The element's own clipping is not applied to itself.
    for (SceneObject* above = &element; above != &canvas.GetObject();) {
        above = above->Parent();
        const RectTransform& container = RectTransform::Of(*above);
        if (container.Clips()) part = Intersection(part, container.ScreenRect());
    }
    return part;
}

/// False for an element whose own graphics are all switched off, unless something inside it is drawn. An element
/// without graphics of its own, such as a panel, is judged by the rest.
bool DrawsSomething(const SceneObject& element) {
    bool hasOwn = false;
    bool ownIsOn = false;
    element.ForEach<Graphic>([&](const Graphic& graphic) {
        hasOwn = true;
        ownIsOn |= graphic.IsComponentEnabled();
    });
    if (!hasOwn || ownIsOn) return true;
    return std::ranges::any_of(element.FindAllInChildren<Graphic>(),
                               [](const Ref<Graphic>& graphic) { return graphic->IsLive(); });
}

bool Answers(SceneObject* hit, const SceneObject& element) {
    SceneObject* receiver = FindHandlerOf<IPressHandler>(hit);
    if (!receiver) receiver = FindHandlerOf<IDragHandler>(hit);
    // Either the hit lies inside the element, or the element is part of the control that receives
    // the press, such as the label of a button whose background was hit.
    if (!receiver || !(hit->IsWithin(element) || element.IsWithin(*receiver))) return false;
    const Ref<Control> control = receiver->Find<Control>();
    // A handler that is not a Control has no switch to consult and counts as answering.
    return !control || control->IsUsable();
}

/// Whether the last step of the path names the object, and the steps before it name ancestors, in order.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        // Tries every ancestor, so steps may skip levels: "Screen/Button" also matches a Button in
        // a Panel in Screen.
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

ElementProbe ElementProbe::Of(SceneObject& element) {
    Ui& ui = element.GetWorld().Get<Ui>();
    ui.RefreshLayout();
    ElementProbe probe;
    if (const Ref<Label> label = element.FindInChildren<Label>()) probe.text = label->PlainText();

    const Ref<Canvas> canvas = element.FindInParents<Canvas>();
    if (!canvas) return probe;
    probe.visible = element.IsActive() && canvas->IsLive() && GroupEffect::At(element).opacity >= kFaintest &&
                    DrawsSomething(element);
    // An element in the world has no screen rectangle or tap point here, so it is never tappable.
    if (canvas->IsInWorld()) return probe;

    const Rect part = ShownPart(element, *canvas);
    probe.rect = RectTransform::Of(element).ScreenRect();
    probe.visible &= part.Size().x > 0 && part.Size().y > 0;
    probe.tapPoint = part.Center();
    // Looked up even for an element that is not visible, so the result can still tell what is
    // there.
    probe.hit = ui.ElementAt(probe.tapPoint);
    probe.tappable = probe.visible && Answers(probe.hit.Get(), element);
    return probe;
}

Ref<SceneObject> FindElement(World& world, std::string_view path) {
    world.Get<Ui>().RefreshLayout();
    Ref<SceneObject> best;
    int bestRank = -1;
    for (const Ref<RectTransform>& element : world.GetScene().FindAll<RectTransform>(Search::IncludeInactive)) {
        if (!Matches(element->GetObject(), path)) continue;
        const ElementProbe probe = ElementProbe::Of(element->GetObject());
        // Hidden is 0, visible 1 and tappable 2, as tappable implies visible. Starting from -1
        // lets a hidden match win when there is no better one; ties keep the earlier.
        const int rank = int{probe.visible} + int{probe.tappable};
        if (rank <= bestRank) continue;
        best = element->GetObject();
        bestRank = rank;
    }
    return best;
}

}  // namespace vorn
