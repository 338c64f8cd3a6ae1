/*
 * Assembles interface objects in code: a modal screen as the root, then elements beneath it.
 * Images are made on a new element that already has its placement, while a label goes onto an
 * object that exists.
 */
#include "engine/ui/builder.h"

#include "engine/ui/canvas.h"

namespace vorn {
namespace {

constexpr int kModalOrder = 10000;

}  // namespace

SceneObject& CreateModalScreen(World& world, std::string name, Color backdrop) {
    SceneObject& screen = world.GetScene().CreateObject(std::move(name));
    screen.KeepAcrossScenes();
    // Screen canvases stack by order, so this one covers every canvas whose order is below 10000.
    screen.Add<Canvas>().SetOrder(kModalOrder);
    screen.Add<Image>().SetColor(backdrop);
    return screen;
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& object = parent.GetWorld().GetScene().CreateObject(std::move(name), &parent);
    RectTransform& element = RectTransform::Of(object);
    element.Adopt(placement);
    // The placement was written directly above, so the element is invalidated once it is in place.
    element.Invalidate();
    return object;
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Color color, float radius) {
    Image& image = AddElement(parent, std::move(name), placement).Add<Image>();
    image.SetColor(color);
    image.SetRadius(radius);
    return image;
}

Label& AddLabel(SceneObject& object, std::string_view text, float fontSize) {
    Label& label = object.Add<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    return label;
}

}  // namespace vorn
