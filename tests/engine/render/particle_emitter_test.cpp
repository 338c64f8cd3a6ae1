/*
 * Runs particle emitters for simulated seconds and checks how many particles live, when a run ends
 * and what the particles strike. Each test makes its emitter from a text of fields, then lets time
 * pass with world.Run(), so the counts follow from rate, duration and lifetime.
 */
#include "engine/render/particle_emitter.h"

#include "engine/engine_types.h"
#include "support/test_world.h"

namespace vorn {
namespace {

class Particles : public testing::Test {
protected:
    Particles() { RegisterEngineTypes(world.Types()); }

    ParticleEmitter& Make(std::string_view fields) {
        return world.Spawn(fmt::format("[{{components: [ParticleEmitter: {}]}}]", fields)).Require<ParticleEmitter>();
    }

    TestWorld world;
};

TEST_F(Particles, ARunEndsByItselfAndCanBeRestarted) {
    ParticleEmitter& emitter = Make("{burst: 5, rate: 10, duration: 1, lifetime: 2}");
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    // A second Play() during a run must not add another burst.
    emitter.Play();
    EXPECT_EQ(emitter.ParticleCount(), 5);
    world.Run(1.5);
    // The burst of 5 and 10 more within the duration of 1 second are all younger than their
    // lifetime of 2.
    EXPECT_NEAR(emitter.ParticleCount(), 15, 1);
    EXPECT_TRUE(emitter.IsPlaying());
    // The last particles are born at 1 second and gone at 3, so the run is over at 3.5.
    world.Run(2);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Play();
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    // Stop() left the 5 particles of the first burst alive, and the new run adds 5.
    EXPECT_EQ(emitter.ParticleCount(), 10);
    emitter.GetObject().SetActive(false);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(Particles, ALoopKeepsToItsLimitItsSwitchAndThePause) {
    ParticleEmitter& emitter = Make("{playOnEnable: true, loop: true, rate: 100, maxParticles: 20}");
    world.Run(3);
    EXPECT_EQ(emitter.ParticleCount(), 20);
    // Measured after 3 seconds, when the emitter is already full.
    EXPECT_EQ(CountAllocations([&] { world.Run(1); }), 0);

    emitter.SetEmitting(false);
    world.GetClock().SetTimeScale(0);
    world.Run(2);
    EXPECT_GT(emitter.ParticleCount(), 0);
    world.GetClock().SetTimeScale(1);
    world.Run(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.IsPlaying());
}

TEST_F(Particles, TheyReportWhatTheyStrikeOnTheirLayers) {
    world.Spawn(R"(
- {name: Curtain, position: [0, 0, 1], components: [BoxCollider]}
- {name: Target, position: [0, 0, 3], layer: Enemies, components: [BoxCollider]}
)");
    ParticleEmitter& emitter = Make("{playOnEnable: true, burst: 4, speed: 10, spread: 0, collidesWith: Enemies}");
    std::vector<std::string> struck;
    emitter.OnParticleHit.Connect(nullptr, [&](SceneObject& object) { struck.push_back(object.Name()); }).Keep();
    world.Run(0.5);
    // The Curtain is nearer but not on the layer Enemies, so it is passed through. Four particles
    // fly the same path, yet the Target is reported once.
    EXPECT_THAT(struck, testing::ElementsAre("Target"));
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace vorn
