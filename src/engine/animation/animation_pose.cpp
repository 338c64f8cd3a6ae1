/*
 * Reads poses from names, maps and lists into numbers per bone and channel, and mirrors or
 * combines them. `BonePose::Read` takes the parts in turn and lays each over what came before, so
 * later parts win. Names lead to other pose assets, whose finished values are copied in.
 */
#include "engine/animation/animation_pose.h"

#include <cctype>

#include "engine/animation/keyed_content.h"

namespace vorn {
namespace {

constexpr int kAllAxes = -1;

/// What may follow a bone's name after a dot.
struct Suffix {
    std::string_view name;
    BoneChannel channel;
    int axis = kAllAxes;
};

constexpr std::array<Suffix, 10> kSuffixes{{
    {"", BoneChannel::Rotation},
    {"pitch", BoneChannel::Rotation, 0},
    {"yaw", BoneChannel::Rotation, 1},
    {"roll", BoneChannel::Rotation, 2},
    {"position", BoneChannel::Position},
    {"x", BoneChannel::Position, 0},
    {"y", BoneChannel::Position, 1},
    {"z", BoneChannel::Position, 2},
    {"scale", BoneChannel::Scale},
    {"active", BoneChannel::Active},
}};

// "ArmL" becomes "ArmR", while "Head" stays. The last letter counts as a side only after something
// other than a capital, so "BALL" stays as well.
std::string OtherSide(std::string bone) {
    const bool endsAWord = bone.size() > 1 && !std::isupper(static_cast<unsigned char>(bone[bone.size() - 2]));
    if (endsAWord && (bone.back() == 'L' || bone.back() == 'R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

// Reflects in the plane where x is 0: a rotation of 10, 20, 30 becomes 10, -20, -30.
Vec3 Reflected(Vec3 value, BoneChannel channel) {
    if (channel == BoneChannel::Rotation) return {value.x, -value.y, -value.z};
    if (channel == BoneChannel::Position) return {-value.x, value.y, value.z};
    return value;
}

Vec3 ReadNumbers(Reader& reader, const Node& node, const Suffix& suffix) {
    if (suffix.channel == BoneChannel::Active) return Vec3{reader.Read<bool>(node) ? 1.0f : 0.0f};
    // All three numbers are filled, and the caller takes the one of its axis.
    if (suffix.axis != kAllAxes) return Vec3{reader.Read<float>(node)};
    if (suffix.channel == BoneChannel::Rotation && node.IsScalar()) return {reader.Read<float>(node), 0, 0};
    return reader.Read<Vec3>(node);
}

void ReadNamed(Reader& reader, const Node& name, BonePose& pose) {
    if (name.Text() == "rest") {
        pose.othersRest = true;
    } else if (const auto named = reader.Read<AssetRef<AnimationPose>>(name); named && named->Bones()) {
        pose.Overlay(*named->Bones());
    } else if (named) {
        reader.Fault(name, fmt::format("the pose '{}' is made from itself", name.Text()));
    }
}

}  // namespace

Vec3 NeutralValue(BoneChannel channel) {
    return Vec3{channel == BoneChannel::Scale || channel == BoneChannel::Active ? 1.0f : 0.0f};
}

void BonePose::Read(Reader& reader, const Node& node, BonePose& pose) {
    for (const Node& part : OneOrMany(node)) {
        if (part.IsScalar()) {
            ReadNamed(reader, part, pose);
            continue;
        }
        for (const auto& [key, value] : EntriesOf(reader, part)) {
            if (key.Text() == "mirror") {
                pose.Overlay(reader.Read<BonePose>(value).Mirrored());
            } else {
                pose.ReadBone(reader, key, value);
            }
        }
    }
}

void BonePose::ReadBone(Reader& reader, const Node& key, const Node& value) {
    const std::string_view text = key.Text();
    const std::size_t dot = text.find('.');
    const auto suffix = std::ranges::find(kSuffixes, dot == text.npos ? "" : text.substr(dot + 1), &Suffix::name);
    if (suffix == kSuffixes.end()) {
        reader.Expected(key, "a bone, alone or with .pitch, .yaw, .roll, .position, .x, .y, .z, .scale or .active");
        return;
    }

    const auto set = [&](const std::string& bone, Vec3 numbers) {
        const Value neutral{NeutralValue(suffix->channel), key};
        // A new slot starts neutral, so "Hips.y" alone at 0.1 gives 0, 0.1, 0, and a later
        // "Hips.x" keeps the 0.1.
        Vec3& stored = values.try_emplace({bone, suffix->channel}, neutral).first->second.numbers;
        if (suffix->axis == kAllAxes) {
            stored = numbers;
        } else {
            stored[suffix->axis] = numbers[suffix->axis];
        }
    };
    std::string bone{text.substr(0, dot)};
    const Vec3 numbers = ReadNumbers(reader, value, *suffix);
    // "Arm*.roll" at 10 sets ArmR to -10 and ArmL to 10; the value is written for the left side.
    if (bone.ends_with('*')) {
        bone.back() = 'R';
        set(bone, Reflected(numbers, suffix->channel));
        bone.back() = 'L';
    }
    set(bone, numbers);
}

// Replaces whole slots: a pose with only "Hips.x" also resets the y and z set before, unlike
// `ReadBone`. The rest flag, once set, stays.
void BonePose::Overlay(const BonePose& other) {
    for (const auto& [slot, value] : other.values) values[slot] = value;
    othersRest = othersRest || other.othersRest;
}

BonePose BonePose::Mirrored() const {
    BonePose mirrored{.othersRest = othersRest};
    for (const auto& [slot, value] : values) {
        const auto& [bone, channel] = slot;
        // Writing to a new pose lets both sides trade places without one overwriting the other.
        mirrored.values[{OtherSide(bone), channel}] = {Reflected(value.numbers, channel), value.source};
    }
    return mirrored;
}

// The pose is assigned only once it has been read whole. Until then `Bones()` is empty, by which
// `ReadNamed` notices a pose that leads back to itself.
void AnimationPose::Read(Reader& reader, const Node& node, AnimationPose& asset) {
    asset.bones = reader.Read<BonePose>(node);
}

}  // namespace vorn
