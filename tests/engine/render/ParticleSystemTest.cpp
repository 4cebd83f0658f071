/*
 * Runs a particle system inside a Runtime and reads its particles or its draw list directly, with
 * no camera or target. AddSparks gives the tests one common emitter, and two of them then override
 * its settings through the reference before they play or emit. Covered are repeatability by seed,
 * the life of a one-shot burst, and the space particles live in.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace ParticleSystemTests {

constexpr float FRAME = 1.0f / 60;

ParticleSystem& AddSparks(Runtime& runtime) {
    Object& object = runtime.CreateObject("Sparks");
    auto& system = object.AddComponent<ParticleSystem>();
    ParticleSettings& s = system.Settings();
    s.rate = 30;
    s.startLifetime = {0.5f, 1.5f};
    s.startSpeed = {50, 150};
    s.startSize = {8, 24};
    s.spread = 360;
    s.shape = EmissionShape::Circle;
    s.shapeRadius = 40;
    s.gravity = {0, -200};
    return system;
}

// Returns a copy, since the runtime that holds the system is destroyed on return.
std::vector<Particle> RunSparks(std::uint64_t seed, int frames) {
    Runtime runtime(seed);
    ParticleSystem& system = AddSparks(runtime);
    for (int i = 0; i < frames; ++i) {
        runtime.Step(FRAME);
    }
    return {system.Particles().begin(), system.Particles().end()};
}

// Floats are compared exactly, as a repeated run must match and not merely come close. The size
// check goes first because std::equal with three iterators would read past a shorter second list.
bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Particle& p, const Particle& q) {
               return p.position == q.position && p.velocity == q.velocity && p.size == q.size && p.age == q.age;
           });
}

TEST(ParticleSystem, RunsRepeatWithTheSeed) {
    // 90 frames are 1.5 seconds, so at 30 a second about 45 particles are born, and those with
    // short lives are already gone.
    const std::vector<Particle> first = RunSparks(7, 90);
    EXPECT_GT(first.size(), 20u);
    EXPECT_TRUE(Same(first, RunSparks(7, 90)));
    EXPECT_FALSE(Same(first, RunSparks(8, 90)));
    for (const Particle& p : first) {
        EXPECT_GE(p.size, 8);
        EXPECT_LE(p.size, 24);
        EXPECT_LT(p.age, p.lifetime);
    }
}

TEST(ParticleSystem, OneShotBurstsWithinItsLimitThenEnds) {
    Runtime runtime;
    ParticleSystem& system = AddSparks(runtime);
    ParticleSettings& s = system.Settings();
    s.loop = false;
    s.duration = 0.5f;
    s.rate = 0;
    s.burstCount = 500;
    s.maxParticles = 100;
    s.startLifetime = {1, 1};
    system.Play();
    runtime.Step(FRAME);
    EXPECT_EQ(system.Particles().size(), 100u) << "the burst stops at the limit";
    // With the step before, 31 frames are about 0.52 seconds: past the duration of 0.5, short of
    // the particles' life of 1. The 40 frames further down bring it to about 1.18, past both.
    for (int i = 0; i < 30; ++i) {
        runtime.Step(FRAME);
    }
    EXPECT_FALSE(system.IsEmitting()) << "a one-shot ends with its duration";
    EXPECT_TRUE(system.IsAlive());
    for (int i = 0; i < 40; ++i) {
        runtime.Step(FRAME);
    }
    EXPECT_FALSE(system.IsAlive()) << "its particles ran out their lives";

    system.Play();
    runtime.Step(FRAME);
    EXPECT_EQ(system.Particles().size(), 100u) << "played again, it bursts again";
    system.Stop();
    system.Clear();
    runtime.Step(FRAME);
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystem, LocalParticlesMoveWithTheirObjectAndWorldOnesStay) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        Runtime runtime;
        ParticleSystem& system = AddSparks(runtime);
        ParticleSettings& s = system.Settings();
        s.space = space;
        // Without speed, gravity or radius the particle stays where it was born, so only the
        // object's move can shift it.
        s.rate = 0;
        s.startSpeed = {0, 0};
        s.gravity = {0, 0};
        s.shapeRadius = 0;
        s.startSize = {10, 10};
        system.GetObject().SetLocalPosition({100, 0, 0});
        system.Emit(1);
        system.GetObject().SetLocalPosition({300, 0, 0});
        DrawList list;
        system.Draw(list, {});
        ASSERT_EQ(list.Vertices().size(), 4u);
        // The mean of two opposite corners is the quad's centre: 295 and 305 give 300.
        const float centre = (list.Vertices()[0].x + list.Vertices()[2].x) / 2;
        EXPECT_FLOAT_EQ(centre, space == SimulationSpace::Local ? 300 : 100);
    }
}

} // namespace ParticleSystemTests
} // namespace Engine
