#pragma once

#include "engine/ui/rect_transform.h"

namespace vorn {

class Painter;

/// A named set of fields for UI components, which their own fields override: `Label: {style: heading, term: title}`.
class Style final : public Asset {
public:
    static void Read(Reader& reader, const Node& node, Style& style);

    const Node& Fields() const { return fields; }

private:
    Node fields;
};

/// A component that gives a rectangle a look or a behaviour; an object may have several. Each also takes the fields of
/// a `Placement` on behalf of its object's `RectTransform`, whose own come first.
class UiComponent : public Component, protected Placement {
public:
    static void Describe(Schema<UiComponent>& schema);

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }

    /// The size of what it holds, for an element that is to fit it.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}
    /// Multiplies the colours on and below its object.
    virtual Color Tint() const { return {}; }
    /// Whether it keeps pointers from what lies behind. An object with a pointer handler does so anyway.
    virtual bool CatchesPointers() const { return false; }

protected:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnInjected() override { GetRectTransform().Invalidate(); }

private:
    friend class Schema<UiComponent>;

    AssetRef<Style> style;
};

/// A UI component that decides where its object's children go.
class Arranger : public UiComponent {
public:
    /// Whether a child is left to its parent's arranger.
    static bool IsItem(SceneObject& child);

    /// Calls `PlaceIn` on every item.
    virtual void Arrange(const Rect& rect) = 0;

protected:
    void OnEnabled() override { GetRectTransform().Invalidate(); }

    /// In the order of the children; valid until the next call.
    std::span<RectTransform* const> Items();

private:
    std::vector<RectTransform*> items;
};

/// A UI component that is seen, in a colour.
class Graphic : public UiComponent {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Opacity() const { return color.a; }
    void SetOpacity(float value) { color.a = value; }

private:
    Color color;
};

}  // namespace vorn
