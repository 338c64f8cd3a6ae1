/*
 * Animates a marker's icon by scale, leaving opacity free for the caller to set.
 */
#include "game/player/preview/hud.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace vorn {

namespace {

constexpr Vec3 kHiddenScale{0.2f};

}  // namespace

void HUD::Describe(Schema<HUD>& schema) {
    schema.Base<View>()
        .Required("icon", &HUD::icon)
        .Field("textLabel", &HUD::textLabel)
        .Field("appearEase", &HUD::appearEase)
        .Field("disappearEase", &HUD::disappearEase)
        .Field("appearDuration", &HUD::appearDuration)
        .Field("disappearDuration", &HUD::disappearDuration)
        .Inject(&HUD::tweens);
}

void HUD::SetOpacity(float opacityValue) { GetCanvasGroup().SetOpacity(opacityValue); }

// The duration passed in is ignored in favour of the one from content, as it is in HideTween. Each
// showing starts from scale 0, even if a hide was cut short.
Tween HUD::ShowTween(float) {
    GetObject().SetActive(true);
    GetTransform().SetLocalScale(Vec3{0});
    return tweens->ScaleTo(GetTransform(), Vec3{1}, appearDuration).SetEase(appearEase);
}

Tween HUD::HideTween(float) {
    // Stops at a fifth of full size rather than at nothing.
    return tweens->ScaleTo(GetTransform(), kHiddenScale, disappearDuration).SetEase(disappearEase);
}

}  // namespace vorn
