/*
 * Emits particles, moves them in world space and draws them as billboards. Play starts a run and
 * connects Advance to the animation phase; each Advance moves the particles, removes the dead,
 * emits new ones and last reports what was hit. The connection outlives the run until no particle
 * is left, so a stopped effect dies away, while disabling the emitter clears it at once. Fly
 * collects the struck objects and Advance raises the event for them.
 */
#include "engine/render/particle_emitter.h"

#include "engine/physics/physics.h"
#include "engine/render/detail/boxes.h"
#include "engine/render/effect_canvas.h"

namespace vorn {
namespace {

/// The shares of its life in which a particle appears and vanishes.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.4f;

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Base<Effect>()
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("loop", &ParticleEmitter::loop)
        .Field("duration", &ParticleEmitter::duration)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("growth", &ParticleEmitter::growth)
        .Field("spread", &ParticleEmitter::spread)
        .Field("area", &ParticleEmitter::area)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("spin", &ParticleEmitter::spin)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("collidesWith", &ParticleEmitter::collidesWith)
        .Field("clock", &ParticleEmitter::clock)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop)
        .Method("SetEmitting", &ParticleEmitter::SetEmitting);
}

void ParticleEmitter::Play() {
    // A call in the middle of a run changes nothing. Once the run is over it starts afresh, even
    // while old particles are still in the air.
    if (!IsLive() || (running && !IsRunOver())) return;
    running = true;
    runTime = 0;
    owed = 0;
    Emit(burst);
    // Still connected when particles of the last run are left; a second connection would advance
    // them twice in a step.
    if (!advancing.IsConnected()) advancing = GetWorld().At(Phase::Animation).Connect(this, &ParticleEmitter::Advance);
}

std::optional<Bounds> ParticleEmitter::WorldBounds() const {
    if (particles.empty()) return std::nullopt;
    Bounds bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) bounds.Include(particle.position);
    // Grows by the largest size a particle can have: at its end if growth is above 1, otherwise at
    // its birth.
    return detail::Grown(bounds, std::max(size.x, size.y) * std::max(growth, 1.0f));
}

void ParticleEmitter::Draw(EffectCanvas& canvas) const {
    canvas.BeginGroup(texture ? texture.Get() : &canvas.SoftSpot(), blend, GetTransform().Position(), lit);
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifetime;
        Color shown = Lerp(color, endColor.value_or(color), progress);
        // Alpha rises over the first 0.08 of a life and falls over the last 0.4. It is half at a
        // progress of 0.04 and again at 0.8, and full from 0.08 to 0.6.
        shown.a *= std::min({1.0f, progress / kFadeIn, (1 - progress) / kFadeOut});
        canvas.AddBillboard(particle.position, particle.size * Lerp(1.0f, growth, progress), particle.angle, shown);
    }
}

// Seeded by the object's path, so that emitters on different objects do not throw the same
// pattern.
void ParticleEmitter::OnCreated() { random = Random{std::hash<std::string>{}(GetObject().Path())}; }

void ParticleEmitter::OnEnabled() {
    Effect::OnEnabled();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
    Effect::OnDisabled();
    running = false;
    particles.clear();
    advancing.Disconnect();
}

void ParticleEmitter::Advance() {
    const float seconds = GetClock().Step(clock);
    // While its clock stands still nothing moves, ages or is emitted.
    if (seconds <= 0) return;
    for (Particle& particle : particles) Fly(particle, seconds);
    // Comes after the flight, since Fly marks a particle that hit something by setting its age to
    // its lifetime.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (running && !IsRunOver()) {
        runTime += seconds;
        owed += rate * seconds;
        // At a rate of 20 and steps of 0.016 seconds, 0.32 is owed each time, so the fourth step
        // reaches 1.28, emits one and keeps 0.28. The clamp keeps the conversion to int within
        // range.
        Emit(static_cast<int>(std::clamp(owed, 0.0f, static_cast<float>(std::max(maxParticles, 0)))));
        // Drops all whole particles, including those that Emit refused because it was full or
        // switched off, so they do not burst out later.
        owed -= std::floor(owed);
    } else if (particles.empty()) {
        running = false;
        advancing.Disconnect();
    }

    // Raised after the loops over the particles, because a handler may disable this emitter, which
    // clears them.
    for (const Ref<SceneObject>& object : struck) {
        GetWorld().Guard([&] { OnParticleHit.Raise(*object); }, this);
    }
    struck.clear();
}

void ParticleEmitter::Fly(Particle& particle, float seconds) {
    // Dividing keeps drag from ever reversing the motion, however long the step: a drag of 2 over
    // 0.5 seconds halves the speed.
    particle.velocity = (particle.velocity - kUp * (gravity * seconds)) / (1 + std::max(drag, 0.0f) * seconds);
    const Vec3 from = particle.position;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
    if (collidesWith == LayerMask{}) return;

    // Tests the whole way flown in this step, so a fast particle does not skip a thin wall.
    const auto hit = GetWorld().Get<Physics>().CastLine(from, particle.position, collidesWith, Triggers::Ignore);
    if (!hit) return;
    particle.age = particle.lifetime;
    SceneObject& object = hit->collider->BodyObject();
    // An object is listed once a step, however many particles hit it.
    if (std::ranges::count(struck, Ref<SceneObject>{object}) == 0) struck.emplace_back(object);
}

void ParticleEmitter::Emit(int count) {
    if (!emitting) return;
    const Transform& transform = GetTransform();
    const Vec2 eitherWay{-1, 1};
    const Vec2 anyAngle{0, 360};
    // Stops at `maxParticles`; the rest of the count is lost.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        // Even in the cosine, which is even over the cap of the sphere.
        const float offAxis = glm::degrees(std::acos(Within({std::cos(glm::radians(spread)), 1})));
        // The tilt away from forward comes first and the roll then carries it round the axis.
        // `spread` is thus half the cone's width: 90 fills a hemisphere and 180 the whole sphere.
        const Quat roll = AroundAxis(kForward, Within(anyAngle));
        const Vec3 direction = transform.DirectionToWorld(roll * AroundAxis(kUp, offAxis) * kForward);
        const Vec3 offset{Within(eitherWay), Within(eitherWay), Within(eitherWay)};
        // `area` is the full extent in the object's own space, so 2 scatters from -1 to 1. The
        // result is a world position, and the particle does not follow the object afterwards. The
        // smallest lifetime keeps the division by it in Draw finite.
        particles.push_back({.position = transform.PointToWorld(offset * area * 0.5f),
                             .velocity = direction * Within(speed),
                             .lifetime = std::max(Within(lifetime), 1e-3f),
                             .size = Within(size),
                             .angle = spin == 0 ? 0 : Within(anyAngle),
                             .spin = spin * Within(eitherWay)});
    }
}

}  // namespace vorn
