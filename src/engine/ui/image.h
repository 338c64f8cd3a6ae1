#pragma once

#include "engine/render/texture_ref.h"
#include "engine/ui/paint/fill.h"
#include "engine/ui/ui_component.h"

namespace vorn {

/// What a picture does in a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture or, without one, a box of plain colour, which may be rounded and have an outline.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const TextureRef& Sprite() const { return sprite; }
    void SetSprite(TextureRef value) { sprite = std::move(value); }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    void SetFillDirection(FillDirection value) { fill = value; }

    void SetRadius(float value) { radius = value; }
    void SetOutline(float thickness, Color lineColor);

    void Paint(Painter& painter, const Rect& rect) override;
    bool CatchesPointers() const override { return catchesPointers; }

private:
    void PaintSprite(Painter& painter, const Rect& rect) const;

    TextureRef sprite;
    ImageFit fit = ImageFit::Stretch;
    /// The pixels along each edge of the picture that are not stretched.
    float slice = 0;
    float radius = 0;
    float outline = 0;
    Color outlineColor;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1;
    bool catchesPointers = true;
};

}  // namespace vorn
