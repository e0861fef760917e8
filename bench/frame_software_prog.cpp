// Median time of one software-rendered frame of a busy fight scene at 1280x720: the render test scene
// (sky, sun, clouds, hills, two fighters, sparks, text, the UI with both sticks) plus two more ragdolls
// built part by part, two weapon trails, dust, a spark burst twice a second, ropes and labels.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/content.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/frame_drawer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/raster_target.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace {

using namespace rc;

// On failure the error is printed and the returned Asset carries the name with a null pointer, so
// the benchmark goes on. The cast is unchecked and relies on the "sprite" kind yielding Sprite
// objects.
Asset<Sprite> sprite(Content& content, const std::string& name) {
    std::string err;
    auto a = content.asset("sprite", name, err);
    if (!a) std::fprintf(stderr, "%s\n", err.c_str());
    return {std::static_pointer_cast<const Sprite>(a), name};
}

// One object per body part, as the game's ragdolls are built.
void addRagdoll(World& world, Content& content, Vec2 at, Color color) {
    // Parts hang under this root with local offsets, so moving the root places the whole figure.
    // They get transforms and sprite renderers but no bodies or colliders: each figure adds
    // drawing load, eleven sprites in all.
    GameObject* root = world.createObject("Ragdoll");
    root->transform().setPosition({at.x, at.y, 0});
    auto part = [&](Vec2 p, float deg, Vec2 scale, const char* name, Color c) {
        GameObject* o = world.createObject("Part", root);
        o->transform().setLocalPosition({p.x, p.y, 0});
        o->transform().setLocalRotation(deg);
        o->transform().setLocalScale({scale.x, scale.y, 1});
        auto* r = o->add<SpriteRenderer>();
        r->sprite = sprite(content, name);
        r->color = c;
        r->sortingOrder = 2;
    };
    part({0, 0}, 0, {1, 1}, "fighter", color);
    // Four overlapping limbs at x -0.15, -0.05, 0.05 and 0.15, turned 0, 10, 20 and 30 degrees, so
    // the rasteriser gets rotated sprites as well as upright ones.
    for (int i = 0; i < 4; ++i) part({0.1f * i - 0.15f, -0.5f}, 10.0f * i, {0.1f, 0.45f}, "square", color);
    for (int i = 0; i < 4; ++i) part({0.1f * i - 0.15f, 0.4f}, -15.0f * i, {0.09f, 0.4f}, "square", color);
    part({0.56f, 0.5f}, 20, {1, 1}, "sword", Color::white());
    part({0, 0.95f}, 0, {0.5f, 0.5f}, "sun", color);
}

// Rate times lifetime gives the steady load: 60 a second living 0.6 s is about 36 particles. The
// component is returned so that the caller can override settings, as main does for the sparks.
ParticleSystem* addParticles(World& world, Vec2 at, float rate, float lifetime, Color color, bool trails) {
    GameObject* o = world.createObject("Particles");
    o->transform().setPosition({at.x, at.y, 0});
    auto* ps = o->add<ParticleSystem>();
    ps->emissionRate = rate;
    ps->startLifetime = lifetime;
    ps->startSpeed = 2.5f;
    ps->startSize = 0.08f;
    ps->spreadAngle = 120;
    ps->gravityModifier = 0.2f;
    ps->startColor = color;
    ps->simulationSpace = SimulationSpace::World;
    ps->trails = trails;
    ps->trailColorOverLifetime = {1, 1, 0.8f, 0.7f};
    ps->sortingLayerName = "Foreground";
    return ps;
}

}  // namespace

int main() {
    registerPlatformClasses(ClassRegistry::global());
    const std::string dir = std::string(RC_DEFAULT_CONTENT_DIR) + "/../tests/content/render_scene";
    // Declared before the world, which is given a pointer to it, so that it is destroyed after the
    // world.
    Content content(dir);
    World world(11);
    world.log().setEcho(false);
    Project project;
    if (auto err = content.loadProject(project)) {
        std::fprintf(stderr, "%s\n", err->text().c_str());
        return 1;
    }
    world.setProject(project);
    world.setContent(&content);
    if (!world.loadSceneNow("render")) {
        std::fprintf(stderr, "%s\n", world.loadError()->text().c_str());
        return 1;
    }
    addRagdoll(world, content, {-3.6f, -1.2f}, {0.3f, 0.9f, 0.4f, 1});
    addRagdoll(world, content, {3.8f, -1.2f}, {0.9f, 0.8f, 0.2f, 1});
    addParticles(world, {-2, 0}, 60, 0.6f, {0, 1, 1, 1}, true);  // weapon trails
    addParticles(world, {2, 0}, 60, 0.6f, {1, 1, 0, 1}, true);
    addParticles(world, {0, -1.8f}, 40, 1.0f, {0.8f, 0.7f, 0.5f, 0.6f}, false);  // dust
    // With a rate of 0 only the burst emits. Sparks live 0.8 s but bursts come every 0.5 s, so two
    // bursts of 20 overlap for part of each cycle.
    ParticleSystem* sparks = addParticles(world, {0, 0.5f}, 0, 0.8f, {1, 0.7f, 0.2f, 1}, true);
    sparks->duration = 0.5f;
    sparks->spreadAngle = 360;
    sparks->bursts = {{0, 20}};
    for (int i = 0; i < 3; ++i) {
        auto* line = world.createObject("Rope")->add<LineRenderer>();
        // Seventeen points from x -4 to 4 make 16 segments a rope; the sine gives them varying
        // slopes.
        for (int k = 0; k <= 16; ++k)
            line->positions.push_back({-4.0f + 0.5f * k, 1.0f + 0.3f * i + 0.2f * std::sin(k * 0.7f), 0});
        line->startWidth = 0.06f;
        line->endWidth = 0.02f;
        line->startColor = {0.4f, 0.25f, 0.1f, 1};
        line->endColor = {0.8f, 0.6f, 0.3f, 1};
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* o = world.createObject("Label");
        o->transform().setPosition({-3.0f + 2.0f * i, -2.6f, 0});
        auto* t = o->add<TextLabel>();
        t->text = "Combo x" + std::to_string(i + 2);
        t->fontSize = 30;
    }

    constexpr int kWidth = 1280, kHeight = 720, kWarmup = 30, kFrames = 300;
    // Must match the raster target's size, so change both through the same constants.
    world.service<Input>().setScreenSize({kWidth, kHeight});
    RasterTarget target(kWidth, kHeight);
    std::vector<double> ms;
    for (int f = 0; f < kWarmup + kFrames; ++f) {
        world.frame(world.time().fixedDeltaTime);  // things move; not timed
        auto t0 = std::chrono::steady_clock::now();
        drawFrame(world, target);
        auto t1 = std::chrono::steady_clock::now();
        // Warm-up frames are simulated and drawn like the others but not recorded, which keeps
        // first-use work and half-filled particle systems out of the figure.
        if (f >= kWarmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // Only the middle element has to be in place, so a full sort is not needed. With 300 samples
    // this is index 150, the upper of the two middle values.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    std::printf("frame_software_1280x720: %.2f ms (target <= 4)\n", ms[ms.size() / 2]);
    return 0;
}
