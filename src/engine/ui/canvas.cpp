/*
 * Enlists each canvas with the Ui system and works out how many pixels a screen canvas gives to a
 * unit.
 */
#include "engine/ui/canvas.h"

#include "engine/render/graphics.h"
#include "engine/ui/ui.h"

namespace vorn {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Base<UiComponent>()
        .Field("order", &Canvas::order)
        .Field("reference", &Canvas::reference)
        .Field("inWorld", &Canvas::inWorld)
        .Field("lit", &Canvas::lit);
}

void Canvas::OnInjected() {
    UiComponent::OnInjected();
    GetWorld().Get<Ui>().Enlist(*this);
}

void Canvas::SetOrder(int value) {
    order = value;
    GetWorld().Get<Ui>().Enlist(*this);
}

float Canvas::ScaleFactor() const {
    if (inWorld) return 1;
    // With the default reference, a 1920 by 1440 screen gives ratios of 1.5 and 2; the smaller
    // keeps the whole reference in view, leaving 1280 by 960 units. The floor of 1 avoids division
    // by zero.
    const Vec2 ratio = GetWorld().Get<Graphics>().ScreenSize() / glm::max(reference, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FitToScreen() {
    const Vec2 screen = GetWorld().Get<Graphics>().ScreenSize();
    GetTransform().SetPose({screen / 2.0f, 0}, Quat{});
    GetTransform().SetScale(Vec3{ScaleFactor()});
    return screen / ScaleFactor();
}

}  // namespace vorn
