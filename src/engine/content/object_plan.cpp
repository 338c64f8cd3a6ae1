/*
 * Expands object definitions into plans, with templates, parameters and overrides resolved.
 * `PlanObject` gets the plan of the object's template from `Expand`, if it names one, and lays the
 * object's own changes over it with `Apply`; children and template bodies lead back into
 * `PlanObject`. Before a template is planned, `FillIn` puts arguments in place of its parameters.
 * The planner counts its work across the whole run, and once a limit is passed it reports this
 * once and the remaining calls return empty results.
 */
#include "engine/content/object_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/async/scope_guard.h"

namespace vorn {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxObjects = 100'000;
/// Parameters handed from template to template can double a value at every step.
constexpr int kMaxSubstitutionSteps = 20'000'000;
// Bounds the recursion of `Substitute`, where each nested part and each replaced parameter adds a
// level.
constexpr int kMaxValueDepth = 200;

// `Apply` copies a value under one of these keys straight into the member beside it.
constexpr std::array<std::pair<std::string_view, Node ObjectPlan::*>, 8> kProperties{{
    {"name", &ObjectPlan::name},
    {"id", &ObjectPlan::id},
    {"tag", &ObjectPlan::tag},
    {"layer", &ObjectPlan::layer},
    {"active", &ObjectPlan::active},
    {"position", &ObjectPlan::position},
    {"rotation", &ObjectPlan::rotation},
    {"scale", &ObjectPlan::scale},
}};
// Keys that are handled in their own steps; `Apply` needs the list to tell them from misspelt
// ones.
constexpr std::array<std::string_view, 6> kStructureKeys{"template",   "with",     "without",
                                                         "components", "children", "overrides"};

/// The entries of both maps; where they share a key, the second holds.
Node Overlay(const Node& base, const Node& changes) {
    // {a: 1, b: 2} overlaid with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. Values are not merged any
    // deeper, and a null on either side counts as an empty map.
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : base.Entries()) {
        if (!changes.Find(entry.key.Text())) entries.push_back(entry);
    }
    entries.insert(entries.end(), changes.Entries().begin(), changes.Entries().end());
    return Node::Map(std::move(entries), changes.GetPlace());
}

Node ValueOrNull(const Node& map, std::string_view key) {
    // The null for a missing key has no place, so callers accept null before they report a wrong
    // type.
    const Node* value = map.Find(key);
    return value ? *value : Node{};
}

/// Each step of the path names the nearest descendant of the step before.
ObjectPlan* FindDescendant(ObjectPlan& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    // The queue goes level by level, so a child is found before a grandchild of the same name.
    // There is no way back: for "arm/hand", if the nearest arm has no hand, the answer is null
    // even if another arm has one.
    std::vector<ObjectPlan*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (ObjectPlan& child : queue[next]->children) {
            if (child.name.Text() == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Holds the state of one run. It refers to the content and the faults, which must outlive it.
class Planner {
public:
    Planner(const Content& content, Faults& faults) : content(content), faults(faults) {}

    void AddObjects(const Node& list, std::vector<ObjectPlan>& plans) {
        if (!list.IsList() && !list.IsNull()) faults.Expected(list, "a list of objects");
        for (const Node& object : list.Items()) plans.push_back(PlanObject(object));
    }

    ObjectPlan Expand(const Node& name, const Node& arguments) {
        const Node* definition = content.Find(Content::kTemplate, name.Text());
        if (!definition) {
            faults.Expected(name, "the name of a template");
            return {};
        }
        // A template that is still being expanded would contain itself. Using the same template
        // twice side by side is fine, since its name is popped in between.
        if (std::ranges::find(expanding, name.Text()) != expanding.end()) {
            faults.Add(name, fmt::format("templates form a cycle: {} > {}", fmt::join(expanding, " > "), name.Text()));
            return {};
        }
        expanding.push_back(name.Text());
        ObjectPlan plan = PlanObject(FillIn(*definition, name, arguments));
        expanding.pop_back();
        // A name made up on the next line has no file, so a template built on another replaces the
        // inner default with its own. For "props/lamp" the default is "lamp"; without a slash,
        // `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
        const bool named = plan.name.GetPlace().file != nullptr;
        if (!named) plan.name = Node::Scalar(name.Text().substr(name.Text().rfind('/') + 1));
        return plan;
    }

private:
    ObjectPlan PlanObject(const Node& object) {
        ++depth;
        const ScopeExit leave{[this] { --depth; }};
        // A template's body comes through here as well, so an object made from a template counts
        // twice, and adds two levels while it is expanded.
        if (depth > kMaxDepth || ++objectCount > kMaxObjects) {
            GiveUp(object, fmt::format("more than {} objects, or more than {} levels of them", kMaxObjects, kMaxDepth));
        }
        if (overgrown) return {};

        const Node* templateName = object.Find("template");
        // The template comes first, so that the object's own entries can change its result.
        ObjectPlan plan = templateName ? Expand(*templateName, ValueOrNull(object, "with")) : ObjectPlan{};
        if (!templateName && object.Find("with")) faults.Add(object, "'with' needs a 'template'");
        plan.source = object;
        Apply(object, plan);
        return plan;
    }

    void GiveUp(const Node& at, std::string_view reason) {
        // The flag is set by the first call, so the calls that follow while the recursion unwinds
        // add no more faults.
        if (!std::exchange(overgrown, true)) faults.Add(at, reason);
    }

    void Apply(const Node& changes, ObjectPlan& plan) {
        if (!changes.IsMap()) faults.Expected(changes, "an object (a map with name, components, children, ...)");
        for (const auto& [key, value] : changes.Entries()) {
            const auto* property = std::ranges::find(kProperties, key.Text(), [](auto& entry) { return entry.first; });
            if (property != kProperties.end()) {
                // Replaces the template's value as a whole.
                plan.*(property->second) = value;
            } else if (std::ranges::find(kStructureKeys, key.Text()) == kStructureKeys.end()) {
                faults.Expected(key, fmt::format("one of name, id, tag, layer, active, position, rotation, scale, {}",
                                                 fmt::join(kStructureKeys, ", ")));
            }
        }
        // The order matters. Removal comes first, so it affects what the template brought and not
        // what this object adds: with Light both under "without" and under "components", the
        // template's is dropped and a new one starts with the fields given here. Overrides come
        // last, so their paths can also reach children added just above.
        Remove(ValueOrNull(changes, "without"), plan);
        ApplyComponents(ValueOrNull(changes, "components"), plan);
        AddObjects(ValueOrNull(changes, "children"), plan.children);
        ApplyOverrides(ValueOrNull(changes, "overrides"), plan);
    }

    void Remove(const Node& names, ObjectPlan& plan) {
        if (!names.IsList() && !names.IsNull()) faults.Expected(names, "a list of component types and child names");
        for (const Node& name : names.Items()) {
            // Both lists are searched, and all matches go, so one name can remove several
            // components and children.
            const std::size_t removed =
                std::erase_if(plan.components, [&](auto& component) { return component.type.Text() == name.Text(); }) +
                std::erase_if(plan.children, [&](auto& child) { return child.name.Text() == name.Text(); });
            if (removed == 0) faults.Expected(name, "a component or a child of the template");
        }
    }

    /// The n-th component of a type changes the template's n-th of that type; any other, and "+Type", is added.
    void ApplyComponents(const Node& list, ObjectPlan& plan) {
        if (!list.IsList() && !list.IsNull()) faults.Expected(list, "a list of components");
        // Sized before the loop, so components appended below are never matched by later items. If
        // the template has two Lights and the list names three, the first two change those in turn
        // and the third is added.
        std::vector<bool> changed(plan.components.size());
        for (const Node& item : list.Items()) {
            std::optional<ComponentPlan> component = ReadComponent(item);
            if (!component) continue;
            const std::string type = component->type.Text();
            std::size_t match = 0;
            while (match < changed.size() && (changed[match] || plan.components[match].type.Text() != type)) ++match;
            // "+Light" finds no match with a stored "Light", so it falls through to being added,
            // and loses its plus there.
            if (match < changed.size()) {
                changed[match] = true;
                plan.components[match].fields = Overlay(plan.components[match].fields, component->fields);
                continue;
            }
            if (type.starts_with('+')) component->type = Node::Scalar(type.substr(1), item.GetPlace());
            plan.components.push_back(std::move(*component));
        }
    }

    std::optional<ComponentPlan> ReadComponent(const Node& item) {
        if (item.IsScalar()) return ComponentPlan{item, Node::Map({}, item.GetPlace())};
        if (item.Entries().size() == 1) {
            const auto& [type, fields] = item.Entries().front();
            if (fields.IsMap()) return ComponentPlan{type, fields};
            // "Light:" with nothing after it reads as a bare "Light", by way of the scalar case
            // above.
            if (fields.IsNull()) return ReadComponent(type);
        }
        faults.Expected(item, "a component, written 'Type' or 'Type: {field: value}'");
        return std::nullopt;
    }

    void ApplyOverrides(const Node& overrides, ObjectPlan& plan) {
        if (!overrides.IsMap() && !overrides.IsNull()) faults.Expected(overrides, "a map from child paths to changes");
        for (const auto& [path, changes] : overrides.Entries()) {
            // Searched anew for each entry, since an earlier override may have added or removed
            // children.
            ObjectPlan* child = FindDescendant(plan, path.Text());
            if (!child) {
                faults.Expected(path, fmt::format("a descendant of '{}'", plan.name.Text()));
            } else if (changes.Find("template") || changes.Find("with")) {
                faults.Add(changes, "an override cannot change a child's template or its parameters");
            } else {
                // The changes have the form of an object, so they may remove, add and override in
                // their turn.
                Apply(changes, *child);
            }
        }
    }

    /// The template's body with each "$parameter" replaced by its argument or default.
    Node FillIn(const Node& definition, const Node& name, const Node& arguments) {
        const Node defaults = ValueOrNull(definition, "parameters");
        if (!arguments.IsMap() && !arguments.IsNull()) faults.Expected(arguments, "a map of parameters");
        for (const Node::Entry& argument : arguments.Entries()) {
            if (!defaults.Find(argument.key.Text())) {
                faults.Expected(argument.key, fmt::format("a parameter of the template '{}'", name.Text()));
            }
        }
        // Without parameters the body is returned as it is, and a text that starts with "$" stays
        // in it unchanged.
        if (!definition.Find("parameters")) return definition;
        if (!defaults.IsMap()) faults.Expected(defaults, "a map of parameters with their defaults");

        std::vector<Node::Entry> body{definition.Entries().begin(), definition.Entries().end()};
        // `Apply` would report the key as unknown.
        std::erase_if(body, [](const Node::Entry& entry) { return entry.key.Text() == "parameters"; });
        return Substitute(Node::Map(std::move(body), definition.GetPlace()), Overlay(defaults, arguments), 0);
    }

    /// Parts without a parameter stay the very same nodes, so that assets written inline are shared.
    Node Substitute(const Node& node, const Node& values, int valueDepth) {
        // The count runs over the whole plan, not over one template, because growth builds up from
        // template to template.
        if (++substitutionSteps > kMaxSubstitutionSteps || valueDepth > kMaxValueDepth) {
            GiveUp(node, "template parameters grow without bounds");
        }
        if (overgrown) return {};
        // Replaces a scalar as a whole, when "$" is its first character; "a$b" is left alone.
        // Lists and maps have an empty text and go on to their parts.
        if (node.Text().starts_with('$')) {
            const Node* value = values.Find(std::string_view{node.Text()}.substr(1));
            if (!value) faults.Expected(node, "one of the template's parameters");
            // The value is walked too, with no parameters to offer. This counts its size towards
            // the limit, and reports a "$name" inside it, such as a default that refers to another
            // parameter, instead of following it.
            return value ? Substitute(*value, {}, valueDepth + 1) : Node{};
        }

        bool changed = false;
        const auto substitute = [&](const Node& part) {
            Node result = Substitute(part, values, valueDepth + 1);
            // A part that comes back as the same node has the same identity, so this notices a
            // replacement at any depth below.
            changed = changed || result.Identity() != part.Identity();
            return result;
        };
        std::vector<Node> items;
        std::vector<Node::Entry> entries;
        for (const Node& item : node.Items()) items.push_back(substitute(item));
        // Keys are kept as written; parameters work in values alone.
        for (const auto& [key, value] : node.Entries()) entries.push_back({key, substitute(value)});
        if (!changed) return node;
        // A scalar has no parts that could change, so what gets here is a list or a map.
        return node.IsList() ? Node::List(std::move(items), node.GetPlace())
                             : Node::Map(std::move(entries), node.GetPlace());
    }

    const Content& content;
    Faults& faults;
    // The templates now being expanded, outermost first.
    std::vector<std::string> expanding;
    int depth = 0;
    int objectCount = 0;
    int substitutionSteps = 0;
    bool overgrown = false;
};

}  // namespace

std::vector<ObjectPlan> PlanObjects(const Content& content, const Node& objects, Faults& faults) {
    std::vector<ObjectPlan> plans;
    // A new planner for each call, so the limits apply to each call separately.
    Planner{content, faults}.AddObjects(objects, plans);
    return plans;
}

ObjectPlan PlanTemplate(const Content& content, const Node& name, Faults& faults) {
    // Without arguments the template's parameters take their defaults.
    return Planner{content, faults}.Expand(name, {});
}

}  // namespace vorn
