/*
 * Builds and steps a small world for each physics test and gathers what happened in it. The
 * helpers build on each other: object() places a game object, body() and boxCollider() add
 * components to it, and box() and ground() combine these. Listeners added by listen() append to
 * the shared list `reports` while step() runs, and tests then search it with count(). Warnings go
 * through the world's log instead, and warnings() takes them out.
 */
#pragma once
// Small worlds built in code for the physics tests: objects with bodies and colliders, stepping, and a
// behaviour that writes down every report it hears.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector2d.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::test {

// One line per report, "Receiver:hook:Other", into a list shared by every listener of a test, plus
// optional handlers to act inside a report.
class ReportListener final : public Behaviour {
    RC_CLASS(ReportListener)
  public:
    // Not owned. While it is null no lines are written, but collisions are still stored and
    // handlers still called.
    std::vector<std::string>* log = nullptr;
    std::vector<Collision2D> enters, exits;
    std::function<void(const Collision2D&)> onEnter;
    std::function<void(Collider2D&)> onTrigger;

    void onCollisionEnter(const Collision2D& c) override {
        write("enter", c.collider);
        enters.push_back(c);
        // The handler runs last, so it already finds this report in both the log and `enters`.
        if (onEnter) onEnter(c);
    }
    void onCollisionExit(const Collision2D& c) override {
        write("exit", c.collider);
        exits.push_back(c);
    }
    void onTriggerEnter(Collider2D& o) override {
        write("triggerEnter", &o);
        if (onTrigger) onTrigger(o);
    }
    void onTriggerStay(Collider2D& o) override { write("triggerStay", &o); }
    void onTriggerExit(Collider2D& o) override { write("triggerExit", &o); }

  private:
    void write(const char* what, Collider2D* other) {
        if (log)
            log->push_back(gameObject().name + ":" + what + ":" +
                           (other ? other->gameObject().name.str() : "?"));
    }
};

class PhysicsFixture : public ::testing::Test {
  protected:
    World world{7};
    std::vector<std::string> reports;

    // Lines are still kept with echo off, which is what lets warnings() read them.
    PhysicsFixture() { world.log().setEcho(false); }

    PhysicsWorld& physics() { return world.service<PhysicsWorld>(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // `pos` and `degrees` are in the parent's space when there is one.
    GameObject* object(const std::string& name, Vec2 pos, float degrees = 0, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        o->transform().setLocalRotation(degrees);
        return o;
    }
    Rigidbody2D* body(GameObject* o, RigidbodyType2D type = RigidbodyType2D::Dynamic,
                      float gravityScale = 1) {
        auto* rb = o->add<Rigidbody2D>();
        rb->bodyType = type;
        rb->gravityScale = gravityScale;
        // The fields are written after the component was added, so it has to be told to take them
        // up.
        rb->onFieldsChanged();
        return rb;
    }
    BoxCollider2D* boxCollider(GameObject* o, Vec2 size) {
        auto* c = o->add<BoxCollider2D>();
        c->size = size;
        c->onFieldsChanged();
        return c;
    }
    // A box object, with a body unless it is left static.
    GameObject* box(const std::string& name, Vec2 pos, Vec2 size, std::optional<RigidbodyType2D> type = {},
                    float gravityScale = 1) {
        GameObject* o = object(name, pos);
        // The body comes first, so the collider is added to an object that already has it. With no
        // type there is no Rigidbody2D at all, unlike passing Static, which adds one.
        if (type) body(o, *type, gravityScale);
        boxCollider(o, size);
        return o;
    }
    // The box is 1 high and centred half a unit below `top`, so its surface lies at `top`: for 0
    // it fills y from -1 to 0.
    GameObject* ground(float top = 0, float width = 40) { return box("Ground", {0, top - 0.5f}, {width, 1}); }
    ReportListener* listen(GameObject* o) {
        auto* l = o->add<ReportListener>();
        l->log = &reports;
        return l;
    }
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        // Taking the lines empties the log, and lines of other levels are dropped as well. A
        // second call returns only warnings logged since the first.
        for (auto& l : world.log().take())
            if (l.level == LogLevel::Warning) out.push_back(l.text);
        return out;
    }
    // Matches whole lines, so receiver, hook and other object must all be the same.
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

}  // namespace rc::test
