/*
 * Gives the tests one shared hook log, a behaviour that counts touches and hits, and the
 * registration that makes the four test behaviours known to a registry.
 */
#include "support/test_classes.h"

#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace rc::test {

std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

Handle<KeepFirst> KeepFirst::instance;

void TouchProbe::update() {
    Input& input = world().service<Input>();
    Camera* camera = Camera::main(world());
    for (const Touch& t : input.touches()) {
        ++touchesSeen;
        if (t.phase != TouchPhase::Began || !camera) continue;
        Vec2 p = camera->screenToWorldPoint(Vec3(t.position)).xy();
        Collider2D* hit = world().service<PhysicsWorld>().overlapPoint(p);
        // Compares object addresses, so a touch counts as a hit only when the collider found
        // belongs to this probe's own object.
        if (hit && &hit->gameObject() == &gameObject()) ++hits;
    }
}

void registerTestClasses(ClassRegistry& r) {
    r.add<TouchProbe>();
    r.add<Recorder>();
    r.add<KeepFirst>();
    r.add<Table>();
}

}  // namespace rc::test
