/*
 * Reads the project's scenes, tags and layers from its definition and answers lookups by name.
 * FindLayer also registers unknown names for as long as no layer list has been read, and the
 * constructor uses this to fill the list.
 */
#include "engine/scene/project.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorn {

Project::Project(const Node& definition, Faults& faults) {
    for (const auto& [key, names] : definition.Entries()) {
        if (!names.IsList() || !std::ranges::all_of(names.Items(), &Node::IsScalar)) {
            faults.Expected(names, "a list of names");
        } else if (key.Text() == "scenes") {
            scenes.assign(names.Items().begin(), names.Items().end());
        } else if (key.Text() == "tags") {
            for (const Node& name : names.Items()) tags.push_back(name.Text());
        } else if (key.Text() == "layers") {
            for (const Node& name : names.Items()) {
                if (!FindLayer(name.Text())) faults.Add(name, fmt::format("more than {} layers", kMaxLayers));
            }
            // Raised after the loop, since FindLayer would refuse new names with the flag up. An
            // empty list raises it too and leaves just "Default".
            layersDeclared = true;
        } else {
            faults.Expected(key, "one of scenes, layers, tags");
        }
    }
}

std::optional<Layer> Project::FindLayer(std::string_view name) {
    const auto index = static_cast<int>(std::ranges::find(layers, name) - layers.begin());
    if (index == std::ssize(layers)) {
        // The index equals the current count here. "Default" holds 0, so the first new name gets
        // 1, and with 32 layers taken the next is refused, as a LayerMask has 32 bits.
        if (layersDeclared || index == kMaxLayers || name.empty()) return std::nullopt;
        layers.emplace_back(name);
    }
    return Layer{index};
}

Layer Project::LayerNamed(std::string_view name) {
    const std::optional<Layer> layer = FindLayer(name);
    if (!layer) throw ContentError(fmt::format("the project has no layer '{}'", name));
    return *layer;
}

bool Project::IsTag(std::string_view name) const {
    // An empty name means no tag and passes even where tags are declared.
    return name.empty() || tags.empty() || std::ranges::find(tags, name) != tags.end();
}

}  // namespace vorn
