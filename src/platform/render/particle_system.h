#pragma once
// Round particles shot from the object's position along its up axis (within spreadAngle), falling
// with gravityModifier times the project gravity, fading out over their lifetime. With trails on, each
// leaves a tapering ribbon in trailColorOverLifetime. Simulated once per frame after the frame hooks;
// draws come from its own generator, seeded once from world.random(), so runs repeat exactly.
#include <array>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/reflect.h"
#include "platform/render/renderer2d.h"

namespace rc {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    RC_STRUCT_FIELDS(time, count)
};

enum class SimulationSpace { Local, World };
RC_ENUM_NAMES(SimulationSpace, "Local", "World")

class ParticleSystem : public Renderer2D {
    RC_CLASS(ParticleSystem)
  public:
    float duration = 5;  // one cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.1f;  // diameter
    Color startColor = Color::white();
    float gravityModifier = 0;
    float emissionRate = 10;  // per second while playing
    std::vector<ParticleBurst> bursts;
    float spreadAngle = 30;  // degrees, centred on the object's up
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 500;
    bool trails = false;
    float trailLifetime = 0.3f;  // fraction of the particle lifetime the ribbon covers
    float trailWidth = 1;        // fraction of the particle size
    Color trailColorOverLifetime = Color::white();
    RC_FIELDS(duration, looping, playOnAwake, startLifetime, startSpeed, startSize, startColor,
              gravityModifier, emissionRate, bursts, spreadAngle, simulationSpace, maxParticles, trails,
              trailLifetime, trailWidth, trailColorOverLifetime, sortingLayerName, sortingOrder)
    RC_METHODS(&ParticleSystem::play, &ParticleSystem::stop, &ParticleSystem::clear)

    void play();
    void stop();   // no new particles; the live ones run out
    void clear();  // removes the live ones
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    void simulate(float dt);

    void awake() override;
    void draw(Painter& painter, const View& view) override;

    static constexpr int kTrailPoints = 6;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 0.1f;
        Color color;
        std::array<Vec2, kTrailPoints> trail{};  // newest first
        int trailCount = 0;
        float trailClock = 0;
    };
    void spawn();
    void seed();

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool seeded_ = false;
    Random rng_{1};
    // Scratch for drawing trails.
    std::vector<Vec2> pts_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace rc
