#pragma once

#include "engine/ui/placement.h"

namespace vorn {

class Arranger;

/// The rectangle of an element of the interface. Layout keeps the object's transform on the rectangle's pivot; moving,
/// turning or scaling the transform does the same to the element and lasts through later layouts. On a screen canvas,
/// world positions are screen pixels.
///
/// Every object below a canvas gets one by itself. Content needs to write it only on an object without a UI component
/// that is to be placed, or to which a field refers. Whatever is read here is up to date.
class RectTransform final : public Component, public Placement {
public:
    static void Describe(Schema<RectTransform>& schema) { schema.Base<Placement>(); }

    /// The object's rectangle, which is added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 value);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return Vec2{GetTransform().LocalPosition()} - anchorPoint; }
    void SetAnchoredPosition(Vec2 value);
    void SetAnchor(const Anchor& value);
    /// Takes over those parts of a placement that are not set yet.
    void Adopt(const Placement& placement);

    /// The upright box around it, on the screen or in another object's space.
    Rect ScreenRect() const;
    Rect RectIn(const Transform& space) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;
    bool Clips() const { return clips.value_or(false); }

    // For UI components.

    /// Asks for a new layout of this element and of whatever depends on its size.
    void Invalidate();
    /// The room that it would like, margins included.
    float WantedWidth() const;
    float WantedHeight(float slotWidth) const;
    /// Lays out this element and its descendants in a part of its parent's space.
    void PlaceIn(const Rect& slot);

private:
    friend class Ui;

    void OnLoaded(Reader&, const Node&) override { Adopt({}); }
    void OnInjected() override;
    void OnCreated() override { Refresh(); }
    void OnEnabled() override { InvalidateArrangedSiblings(); }
    void OnDisabled() override { InvalidateArrangedSiblings(); }

    void Refresh() const;
    void OnReparented();
    void InvalidateArrangedSiblings();
    /// The nearest rectangle above; null for a canvas.
    RectTransform* Container() const;
    Arranger* FindArranger() const;
    void LayOut();
    void Resize(Vec2 newSize, Vec2 newPivot);

    std::optional<float> GivenSize(int axis) const;
    Rect SpanIn(const Rect& slot) const;
    float WidthIn(const Rect& slot) const;
    float ContentWidth() const;
    float ContentHeight(float ownWidth) const;

    Rect rect;
    /// In the parent's space.
    Vec2 anchorPoint;
    /// The one whose list it may have left.
    Ref<RectTransform> lastContainer;
    bool awaitsLayout = false;
};

}  // namespace vorn
