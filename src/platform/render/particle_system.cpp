/*
 * Emits, moves and draws particles kept in one vector. Each simulate() step first emits from
 * bursts and the steady rate, then ages and moves all particles, new ones included, and finally
 * erases the expired. Emission needs playing_, motion does not, so particles outlive stop().
 * draw() leaves particle state alone and derives fading from age. Positions are stored in the
 * space chosen by simulationSpace, which spawn(), gravity and draw() must agree on.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/particle_runner.h"

namespace rc {

// Takes one number from the world's generator, once. Both awake() and emit() call it, so emitting
// before awake() is seeded too.
void ParticleSystem::seed() {
    if (seeded_) return;
    rng_.reseed(world().random().next());
    seeded_ = true;
}

void ParticleSystem::awake() {
    world().service<ParticleRunner>();
    seed();
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    // Calling this while already playing does not restart the cycle. Starting from stopped resets
    // the clock and the carry but keeps live particles.
    if (!playing_) {
        time_ = 0;
        emitCarry_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    seed();
    // With maxParticles 500 and 498 alive, emit(10) makes 2. Room goes negative if the limit was
    // lowered below the live count, and then the loop does nothing.
    const int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) spawn();
}

void ParticleSystem::spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    float half = spreadAngle * 0.5f;
    float angle = half > 0 ? rng_.range(-half, half) : 0.0f;
    Vec2 dir = Affine::rotation(angle).applyVector({0, 1});
    // World particles take the object's position and rotation at birth, so later moves of the
    // object do not carry them along.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().position().xy();
        dir = Affine::rotation(transform().rotation()).applyVector(dir);
    }
    p.velocity = dir * startSpeed;
    // The floor keeps the division by lifetime in draw() finite.
    p.lifetime = std::max(1e-3f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    p.trail[0] = p.position;
    p.trailCount = 1;
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    // Written this way round so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0)) return;
    if (playing_) {
        float before = time_;
        time_ += dt;
        // The window includes its start and excludes its end, so a burst on a step boundary fires
        // once and one at time 0 fires on the first step.
        for (const ParticleBurst& b : bursts)
            if (b.time >= before && b.time < time_) emit(b.count);
        // Capped: a silly rate must not spin; nothing beyond maxParticles would be made anyway.
        emitCarry_ = std::min(emitCarry_ + std::max(0.0f, emissionRate) * dt,
                              static_cast<float>(std::max(0, maxParticles)) + 1);
        // The fraction is carried over: at rate 10 and dt 0.25, 2.5 emits 2 and leaves 0.5, and
        // the next step reaches 3.
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        emit(n);
        if (time_ >= duration) {
            if (looping && duration > 0) {
                // With duration 5, a clock at 5.2 wraps to 0.2; a burst at 0.1 fires below, and
                // the next window starts at 0.2, so it is not repeated.
                time_ = std::fmod(time_, duration);
                // Bursts early in the next cycle that this step already ran past.
                for (const ParticleBurst& b : bursts)
                    if (b.time < time_) emit(b.count);
            } else {
                playing_ = false;
            }
        }
    }
    Vec2 g = world().project().gravity * gravityModifier;
    if (simulationSpace == SimulationSpace::Local) {
        // Gravity pulls down in the world; turn it into the object's frame.
        Affine toLocal;
        // If the transform cannot be inverted, g keeps its world direction.
        if (Affine::of(transform()).invert(toLocal)) g = toLocal.applyVector(g);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the move already uses this step's gravity.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        if (!trails) continue;
        // Six points span five gaps: lifetime 1 and trailLifetime 0.3 give a point every 0.06
        // seconds.
        float spacing = p.lifetime * trailLifetime / static_cast<float>(kTrailPoints - 1);
        p.trailClock += dt;
        if (p.trailClock >= spacing) {
            p.trailClock = 0;
            // Runs from the back so no point is overwritten before it is copied; once the trail is
            // full, the oldest drops out.
            for (int k = std::min(p.trailCount, kTrailPoints - 1); k > 0; --k) p.trail[k] = p.trail[k - 1];
            p.trailCount = std::min(p.trailCount + 1, kTrailPoints);
        }
        // The head follows the particle on each step, even when no new point was due.
        p.trail[0] = p.position;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleSystem::draw(Painter& painter, const View& view) {
    if (particles_.empty()) return;
    Affine toWorld = simulationSpace == SimulationSpace::Local ? Affine::of(transform()) : Affine{};
    Affine m = view.worldToPixels * toWorld;
    for (const Particle& p : particles_) {
        float fade = 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // At least two points are needed, which also keeps the divisor of t above zero.
        if (trails && p.trailCount > 1) {
            pts_.clear();
            widths_.clear();
            colors_.clear();
            for (int k = 0; k < p.trailCount; ++k) {
                // Goes from 0 at the head to 1 at the tail, where both width and alpha reach zero.
                float t = static_cast<float>(k) / static_cast<float>(p.trailCount - 1);
                pts_.push_back(p.trail[k]);
                widths_.push_back(p.size * trailWidth * (1.0f - t));
                Color c = trailColorOverLifetime;
                c.a *= fade * (1.0f - t);
                colors_.push_back(c);
            }
            painter.stroke(pts_, widths_, colors_, false, m, false);
        }
        // The dot comes after its ribbon so that it lies on top.
        Color c = p.color;
        c.a *= fade;
        if (c.a > 0) painter.dot(p.position, p.size * 0.5f, c, m);
    }
}

}  // namespace rc
