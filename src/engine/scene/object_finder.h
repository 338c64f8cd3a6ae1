#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace vorn {

/// Resolves the object references of content. "." is the object itself and ".." its parent. A name means the nearest
/// object so called: below the origin if there is one, else below its parent, and so on up to the whole scene. In
/// "A/B", B is the nearest such object below A. Two equally near objects are an error.
class ObjectFinder {
public:
    struct Result {
        SceneObject* object = nullptr;
        std::string problem;
    };

    /// Sees these objects and their descendants as they are at its first search.
    explicit ObjectFinder(const std::vector<SceneObject*>& roots) : roots(roots) {}

    Result Find(SceneObject& origin, std::string_view path);

private:
    void Index(SceneObject& object);
    /// The shallowest object of that name below `scope`, or in the whole scene for null; no problem if there is none.
    Result FindBelow(const SceneObject* scope, std::string_view name);
    Result FindAround(SceneObject& origin, std::string_view name);

    const std::vector<SceneObject*>& roots;
    std::unordered_map<std::string_view, std::vector<SceneObject*>> byName;
};

}  // namespace vorn
