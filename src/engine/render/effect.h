#pragma once

#include "engine/render/blend.h"
#include "engine/render/texture_ref.h"
#include "engine/scene/component.h"

namespace vorn {

class EffectCanvas;

/// Something see-through that is shaped anew for each camera while it is live: particles and lines.
class Effect : public Component {
public:
    static void Describe(Schema<Effect>& schema);

    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    /// None while there is nothing to draw.
    virtual std::optional<Bounds> WorldBounds() const = 0;
    virtual void Draw(EffectCanvas& canvas) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    Color color;
    TextureRef texture;
    Blend blend = Blend::Transparent;
    /// Whether it is as dark as its surroundings, like smoke, or glows, like a spark.
    bool lit = false;
};

}  // namespace vorn
