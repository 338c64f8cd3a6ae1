#pragma once

#include "engine/render/material.h"

namespace vorn {

class Mesh;

/// One entry of a mesh: a primitive shape, a group of parts or another mesh, with its place and its copies.
struct MeshPart {
    enum class Shape { Box, Quad, Wedge, Stairs, Cylinder, Cone, Sphere, Capsule, Torus, Lathe, Extrusion };
    enum class Mirror { None, X, Y, Z, XZ };

    /// A box that is taken out of a box part, written as two opposite corners.
    struct Cut {
        static void Read(Reader& reader, const Node& node, Cut& cut);

        Bounds box;
    };

    /// Each copy is `step` further on and turned by `turn` more about the origin of the part's group.
    struct Repeat {
        static void Describe(Schema<Repeat>& schema);

        int count = 1;
        Vec3 step;
        Vec3 turn;
    };

    static void Describe(Schema<MeshPart>& schema);
    static void Read(Reader& reader, const Node& node, MeshPart& part);

    /// None for a group.
    std::optional<Shape> shape;
    Vec3 size{1};
    /// The profile of a lathe or the outline of an extrusion.
    std::vector<Vec2> points;
    std::vector<MeshPart> parts;
    AssetRef<Mesh> mesh;

    /// Of the shape's centre, however that was written.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<Repeat> repeats;
    Mirror mirror = Mirror::None;

    AssetRef<Material> material;
    Color tint;
    bool twoSided = false;
    /// Whether a `MeshCollision` makes it an obstacle.
    bool solid = true;

    std::vector<Cut> cuts;
    float bevel = 0;
    float taper = 1;
    float arc = 360;
    float depth = 0.1f;
    int steps = 8;
    /// 0 chooses by size.
    int segments = 0;
};

}  // namespace vorn
