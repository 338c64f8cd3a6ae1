#pragma once

#include "engine/scene/asset.h"

namespace vorn {

/// What a clip can change of a bone. All but `Active` are relative to the pose in which the figure was built.
enum class BoneChannel { Rotation, Position, Scale, Active };

/// The value that leaves a bone as it was built.
Vec3 NeutralValue(BoneChannel channel);

/// Values for some channels of some bones.
struct BonePose {
    using Slot = std::pair<std::string, BoneChannel>;

    struct Value {
        Vec3 numbers;
        /// Where the bone was named.
        Node source;
    };

    /// Lays a pose's name, a map of bones or a list of these over the values so far.
    static void Read(Reader& reader, const Node& node, BonePose& pose);

    /// Sets what a key such as "Head", "Hips.y" or "Arm*.roll" names.
    void ReadBone(Reader& reader, const Node& key, const Node& value);
    void Overlay(const BonePose& other);
    /// With left and right exchanged.
    BonePose Mirrored() const;

    std::map<Slot, Value> values;
    /// The bones that have no value here are at rest, rather than on their way between other keys.
    bool othersRest = false;
};

/// A named pose, for clips and other poses to use.
class AnimationPose final : public Asset {
public:
    static void Read(Reader& reader, const Node& node, AnimationPose& asset);

    /// Empty while the definition is being read.
    const std::optional<BonePose>& Bones() const { return bones; }

private:
    std::optional<BonePose> bones;
};

}  // namespace vorn
