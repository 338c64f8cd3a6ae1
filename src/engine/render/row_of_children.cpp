/*
 * Lays the active children out along `step` when the component starts, and again late in a frame
 * whose count of them differs from the last layout.
 */
#include "engine/render/row_of_children.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

namespace vorn {

namespace {

std::size_t ActiveChildren(const SceneObject& object) {
    return static_cast<std::size_t>(std::ranges::count_if(object.Children(), &SceneObject::IsSelfActive));
}

}  // namespace

void RowOfChildren::Describe(Schema<RowOfChildren>& schema) { schema.Field("step", &RowOfChildren::step); }

void RowOfChildren::Arrange() {
    arranged = ActiveChildren(GetObject());
    // Normalizing a zero step would divide by zero.
    const Vec3 along = glm::length(step) > 0 ? glm::normalize(step) : Vec3{0};
    // Three children stand at -1, 0 and 1 steps, two at -0.5 and 0.5. The `min` keeps the unsigned
    // count from wrapping round when there are none.
    float place = -0.5f * static_cast<float>(arranged - std::min<std::size_t>(arranged, 1));
    for (SceneObject* child : GetObject().Children()) {
        if (!child->IsSelfActive()) continue;
        Transform& transform = child->GetTransform();
        const Vec3 position = transform.LocalPosition();
        // Only the part along the row moves.
        transform.SetLocalPosition(position - along * glm::dot(position, along) + step * place);
        place += 1;
    }
}

void RowOfChildren::OnLateFrame() {
    if (ActiveChildren(GetObject()) != arranged) Arrange();
}

}  // namespace vorn
