#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh_geometry.h"

namespace vorn::detail {

/// A connected piece of a shape's skin: one flat face, or one curved surface.
struct Patch {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Whether it is a flat face with four corners in order.
    bool isConvexQuad = false;
};

/// Makes the skin of primitive shapes, centred on the origin unless they are given points of their own.
class ShapeBuilder {
public:
    /// `textureOrigin` is where the shape will stand, so that the textures of neighbouring shapes line up.
    explicit ShapeBuilder(Vec3 textureOrigin) : textureOrigin(textureOrigin) {}

    void AddBox(Vec3 min, Vec3 max);
    void AddBevelledBox(Vec3 size, float bevel);
    /// Faces -Z.
    void AddQuad(Vec2 size);
    /// Rises towards +Z.
    void AddWedge(Vec3 size);
    /// `outline` holds (x, y) points in order, either way round; it may be concave.
    void AddExtrusion(std::span<const Vec2> outline, float depth);

    /// How a profile is spun about the Y axis.
    struct Spin {
        int segments = 12;
        float degrees = 360;
        /// Squeezes the circle into an ellipse.
        Vec3 scale{1};
        /// Bends sharper than this, in degrees, stay creases.
        float creaseAngle = 40;
    };
    /// `profile` holds (radius, y) points; going up the outside, the skin faces outwards.
    void AddLathe(std::span<const Vec2> profile, const Spin& spin);

    const std::vector<Patch>& Patches() const { return patches; }

private:
    /// A convex polygon that faces roughly along `outward`.
    void AddFace(std::vector<Vec3> corners, Vec3 outward);
    /// A rectangle, in tiles small enough to be lit and culled separately.
    void AddTiledFace(Vec3 corner, Vec3 across, Vec3 along, Vec3 normal);
    void AddFlatPatch(std::span<const Vec3> corners, std::vector<std::uint32_t> indices, Vec3 normal,
                      std::span<const Vec3> wholeFace);

    Vec3 textureOrigin;
    std::vector<Patch> patches;
};

/// The right and up of someone who looks straight at a face. A floor is seen with +Z up.
std::pair<Vec3, Vec3> FaceAxes(Vec3 normal);

/// The longest side of a piece of mesh that is lit and culled as one, in metres.
inline constexpr float kTileSize = 6.0f;

}  // namespace vorn::detail
