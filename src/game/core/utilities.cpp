/*
 * Fills text placeholders and moves object trees to another layer while sparing the "HUD"
 * branches.
 */
#include "game/core/utilities.h"

#include "engine/scene/world.h"

namespace vorn {

namespace {

// Only children are tested against the spared layer, so the object passed in is moved even when it
// is on that layer itself.
void ChangeLayersOutside(SceneObject& object, Layer layer, Layer spared) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) {
        if (child->GetLayer() != spared) ChangeLayersOutside(*child, layer, spared);
    }
}

}  // namespace

std::string FillPlaceholder(std::string text, std::string_view value) {
    constexpr std::string_view kGap = "{0}";
    // The search goes on behind the inserted value, so a value that contains "{0}" cannot loop
    // forever. With "{0}-{0}" and "ab", the second search starts at 2 and matches at 3.
    for (auto at = text.find(kGap); at != std::string::npos; at = text.find(kGap, at + value.size())) {
        text.replace(at, kGap.size(), value);
    }
    return text;
}

void LayerUtils::ChangeLayers(SceneObject& object, std::string_view layerName) {
    ChangeLayers(object, object.GetWorld().GetProject().LayerNamed(layerName));
}

void LayerUtils::ChangeLayers(SceneObject& object, Layer layer) {
    ChangeLayersOutside(object, layer, object.GetWorld().GetProject().LayerNamed("HUD"));
}

}  // namespace vorn
