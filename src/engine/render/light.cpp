/*
 * Puts enabled lamps and room boxes on the world's Stage and works out how far a lamp flickers at
 * a given time. The Stage holds bare pointers, so each OnEnabled that adds one is matched by an
 * OnDisabled that erases it.
 */
#include "engine/render/light.h"

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/stage.h"

namespace vorn {
namespace {

constexpr double kTremblesPerSecond = 11;
constexpr double kDipsPerSecond = 1.7;
constexpr float kTrembleShare = 0.35f;
/// The slow noise dims the lamp only while it is above this.
constexpr float kDipThreshold = 0.7f;

/// Wanders between 0 and 1, with a new random value at each whole number.
float Noise(double place) {
    // The whole number is the seed, so a place gives the same value at each call with nothing
    // stored. The sign is dropped since a negative value does not convert to an unsigned one.
    const auto at = [](double whole) { return Random{static_cast<std::uint64_t>(std::abs(whole))}.Value(); };
    const double whole = std::floor(place);
    return Lerp(at(whole), at(whole + 1), static_cast<float>(place - whole));
}

}  // namespace

void Light::Describe(Schema<Light>& schema) {
    schema.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("halo", &Light::halo)
        .Field("flicker", &Light::flicker)
        .Field("confined", &Light::confined)
        .Method("SetColor", &Light::SetColor)
        .Method("SetIntensity", &Light::SetIntensity);
}

float Light::Steadiness(double seconds) const {
    if (flicker <= 0) return 1;
    const double time = seconds + flickerOffset;
    const float tremble = Noise(time * kTremblesPerSecond);
    const float dip = InverseLerp(kDipThreshold, 1, Noise(time * kDipsPerSecond));
    // With a flicker of 1, a tremble of 0.5 and slow noise of 0.85, dip is 0.5 and 1 - (0.5 * 0.85
    // + 0.5 * 0.35) leaves 0.4.
    return Clamp01(1 - flicker * (tremble * (kTrembleShare + dip) + dip * kTrembleShare));
}

void Light::OnEnabled() {
    constexpr Vec3 kSecondsPerMetre{37.1f, 53.7f, 71.3f};
    // A lamp at (1, 0, 2) runs 179.7 seconds ahead. Moving it later changes nothing until it is
    // enabled again.
    flickerOffset = std::abs(glm::dot(GetTransform().Position(), kSecondsPerMetre));
    GetWorld().Get<detail::Stage>().lights.push_back(this);
}

void Light::OnDisabled() { std::erase(GetWorld().Get<detail::Stage>().lights, this); }

void LightBox::Describe(Schema<LightBox>& schema) {
    schema.Required("from", &LightBox::from).Required("to", &LightBox::to);
}

Bounds LightBox::WorldBounds() const {
    // The corners are sorted first, so `from` and `to` may be any two opposite ones.
    return detail::Transformed({glm::min(from, to), glm::max(from, to)}, GetTransform().LocalToWorld());
}

void LightBox::OnEnabled() { GetWorld().Get<detail::Stage>().lightBoxes.push_back(this); }

void LightBox::OnDisabled() { std::erase(GetWorld().Get<detail::Stage>().lightBoxes, this); }

}  // namespace vorn
