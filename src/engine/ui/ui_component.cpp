/*
 * Loads UI components with the help of styles and picks the children that an arranger places.
 * Loading merges a style's fields beneath the component's own, then passes the component to its
 * rectangle.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/canvas.h"

namespace vorn {
namespace {

Node WithDefaults(const Node& fields, const Node& defaults) {
    std::vector<Node::Entry> entries(fields.Entries().begin(), fields.Entries().end());
    // Only keys that are not yet set are added: {term: a} over {term: b, size: 2} gives {term: a,
    // size: 2}.
    for (const Node::Entry& entry : defaults.Entries()) {
        if (!fields.Find(entry.key.Text())) entries.push_back(entry);
    }
    return Node::Map(std::move(entries), fields.GetPlace());
}

}  // namespace

void Style::Read(Reader& reader, const Node& node, Style& style) {
    if (!node.IsMap()) reader.Expected(node, "a map with fields of a UI component");
    style.fields = node;
}

void UiComponent::Describe(Schema<UiComponent>& schema) {
    schema.Base<Placement>().Field("style", &UiComponent::style);
}

void UiComponent::OnLoaded(Reader& reader, const Node& fields) {
    // The component's own fields are read again along with the defaults, and win over them.
    if (style) reader.ReadFields(WithDefaults(fields, style->Fields()), *this, GetTypeInfo());
    // Comes after the style, so that placement fields set there are adopted too.
    GetRectTransform().Adopt(*this);
}

bool Arranger::IsItem(SceneObject& child) {
    // A child that does not say whether it is in the list counts as an item.
    return child.IsSelfActive() && !child.Find<Canvas>() && RectTransform::Of(child).inList.value_or(true);
}

std::span<RectTransform* const> Arranger::Items() {
    // Refilled in the same vector, which is why an earlier span does not outlast this call.
    items.clear();
    for (SceneObject* child : GetObject().Children()) {
        if (IsItem(*child)) items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Base<UiComponent>()
        .Field("color", &Graphic::color)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetOpacity", &Graphic::SetOpacity);
}

}  // namespace vorn
