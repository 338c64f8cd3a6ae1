/*
 * Keeps the canvases in order, brings their layout up to date, finds the element under a point and
 * paints everything. Each of the entry points for pointers and painting refreshes the layout
 * first, so none works on stale rectangles. Searching walks canvases and children from last to
 * first, the reverse of painting, so the element painted on top is found first. Both walks stop at
 * objects without a rectangle and leave nested canvases to their own turn.
 */
#include "engine/ui/ui.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/paint/painter.h"

namespace vorn {
namespace {

/// A canvas below another is drawn and searched in its own turn.
bool BelongsToParentsCanvas(const SceneObject& child) { return child.IsActive() && !child.Find<Canvas>(); }

bool CatchesPointers(const SceneObject& object) {
    bool catches = HasLive<IPressHandler>(object) || HasLive<IDragHandler>(object);
    object.ForEach<UiComponent>(
        [&](const UiComponent& component) { catches |= component.IsLive() && component.CatchesPointers(); });
    return catches;
}

SceneObject* FindElementAt(SceneObject& object, Vec2 point) {
    const Ref<RectTransform> element = object.Find<RectTransform>();
    // A group that lets pointers through hides its whole branch from the search, not just its own
    // object.
    if (!element || !GroupEffect::Of(object).catchesPointers) return nullptr;
    const bool inside = element->ContainsScreenPoint(point);
    // Children of a clipping element cannot show outside it; those of any other may overhang, so
    // the search goes on.
    if (!inside && element->Clips()) return nullptr;

    const std::vector<SceneObject*>& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!BelongsToParentsCanvas(**child)) continue;
        if (SceneObject* found = FindElementAt(**child, point)) return found;
    }
    // The object comes after its children because it is painted beneath them.
    return inside && CatchesPointers(object) ? &object : nullptr;
}

/// Paints one canvas.
struct CanvasPainting {
    void PaintTree(const SceneObject& object, Color tint) const {
        const Ref<RectTransform> element = object.Find<RectTransform>();
        // A tint without opacity ends the branch here, children included.
        if (!element || tint.a <= 0) return;
        // All tints are multiplied in before anything is painted, so the order of the components
        // does not change the colours. The tint is a copy, so siblings are not affected.
        object.ForEach<UiComponent>([&](const UiComponent& component) { tint = tint * component.Tint(); });

        const Rect rect = element->LocalRect();
        // Components paint in local coordinates, which this matrix takes to the target by way of
        // the world.
        Painter painter{target, worldToTarget * object.GetTransform().LocalToWorld(), tint};
        object.ForEach<UiComponent>([&](UiComponent& component) {
            if (component.IsLive()) component.Paint(painter, rect);
        });

        // Set after the object's own components have painted, so it limits only the children. The
        // pop below must stay under the same condition to keep the two paired.
        if (element->Clips()) {
            const Rect clip = target.isScreen ? element->ScreenRect() : element->RectIn(root);
            target.quads.PushClip(clip.min, clip.max);
        }
        for (const SceneObject* child : object.Children()) {
            if (!BelongsToParentsCanvas(*child)) continue;
            const GroupEffect group = GroupEffect::Of(*child);
            // With a tint of 0.8, a group of 0.5 gives 0.4 when it inherits and 0.5 when it does
            // not.
            PaintTree(*child, tint.WithAlpha(group.inheritsOpacity ? tint.a * group.opacity : group.opacity));
        }
        if (element->Clips()) target.quads.PopClip();
    }

    PaintTarget target;
    const Transform& root;
    // Stays the identity for the overlay; a canvas in the world replaces it with the inverse of
    // its root's matrix.
    Mat4 worldToTarget{1};
};

}  // namespace

// The graphics member is declared before the screen size, which is read through it here.
Ui::Ui(World& world) : graphics(world.Get<Graphics>()), pointers(world, *this), screenSize(graphics.ScreenSize()) {
    world.At(Phase::UiEvents).Add(this, &Ui::RoutePointers);
    world.At(Phase::Presentation).Add(this, &Ui::RefreshLayout);
    graphics.OnDrawUi.Add(this, &Ui::Paint);
}

void Ui::Enlist(Canvas& canvas) {
    // Drops the canvas's earlier entry, so that enlisting again after a change of order moves it,
    // and dead entries, whose order could not be read below.
    std::erase_if(canvases, [&](const Ref<Canvas>& other) { return !other || other == &canvas; });
    // Goes behind canvases of equal order, so the latest enlisted lies on top of them.
    canvases.emplace(std::ranges::upper_bound(canvases, canvas.Order(), {}, &Canvas::Order), canvas);
}

void Ui::RefreshLayout() {
    // A call made during the layout itself returns at once instead of starting a second walk.
    if (layingOut || (awaitingLayout.empty() && screenSize == graphics.ScreenSize())) return;
    const ScopedFlag busy{layingOut};
    // The exchange hands back the former size for the comparison, so canvases are invalidated only
    // when the screen has changed.
    if (std::exchange(screenSize, graphics.ScreenSize()) != screenSize) {
        for (const Ref<Canvas>& canvas : canvases) {
            if (canvas) canvas->GetRectTransform().Invalidate();
        }
    }
    // The list grows while it is walked, as objects get their rectangles.
    for (std::size_t index = 0; index < awaitingLayout.size(); ++index) {
        // An index stays good when the list moves its memory, where an iterator would not.
        RectTransform* element = awaitingLayout[index].Get();
        // By its turn an element may be gone or no longer waiting, so its entry is skipped.
        if (element && element->awaitsLayout) element->LayOut();
    }
    awaitingLayout.clear();
}

SceneObject* Ui::ElementAt(Vec2 point) {
    RefreshLayout();
    for (auto place = canvases.rbegin(); place != canvases.rend(); ++place) {
        const Canvas* canvas = place->Get();
        // Canvases in the world are left out, as this search works with points of the screen.
        if (!canvas || !canvas->IsLive() || canvas->IsInWorld()) continue;
        if (!GroupEffect::At(canvas->GetObject()).catchesPointers) continue;
        if (SceneObject* found = FindElementAt(canvas->GetObject(), point)) return found;
    }
    return nullptr;
}

void Ui::RoutePointers() {
    RefreshLayout();
    pointers.Route();
}

void Ui::Paint(UiFrame& frame) {
    RefreshLayout();
    // Both atlases begin their frame before any canvas paints into them.
    screenAtlas.BeginFrame();
    worldAtlas.BeginFrame();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsLive()) continue;
        const SceneObject& object = canvas->GetObject();
        const Transform& root = object.GetTransform();
        const Color tint{1, 1, 1, GroupEffect::At(object).opacity};
        if (!canvas->IsInWorld()) {
            // Screen canvases share one overlay, so those later in the list cover the earlier
            // ones.
            CanvasPainting{{frame.Overlay(), screenAtlas, true, canvas->ScaleFactor()}, root}.PaintTree(object, tint);
        } else if (glm::determinant(root.LocalToWorld()) != 0) {
            QuadList& quads = frame.AddPanel(root.LocalToWorld(), object.GetLayer(), canvas->IsLit());
            // The inverse takes world positions back into the root's space, since the panel
            // already carries the root's matrix.
            CanvasPainting{{quads, worldAtlas, false}, root, glm::inverse(root.LocalToWorld())}.PaintTree(object, tint);
        }
    }
}

}  // namespace vorn
