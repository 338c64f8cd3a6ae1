/*
 * Works out which values each preference may hold from the controls that set it. The object tree
 * of each template in use is searched for sliders and option groups, whose ranges and values are
 * gathered by preference key and then handed to the store. Where several controls share a key, the
 * store is given whatever at least one of them allows.
 */
#include "app/setting_limits.h"

#include <charconv>
#include <ranges>
#include <set>

#include "engine/content/object_plan.h"
#include "engine/platform/preferences.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace vorn {
namespace {

// A slider's range where its content gives none.
constexpr float kSliderLeast = 0;
constexpr float kSliderMost = 1;

// Both maps are keyed by the name of the preference.
struct Limits {
    std::map<std::string, std::pair<float, float>> ranges;
    std::map<std::string, std::set<int>> choices;
};

template <class T>
std::optional<T> NumberOf(const Node* node) {
    if (node == nullptr || !node->IsScalar()) return std::nullopt;
    const std::string& text = node->Text();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" is read, while "12px" and empty text are not.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

// Null means that the object has no such component, and an empty node that the component leaves
// the field out. Callers tell the two apart to know when a default applies.
const Node* FieldOf(const ObjectPlan& object, std::string_view type, std::string_view field) {
    const auto component =
        std::ranges::find(object.components, type, [](const auto& plan) { return plan.type.Text(); });
    if (component == object.components.end()) return nullptr;
    // Static, because its address is handed to callers.
    static const Node kNone;
    const Node* value = component->fields.Find(field);
    return value ? value : &kNone;
}

/// The object that a reference such as "Options/First" names below `object`.
const ObjectPlan* Below(const ObjectPlan& object, std::string_view path) {
    const ObjectPlan* found = &object;
    for (const auto step : std::views::split(path, '/')) {
        const auto child = std::ranges::find(found->children, std::string_view{step.begin(), step.end()},
                                             [](const ObjectPlan& plan) { return std::string_view{plan.name.Text()}; });
        if (child == found->children.end()) return nullptr;
        found = &*child;
    }
    return found;
}

void AddSlider(const ObjectPlan& object, Limits& limits) {
    const Node* key = FieldOf(object, "SliderWidget", "propertyName");
    const Node* min = FieldOf(object, "Slider", "min");
    // A slider counts only when the widget that names the preference and the slider itself are on
    // the same object.
    if (key == nullptr || key->Text().empty() || min == nullptr) return;
    const float least = NumberOf<float>(min).value_or(kSliderLeast);
    const float most = NumberOf<float>(FieldOf(object, "Slider", "max")).value_or(kSliderMost);
    const auto [range, fresh] = limits.ranges.try_emplace(key->Text(), least, most);
    // Ranges for the same key are joined: 0 to 1 and 0.5 to 2 become 0 to 2.
    if (!fresh) range->second = {std::min(range->second.first, least), std::max(range->second.second, most)};
}

void AddOptions(const ObjectPlan& object, Limits& limits) {
    for (const char* widget : {"OptionSelectionWidget", "OptionSelectionWidgetSlider"}) {
        const Node* key = FieldOf(object, widget, "propertyName");
        if (key == nullptr || key->Text().empty()) continue;
        // The widget was found above, so `FieldOf` cannot answer null here.
        for (const Node& name : FieldOf(object, widget, "options")->Items()) {
            const ObjectPlan* option = Below(object, name.Text());
            for (const char* source : {"SelectOptionsButtonSource", "SelectOptionsToggleSource"}) {
                const Node* value = option ? FieldOf(*option, source, "optionValue") : nullptr;
                // An option whose value is left out or is no whole number counts as 0. A name that
                // leads to no object adds nothing.
                if (value != nullptr) limits.choices[key->Text()].insert(NumberOf<int>(value).value_or(0));
            }
        }
    }
}

void Collect(const ObjectPlan& object, Limits& limits) {
    AddSlider(object, limits);
    AddOptions(object, limits);
    for (const ObjectPlan& child : object.children) Collect(child, limits);
}

}  // namespace

void LimitSettingsToTheirControls(World& world, Preferences& store) {
    Limits limits;
    // The menus and all their controls are made from templates.
    for (const ObjectTemplate* used : world.Assets().UsedTemplates()) Collect(used->Plan(), limits);

    for (const auto& [key, range] : limits.ranges) store.Limit(key, range.first, range.second);
    // An option group with no option chosen shows what a missing key reads as.
    for (const auto& [key, values] : limits.choices) store.AllowOnly(key, {values.begin(), values.end()}, 0);
}

}  // namespace vorn
