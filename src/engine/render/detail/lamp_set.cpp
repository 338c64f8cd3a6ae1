#include "engine/render/detail/lamp_set.h"

#include <bit>
#include <limits>

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/occlusion_buffer.h"
#include "engine/render/light.h"

namespace vorn::detail {
namespace {

constexpr std::size_t kMaxLamps = std::numeric_limits<LampMask>::digits;
/// Makes an intensity of 1 an ordinary room lamp.
constexpr float kLampPower = 5.0f;
/// How far the shader lets light out of its box, in metres: enough for a door in the thickness of a wall.
constexpr float kBoxSpill = 0.175f;
/// A box may be drawn a little generously without showing its light to the next room's view.
constexpr float kBoxSlack = 0.05f;
/// A surface longer than this does without a lamp that would only spill onto its very edge.
constexpr float kLongSurface = 1.5f;
/// Stands for "no box": its sides are too far away to darken anything.
constexpr float kUnconfinedSize = 1e4f;
/// The part of a spot's angle that is at full strength.
constexpr float kSpotCore = 0.45f;
constexpr float kAverageFacing = 0.5f;

/// The shader's falloff.
float Strength(const LampData& lamp, float distance) {
    const float reach = distance * distance * lamp.inverseRangeSquared;
    const float fade = std::max(1 - reach, 0.0f);
    return fade * fade / (1 + 9 * reach);
}

Bounds RoomAt(std::span<const Bounds> rooms, Vec3 point) {
    Bounds smallest = Bounds::Around(Vec3{0}, Vec3{kUnconfinedSize});
    for (const Bounds& room : rooms) {
        if (room.Contains(point) && Volume(room) < Volume(smallest)) smallest = room;
    }
    return smallest;
}

void AimSpot(LampSet::Lamp& lamp, Vec3 forward) {
    const float halfAngle = glm::radians(lamp.light->SpotAngle()) * 0.5f;
    const float rim = std::cos(halfAngle);
    const float steepness = 1 / std::max(std::cos(halfAngle * kSpotCore) - rim, 1e-4f);
    lamp.data.cone = Vec4{-forward * steepness, 0};
    lamp.data.coneOffset = -rim * steepness;

    // The cone lies within the box around its tip and a ball at the end of its axis.
    const float range = lamp.light->Range();
    const float spread = 2 * range * std::sin(halfAngle * 0.5f);
    Bounds cone = Bounds::Around(lamp.data.position + forward * range, Vec3{2 * spread});
    cone.Include(lamp.data.position);
    lamp.reach = Common(lamp.reach, cone);
}

}  // namespace

void LampSet::Gather(std::span<Light* const> lights, std::span<LightBox* const> boxes, const OcclusionBuffer& view,
                     Vec3 eye, double seconds) {
    rooms.clear();
    for (const LightBox* box : boxes) rooms.push_back(box->WorldBounds());

    lamps.clear();
    for (const Light* light : lights) {
        if (light->Intensity() <= 0 || light->Range() <= 0) continue;
        const Vec3 position = light->GetTransform().Position();
        Lamp lamp{.light = light, .reach = Bounds::Around(position, Vec3{2 * light->Range()})};
        if (!view.InView(lamp.reach)) continue;
        lamp.data.position = position;
        if (light->SpotAngle() > 0) AimSpot(lamp, light->GetTransform().Forward());

        const Bounds room = RoomAt(light->IsConfined() ? rooms : std::span<const Bounds>{}, position);
        const Bounds seen = Common(lamp.reach, Grown(room, -kBoxSlack));
        if (!view.InView(seen) || view.Hides(seen)) continue;

        lamp.reach = Common(lamp.reach, Grown(room, kBoxSpill));
        lamp.steadiness = light->Steadiness(seconds);
        lamp.distance = DistanceTo(lamp.reach, eye);
        lamp.data.inverseRangeSquared = 1 / (light->Range() * light->Range());
        lamp.data.color = ToLinear(light->GetColor()) * (light->Intensity() * lamp.steadiness * kLampPower);
        lamp.data.boxCentre = Vec4{room.Center(), 0};
        lamp.data.boxHalfSize = Vec4{room.Size() * 0.5f, 0};
        lamps.push_back(lamp);
    }
    if (lamps.size() > kMaxLamps) {
        std::ranges::sort(lamps, {}, &Lamp::distance);
        lamps.resize(kMaxLamps);
    }
}

LampMask LampSet::Touching(const Bounds& box, const Vec4& front) const {
    const Vec3 edge = glm::step(Vec3{kLongSurface}, box.Size()) * kBoxSpill;
    const Bounds core{box.min + edge, box.max - edge};
    LampMask mask = 0;
    std::array<float, kMaxLamps> strengths;
    for (std::size_t index = 0; index < lamps.size(); ++index) {
        const Lamp& lamp = lamps[index];
        if (!lamp.reach.Overlaps(core) || glm::dot(front, Vec4{lamp.data.position, 1}) < 0) continue;
        // Without the flicker, so that the choice holds from frame to frame.
        strengths[index] = Strength(lamp.data, DistanceTo(box, lamp.data.position)) * lamp.light->Intensity();
        if (strengths[index] > 0) mask |= LampMask{1} << index;
    }
    while (static_cast<std::size_t>(std::popcount(mask)) > kMaxLampsPerDraw) {
        int weakest = std::countr_zero(mask);
        for (LampMask rest = mask; rest != 0; rest &= rest - 1) {
            const int index = std::countr_zero(rest);
            if (strengths[index] < strengths[weakest]) weakest = index;
        }
        mask &= ~(LampMask{1} << weakest);
    }
    return mask;
}

std::span<const LampData> LampSet::Select(LampMask mask) {
    std::size_t count = 0;
    for (; mask != 0; mask &= mask - 1) selection.at(count++) = lamps[std::countr_zero(mask)].data;
    return {selection.data(), count};
}

Vec3 LampSet::LightAt(Vec3 point) const {
    Vec3 light{0};
    for (const Lamp& lamp : lamps) {
        if (!lamp.reach.Contains(point)) continue;
        const Vec3 toLamp = lamp.data.position - point;
        const float inCone = Clamp01(glm::dot(Normalized(toLamp), Vec3{lamp.data.cone}) + lamp.data.coneOffset);
        light += lamp.data.color * (Strength(lamp.data, Length(toLamp)) * inCone * inCone * kAverageFacing);
    }
    return light;
}

}  // namespace vorn::detail
