#pragma once

#include <optional>

#include "engine/content/content.h"

namespace vorn {

struct ComponentPlan {
    /// The scalar that names the type.
    Node type;
    /// A map, with the fields of every template and override folded in.
    Node fields;
};

/// An object of a scene or template with its templates, parameters and overrides worked in. A property that nobody has
/// set is a null node.
struct ObjectPlan {
    Node source;
    Node name;
    Node id;
    Node tag;
    Node layer;
    Node active;
    Node position;
    Node rotation;
    Node scale;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

/// Plans a list of objects.
std::vector<ObjectPlan> PlanObjects(const Content& content, const Node& objects, Faults& faults);

/// Plans the template that a scalar names, with its default parameters.
ObjectPlan PlanTemplate(const Content& content, const Node& name, Faults& faults);

}  // namespace vorn
