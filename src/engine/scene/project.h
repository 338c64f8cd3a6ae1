#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/faults.h"

namespace vorn {

/// One of at most 32 classes of objects that casts, collisions and cameras tell apart. The first is "Default".
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a name, a list of names, `All`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// What the content's `Project` declares: the scenes by build index, the layers and the tags. Where it lists no layers
/// or no tags, any name will do.
class Project {
public:
    static constexpr int kMaxLayers = 32;

    Project(const Node& definition, Faults& faults);

    const std::vector<Node>& SceneNames() const { return scenes; }

    std::optional<Layer> FindLayer(std::string_view name);
    /// Throws when there is no such layer.
    Layer LayerNamed(std::string_view name);
    const std::string& LayerName(Layer layer) const { return layers.at(layer.index); }

    bool IsTag(std::string_view name) const;

private:
    std::vector<Node> scenes;
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
    bool layersDeclared = false;
};

}  // namespace vorn
