// Particle emission, bursts, lifetimes and repeatability.
#include <gtest/gtest.h>

#include "platform/render/painter.h"
#include "platform/render/particle_system.h"
#include "render_test_util.h"

namespace rc {
namespace {

// Short lifetime and a one second cycle let the tests reach steady state and burn-out in a few
// dozen frames. Fields are set after add but before a frame has run, so the first frame already
// sees them.
ParticleSystem* addSystem(rendertest::DrawWorld& w, float rate, std::vector<ParticleBurst> bursts = {}) {
    auto* ps = w.world.createObject("Sparks")->add<ParticleSystem>();
    ps->emissionRate = rate;
    ps->bursts = std::move(bursts);
    ps->startLifetime = 0.5f;
    ps->duration = 1;
    return ps;
}

void run(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.frame(0.02f);
}

TEST(RenderParticles, EmissionBurstsAndLifetimes) {
    rendertest::DrawWorld w;
    ParticleSystem* rate = addSystem(w, 50);
    ParticleSystem* burst = addSystem(w, 0, {{0, 12}, {0.3f, 5}});
    burst->looping = false;
    run(w.world, 10);  // 0.2 s
    // 50 per second for 0.2 s makes 10; one particle of slack allows for rounding at frame
    // borders.
    EXPECT_NEAR(rate->particleCount(), 10, 1);
    EXPECT_EQ(burst->particleCount(), 12);
    run(w.world, 10);  // 0.4 s: the second burst is out, the first still lives
    EXPECT_EQ(burst->particleCount(), 17);
    run(w.world, 25);  // 0.9 s: everything from the bursts has run out
    // The first burst ends at 0.5 s and the second at 0.3 + 0.5 = 0.8 s.
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_NEAR(rate->particleCount(), 25, 1);  // steady state: rate * lifetime

    rate->stop();
    // 30 frames are 0.6 s, longer than the 0.5 s lifetime, so what was in flight at the stop has
    // died.
    run(w.world, 30);
    EXPECT_EQ(rate->particleCount(), 0);
    EXPECT_FALSE(rate->isAlive());
    // emit works on a stopped system and counts at once, with no frame in between.
    rate->emit(7);
    EXPECT_EQ(rate->particleCount(), 7);
    rate->maxParticles = 9;
    // 7 + 7 would be 14, but the cap lets just 2 more in.
    rate->emit(7);
    EXPECT_EQ(rate->particleCount(), 9);
    rate->clear();
    EXPECT_EQ(rate->particleCount(), 0);
}

TEST(RenderParticles, LoopingBurstsRepeatEveryCycle) {
    rendertest::DrawWorld w;
    ParticleSystem* ps = addSystem(w, 0, {{0, 3}});
    ps->duration = 0.1f;
    // Nothing dies during the run, so the count is the total emitted: cycles begin at 0, 0.1, 0.2,
    // 0.3 and 0.4 s, 5 * 3 = 15.
    ps->startLifetime = 10;
    run(w.world, 24);  // 0.48 s: five cycles begun
    EXPECT_EQ(ps->particleCount(), 15);
}

// Same seed, same picture; the world's own draws move on by exactly one per system.
TEST(RenderParticles, RunsRepeatFromTheWorldSeed) {
    auto picture = [](uint64_t seed) {
        rendertest::DrawWorld w;
        // Reseeding has to come before the system is added, because adding it takes a draw from
        // this generator.
        w.world.random().reseed(seed);
        ParticleSystem* ps = addSystem(w, 0, {{0, 40}});
        ps->spreadAngle = 360;
        ps->startSpeed = 6;
        ps->trails = true;
        // 0.3 s is within the 0.5 s lifetime, so the burst is still there to be drawn.
        run(w.world, 15);
        RasterTarget t(200, 200);
        t.clear(Color::black());
        Painter p(t);
        ps->draw(p, w.camera->view(200, 200));
        // Flush before the pixels are read, and copy them out, since the target dies with the
        // lambda.
        p.flush();
        return std::vector<uint8_t>(t.pixels(), t.pixels() + t.pitch() * t.height());
    };
    auto a = picture(5), b = picture(5), c = picture(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    rendertest::DrawWorld w1, w2;
    w1.world.random().reseed(9);
    w2.world.random().reseed(9);
    addSystem(w1, 10);
    w2.world.random().next();
    EXPECT_EQ(w1.world.random().next(), w2.world.random().next());
}

}  // namespace
}  // namespace rc
