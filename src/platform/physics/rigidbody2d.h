#pragma once
// A body in the 2D simulation. The body and its object's transform stay in step both ways: game code
// moving the transform teleports the body before the next step, and every step writes the body's pose
// back to the transform. Fields written by game code take effect before the next step.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflect.h"

class b2Body;
class b2Joint;

namespace rc {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
RC_ENUM_NAMES(RigidbodyType2D, "Dynamic", "Kinematic", "Static")

// Force: a continuous push, integrated over the step by Box2D. Impulse: an instant change of momentum.
enum class ForceMode { Force, Impulse };

// Bits of Rigidbody2D::constraints; any combination holds exactly.
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody2D final : public Component {
    RC_CLASS(Rigidbody2D)
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool useAutoMass = false;  // mass from the colliders' density instead of `mass`
    float mass = 1;            // kg
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    int constraints = RigidbodyConstraints2D::None;
    bool isBullet = false;      // continuous collision against other moving bodies too
    Vec2 velocity;              // m/s
    float angularVelocity = 0;  // deg/s, counter-clockwise
    RC_FIELDS(bodyType, useAutoMass, mass, gravityScale, drag, angularDrag, constraints, isBullet, velocity,
              angularVelocity)

    ~Rigidbody2D() override;

    // Forces in N act during the next step; impulses in N·s change the velocity at once.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec2 localForce, ForceMode mode = ForceMode::Force);
    // Box2D units, not degrees: a torque in N·m, or with Impulse an angular impulse in N·m·s (the
    // angular velocity changes by impulse / inertia in rad/s).
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    // Kinematic-style moves: the body gets the velocity that brings it there within the next step, so
    // contacts and joints see the motion (a dynamic body drags what is jointed to it). The last call
    // before a step wins.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    Vec2 position() const;
    float rotation() const;  // degrees, counter-clockwise, not wrapped
    // Teleports; the transform follows at once.
    void setPosition(Vec2 position);
    void setRotation(float degrees);

    Vec2 worldCenterOfMass() const;
    float inertia() const;  // kg·m² about the centre of mass
    Vec2 getPointVelocity(Vec2 worldPoint) const;
    bool isAwake() const;
    void wakeUp();
    void sleep();
    bool isSimulated() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFieldsChanged() override;
    std::optional<std::string> fieldProblem() const override;

    // --- used by the rest of the physics ---
    b2Body* native() const { return body_; }
    // Where the frozen axes put the body back after each step.
    Vec2 frozenAt() const { return {frozenX_, frozenY_}; }
    // Creates the Box2D body now if this component is active and enabled (a collider or joint that
    // wakes before its body needs it). False when it cannot exist.
    bool ensureBody();
    // Mass follows the colliders: called when fixtures change.
    void refreshMass();

  private:
    friend class PhysicsWorld;
    friend class Joint2D;  // anchors need the body caught up with the transform
    struct Applied {       // the field values last handed to Box2D
        RigidbodyType2D bodyType;
        bool useAutoMass;
        float mass, gravityScale, drag, angularDrag;
        int constraints;
        bool isBullet;
        Vec2 velocity;
        float angularVelocity;
    };

    void destroyBody();
    bool ready();  // the body exists and has the latest field values
    void pushFields();
    void pullVelocity();
    bool validFields();
    void rebuildFreeze();
    int depth() const;
    // Step phases, in the order PhysicsWorld calls them.
    void syncFromTransform();
    void startMoves(float dt);
    void afterStep();
    void writeBack();
    void recordVersion();

    PhysicsWorld* phys_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;
    Applied applied_{};
    uint32_t version_ = 0;      // transform version after our last write
    bool movedByGame_ = false;  // the transform was moved by game code since the last step
    int depth_ = 0;             // ancestors, so parents write back before their children
    float z_ = 0;
    float frozenX_ = 0, frozenY_ = 0;
    float writtenX_ = 0, writtenY_ = 0, writtenAngle_ = 0;
    float writtenDeg_ =
        0;  // the transform's degrees for writtenAngle_, so an unturned body keeps them exactly
    float goodX_ = 0, goodY_ = 0, goodAngle_ = 0;  // last finite pose
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;  // radians
    float moveRestoreAngular_ = 0;
    float moveRestoreX_ = 0, moveRestoreY_ = 0;
};

}  // namespace rc
