#pragma once

#include "engine/render/effect.h"

namespace vorn {

/// Throws particles along its object's forward direction, into the world: they do not follow it. While it has none and
/// emits none it costs nothing. Being disabled stops it and removes them.
class ParticleEmitter final : public Effect {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    /// Begins a run, with its burst, unless one is under way. An emitter that is not live ignores it.
    void Play();
    /// Ends the run; the particles live out their time.
    void Stop() { running = false; }
    /// From `Play` until `Stop`, or until the last particle of a run that ended by itself is gone.
    bool IsPlaying() const { return running; }

    /// While this is off, a run goes on without making particles.
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }
    std::size_t ParticleCount() const { return particles.size(); }

    std::optional<Bounds> WorldBounds() const override;
    void Draw(EffectCanvas& canvas) const override;

    /// A particle has flown into a collider of that object, on one of the layers of `collidesWith`, and is gone. Raised
    /// once a frame for each such object.
    Event<SceneObject&> OnParticleHit;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance();
    void Fly(Particle& particle, float seconds);
    void Emit(int count);
    float Within(Vec2 range) { return Lerp(range.x, range.y, random.Value()); }
    bool IsRunOver() const { return !loop && runTime >= duration; }

    bool playOnEnable = false;
    bool emitting = true;
    bool loop = false;
    float duration = 1;
    float rate = 0;
    int burst = 0;
    int maxParticles = 300;
    /// Least and most.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.1f};
    float growth = 1;
    float spread = 15;
    Vec3 area;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    std::optional<Color> endColor;
    LayerMask collidesWith;
    TimeBase clock = TimeBase::Scaled;

    /// Its own, so that adding an effect to a level changes nothing else that is drawn by chance.
    Random random{0};
    std::vector<Particle> particles;
    std::vector<Ref<SceneObject>> struck;
    Connection advancing;
    bool running = false;
    float runTime = 0;
    /// The fraction of a particle that the rate has not yet paid out.
    float owed = 0;
};

}  // namespace vorn
