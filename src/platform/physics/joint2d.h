#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody2D and ties it to `connectedBody`, or
// to the world when that is empty. Enabling creates the Box2D joint, disabling destroys it. Anchors
// live in each object's own space and scale with it; an anchor or scale change re-creates the joint.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/rigidbody2d.h"

class b2Body;
class b2Joint;
class b2World;

namespace rc {

class PhysicsWorld;

class Joint2D : public Component {
  public:
    Handle<Rigidbody2D> connectedBody;  // empty: pinned to the world
    bool enableCollision = false;       // between the two bodies
    // Works the connected anchor out from `anchor` each time the joint is made, so it holds the pose it
    // was made in.
    bool autoConfigureConnectedAnchor = true;
    Vec2 anchor;           // in this object's space
    Vec2 connectedAnchor;  // in the connected object's space, or world space without one

    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    bool isCreated() const { return joint_ != nullptr; }
    Vec2 reactionForce() const;  // N, over the last step
    float reactionTorque() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFieldsChanged() override;
    std::optional<std::string> fieldProblem() const override;

    // --- used by the rest of the physics ---
    void preStep();  // creates, re-creates or updates the Box2D joint
    void destroyNative();
    void nativeGone() { joint_ = nullptr; }

  protected:
    // What a subclass needs to make its Box2D joint: body A is the connected body (or the ground), body B
    // this object's; anchors are in each body's frame; the reference angle is B's angle minus A's now.
    struct Frame {
        b2Body* connected;
        b2Body* own;
        Vec2 connectedLocal, ownLocal;
        Vec2 connectedWorld, ownWorld;
        float referenceAngle;
    };
    virtual b2Joint* createNative(b2World& world, const Frame& f) = 0;
    // The fields every Box2D joint definition takes from the frame.
    template <class Def>
    void fillDef(Def& def, const Frame& f) const {
        def.bodyA = f.connected;
        def.bodyB = f.own;
        def.localAnchorA = {f.connectedLocal.x, f.connectedLocal.y};
        def.localAnchorB = {f.ownLocal.x, f.ownLocal.y};
        def.collideConnected = enableCollision;
    }
    // Settings Box2D can change on a live joint (limits, motors, lengths), pushed before each step.
    virtual void applySettings() {}

    b2Joint* joint_ = nullptr;
    PhysicsWorld* phys_ = nullptr;

  private:
    friend class PhysicsWorld;
    void create();
    bool needsRecreate() const;

    bool registered_ = false;
    bool warned_ = false;  // a joint that cannot be made says so once
    struct Built {
        Handle<Rigidbody2D> connected;
        bool enableCollision, autoConfigure;
        Vec2 anchor, connectedAnchor;
        Vec3 ownScale, connectedScale;
    } built_{};
};

}  // namespace rc
