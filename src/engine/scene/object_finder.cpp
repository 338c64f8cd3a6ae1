/*
 * Resolves a path step by step: the first name is searched from the origin outwards, a later one
 * only below the object found before it. The searches share an index from names to objects, filled
 * from the roots when first needed, and the depth below a scope decides which candidate is
 * nearest. The index is not refreshed, so a finder must not be used across changes to the tree or
 * to names.
 */
#include "engine/scene/object_finder.h"

#include <fmt/format.h>

#include <limits>

namespace vorn {
namespace {

/// How many levels `object` lies below `scope`; 0 when it does not.
int DepthBelow(const SceneObject* object, const SceneObject* scope) {
    // For a null scope the walk runs off the top, so a root has depth 1 and its child 2. The scope
    // itself gives 0 and thus is not below itself.
    int depth = 0;
    for (; object && object != scope; object = object->Parent()) ++depth;
    return object == scope ? depth : 0;
}

}  // namespace

void ObjectFinder::Index(SceneObject& object) {
    byName[object.Name()].push_back(&object);
    for (SceneObject* child : object.Children()) Index(*child);
}

ObjectFinder::Result ObjectFinder::FindBelow(const SceneObject* scope, std::string_view name) {
    if (byName.empty()) {
        for (SceneObject* root : roots) Index(*root);
    }
    const auto candidates = byName.find(name);
    if (candidates == byName.end()) return {};

    SceneObject* nearest = nullptr;
    const SceneObject* rival = nullptr;
    int nearestDepth = std::numeric_limits<int>::max();
    for (SceneObject* candidate : candidates->second) {
        const int depth = DepthBelow(candidate, scope);
        if (depth == 0 || depth > nearestDepth) continue;
        // A shallower candidate clears the rival: depths 3, 3, 2 end with a clear winner, while 3,
        // 2, 2 end with a rival and so a problem.
        rival = depth == nearestDepth ? nearest : nullptr;
        nearest = candidate;
        nearestDepth = depth;
    }
    if (rival) return {.problem = fmt::format("'{}' could be {} or {}", name, rival->Path(), nearest->Path())};
    return {.object = nearest};
}

ObjectFinder::Result ObjectFinder::FindAround(SceneObject& origin, std::string_view name) {
    for (SceneObject* scope = &origin; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return {.object = scope};
        // An ambiguous name also ends the climb, rather than falling back to a match farther out.
        if (Result result = FindBelow(scope, name); result.object || !result.problem.empty()) return result;
    }
    return FindBelow(nullptr, name);
}

ObjectFinder::Result ObjectFinder::Find(SceneObject& origin, std::string_view path) {
    Result result{.object = &origin};
    // For "A/B" begin goes 0, 2, 4 and stops beyond the size of 3. A null object, as after ".."
    // from a root, ends the loop early and gets the general message below.
    for (std::size_t begin = 0; begin <= path.size() && result.object;) {
        const std::string_view step = path.substr(begin, path.find('/', begin) - begin);
        if (step == "..") {
            result.object = result.object->Parent();
        } else if (step != ".") {
            result = begin == 0 ? FindAround(origin, step) : FindBelow(result.object, step);
        }
        begin += step.size() + 1;
    }
    if (!result.object && result.problem.empty()) result.problem = fmt::format("there is no object '{}'", path);
    return result;
}

}  // namespace vorn
