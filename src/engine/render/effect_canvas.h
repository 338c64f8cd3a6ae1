#pragma once

#include <span>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/detail/gl_device.h"
#include "engine/render/quad_list.h"

namespace vorn {

/// Collects the unlit, see-through shapes of one camera's view: particles, lines, halos and panels.
class EffectCanvas {
public:
    /// Shapes that are sorted and drawn as one.
    struct Group {
        detail::DrawState state;
        Vec3 center;
        /// Whether the shapes are as dark as the place at `center`.
        bool lit = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Reset(Vec3 eye, const Quat& facing);

    /// The shapes added from now on belong to a new group.
    void BeginGroup(const Texture* texture, Blend blend, Vec3 center, bool lit);
    /// A square that faces the camera, turned by `degrees`.
    void AddBillboard(Vec3 center, float size, float degrees, const Color& color);
    /// A band through the points that turns its flat side to the camera. The texture's u counts widths along it.
    void AddRibbon(std::span<const Vec3> points, float width, const Color& color);
    /// Adds the list as groups of its own.
    void AddQuads(const QuadList& quads, const Mat4& toWorld, bool lit);

    Vec3 Eye() const { return eye; }
    /// A white spot that fades to nothing at its rim.
    const Texture& SoftSpot() const { return softSpot; }

    std::span<const Group> Groups() const { return groups; }
    std::span<detail::FlatVertex> VerticesOf(const Group& group);

private:
    static Texture MakeSoftSpot();
    void AddQuad(const std::array<detail::FlatVertex, 4>& corners);

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Texture softSpot = MakeSoftSpot();
    std::vector<Group> groups;
    std::vector<detail::FlatVertex> vertices;
};

}  // namespace vorn
