#pragma once
// Base of the colliders. A collider joins the Rigidbody2D on its own object or the nearest ancestor;
// without one it is static. Shapes follow the object's world scale, rebuilt when it changes.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

class b2Body;
class b2Fixture;

namespace rc {

class PhysicsWorld;
class Rigidbody2D;

// Primitive shapes a collider is made of, in its object's own axes before scale (the scale is applied
// when they go into Box2D). Circle radii are final, already scaled.
struct ShapeList {
    enum class Kind { Polygon, Circle, Edge };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;  // polygon corners, circle centre, or edge ends
        float radius = 0;          // a circle's, or how far a polygon is grown all round
    };
    std::vector<Shape> shapes;
    void polygon(std::vector<Vec2> corners, float grownBy = 0) {
        shapes.push_back({Kind::Polygon, std::move(corners), grownBy});
    }
    void circle(Vec2 centre, float radius) { shapes.push_back({Kind::Circle, {centre}, radius}); }
    void edge(Vec2 a, Vec2 b) { shapes.push_back({Kind::Edge, {a, b}, 0}); }
};

struct ColliderDistance2D {
    bool isValid = false;  // false when either collider is not in the simulation
    float distance = 0;    // zero when they overlap
    Vec2 pointA, pointB;   // closest points on this collider and on the other
};

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;  // kg/m², used with Rigidbody2D::useAutoMass
    Vec2 offset;

    ~Collider2D() override;

    Rigidbody2D* attachedRigidbody() const { return rb_; }
    // World-space box around the shapes as they are now.
    Bounds2D bounds();
    // The same, for a run of look-ups with nothing moved in between: only the first one that can
    // brings the simulation up to date, and sets `synced`.
    Bounds2D bounds(bool& synced);
    bool overlapPoint(Vec2 worldPoint);
    bool overlapPoint(Vec2 worldPoint, bool& synced);  // as bounds(synced)
    // Closest points to another collider: where a trigger touched, as sensors report no points.
    ColliderDistance2D distance(Collider2D& other);
    bool isTouching(const Collider2D& other) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFieldsChanged() override;
    std::optional<std::string> fieldProblem() const override;

    // --- used by the rest of the physics ---
    // The shapes, given the object's world scale (so round parts can keep their shape).
    virtual void buildShapes(Vec2 scale, ShapeList& out) const = 0;
    void attach();                      // (re)joins its body, or a static body of its own
    void detach(bool refreshBodyMass);  // leaves the simulation
    void rebuild();                     // detach and attach without spurious exit reports
    bool attached() const { return host_ != nullptr; }
    b2Body* host() const { return host_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    int order() const { return order_; }
    void preStep();  // follows moves, reparenting, scale and field edits made by game code
    void recordVersion();
    void fixtureGone(b2Fixture* f);

  protected:
    // Subclasses compare their geometry fields with the values last built.
    virtual bool geometryChanged() const = 0;
    virtual void rememberGeometry() = 0;

  private:
    friend class PhysicsWorld;
    Rigidbody2D* findBody() const;
    void buildFixtures();
    void syncNow();
    Bounds2D boundsAsSimulated() const;

    PhysicsWorld* phys_ = nullptr;
    Rigidbody2D* rb_ = nullptr;
    b2Body* host_ = nullptr;
    bool ownsHost_ = false;  // a static body of its own
    bool registered_ = false;
    std::vector<b2Fixture*> fixtures_;
    int order_ = 0;
    uint32_t version_ = 0;
    Vec2 scale_{1, 1};
    Vec2 relPosition_;  // pose relative to the body's object, for a collider on a child object
    float relRotation_ = 0;
    struct Built {
        bool isTrigger;
        float friction, bounciness, density;
        Vec2 offset;
    } built_{};
};

}  // namespace rc
