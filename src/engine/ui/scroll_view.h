#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace vorn {

/// A window on its first child, the content, which is as tall as it wants. Dragging, flinging and the wheel move it up
/// and down, also while the game is paused.
class ScrollView final : public Arranger, public IDragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// Empty when it has no child.
    Ref<RectTransform> Content();

    /// How far the content's top lies above the window's, from 0 to `Range`.
    float Offset() const;
    void SetOffset(float value);
    float Range() const;
    /// 1 at the top and 0 at the bottom; 1 when all the content fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value) { SetOffset((1 - value) * Range()); }
    /// Brings a descendant as near to the middle of the window as the content's ends allow.
    void CenterOn(const RectTransform& target);
    void TurnWheel(float notches);

    void Arrange(const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnDisabled() override { gliding.Disconnect(); }

    void MoveTo(float value);
    void Glide();

    Color barColor{1, 1, 1, 0.35f};
    /// The bar takes its room from the content's right side; 0 leaves it out.
    float barWidth = 6;

    float offset = 0;
    float range = 0;
    /// In units a second.
    float speed = 0;
    double lastDragTime = 0;
    Connection gliding;
};

}  // namespace vorn
