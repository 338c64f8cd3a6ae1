#include "game/core/settings/settings.h"

#include "engine/platform/display.h"
#include "engine/render/graphics.h"

namespace vorn {

namespace {

struct QualityOption {
    int level;
    int frameRate;
};

/// In the order of the menu's options; the last one saves the battery.
constexpr std::array<QualityOption, 3> kQualityOptions{{{0, 60}, {1, 60}, {0, 30}}};

}  // namespace

void Settings::UpdateQuality() {
    if (graphicsQuality < 0 || graphicsQuality >= std::ssize(kQualityOptions)) return;
    const QualityOption& option = kQualityOptions[graphicsQuality];
    GetWorld().Get<Graphics>().SetQualityLevel(option.level);
    GetWorld().Get<Display>().SetTargetFrameRate(option.frameRate);
}

}  // namespace vorn
