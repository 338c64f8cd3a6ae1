#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// A lamp that shines all round, or with a `spotAngle` along its object's forward direction. It casts no shadows: a
/// `LightBox` keeps it in its room.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// 1 is an ordinary room lamp.
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    /// The distance at which nothing of it is left.
    float Range() const { return range; }
    /// The full width of its cone in degrees; 0 for a lamp that shines all round.
    float SpotAngle() const { return spotAngle; }
    /// The width in metres of the glow that is seen around it.
    float Halo() const { return halo; }
    bool IsConfined() const { return confined; }
    /// The share of its intensity that its flicker leaves at that time.
    float Steadiness(double seconds) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Color color;
    float intensity = 1;
    float range = 6;
    float spotAngle = 0;
    float halo = 0;
    float flicker = 0;
    bool confined = true;
    /// Keeps lamps from flickering in step.
    double flickerOffset = 0;
};

/// The inside of a room. A light that stands in it lights nothing outside it, and leaves its corners dim.
class LightBox final : public Component {
public:
    static void Describe(Schema<LightBox>& schema);

    /// Along the world's axes, however the object is turned.
    Bounds WorldBounds() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 from;
    Vec3 to;
};

}  // namespace vorn
