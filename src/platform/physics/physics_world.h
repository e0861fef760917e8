#pragma once
// The 2D simulation service: owns the Box2D world and runs one physics step in a fixed order —
// game moves into bodies, Box2D step, frozen axes and the non-finite guard, effectors, poses back into
// transforms, then the contact and trigger reports collected during the step.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

class b2World;
class b2Body;

namespace rc {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class Effector2D;
class ContactRecorder;
struct JointLinks;

class PhysicsWorld final : public Service {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void physicsStep(float dt) override;
    void sceneUnloaded() override;
    void layerChanged(GameObject& object) override;

    // The collider under a world point among the layers in the mask (bit per layer); when several
    // overlap, the one enabled first.
    Collider2D* overlapPoint(Vec2 point, int layerMask = -1);
    std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = -1);
    // The same without bringing moved bodies up to date first: for many probes in a row, after one
    // syncTransforms().
    std::vector<Collider2D*> overlapPointAllAsSynced(Vec2 point, int layerMask = -1);
    // The colliders a segment from `from` to `to` crosses, among the layers in the mask, as they stand
    // after the last syncTransforms(); one that holds `from` inside may be missing.
    std::vector<Collider2D*> linecastAllAsSynced(Vec2 from, Vec2 to, int layerMask = -1);

    int velocityIterations = 8;
    int positionIterations = 3;
    // How far a hinge or fixed joint may stand open after a step before its bodies are pulled together.
    static constexpr float kJointSlack = 0.03f;

    // --- used by the physics components ---
    World& world() const { return world_; }
    b2World& box2d() { return *b2_; }
    b2Body* ground() const { return ground_; }  // static anchor for world-pinned joints
    ContactRecorder& contacts() { return *recorder_; }
    // Logs a warning about a component. The same warning from the same component again within
    // kWarnQuietSteps is only counted, and the count goes with the next one logged.
    void warn(const Component& c, std::string_view what);
    static constexpr uint64_t kWarnQuietSteps = 250;
    uint64_t stepIndex() const { return stepIndex_; }

    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);
    // Before a body goes: joints on it are dropped, its colliders detached and queued to re-attach.
    void releaseBody(Rigidbody2D& rb);
    // After a body appears: colliders below it that belong to it now move onto it.
    void claimColliders(Rigidbody2D& rb);
    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void queueAttach(Collider2D* c);
    void addJoint(Joint2D* j);
    void removeJoint(Joint2D* j);
    void addEffector(Effector2D* e);
    void removeEffector(Effector2D* e);
    // Brings bodies and colliders up to date with moves game code made since the last step.
    void syncTransforms();
    int nextColliderOrder() { return ++colliderOrder_; }
    void bodyOrderChanged() { bodiesSorted_ = false; }  // a body was reparented

  private:
    void beforeStep(float dt);
    void projectJoints();
    JointLinks& jointLinks();
    void applyEffectors();
    void writeBack();
    void deliverReports();
    void flushAttachments();

    World& world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<b2World> b2_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;  // parents before children
    bool bodiesSorted_ = true;
    std::vector<Collider2D*> colliders_;
    std::vector<Handle<Collider2D>> pendingAttach_;
    std::vector<Joint2D*> joints_;
    std::unique_ptr<JointLinks> links_;  // the joint projection's
    std::vector<Effector2D*> effectors_;
    uint64_t stepIndex_ = 0;
    struct Repeats {
        Handle<Component> from;  // a new component at a freed address starts afresh
        uint64_t loggedAt = 0;
        int quiet = 0;  // not logged since
    };
    std::map<std::pair<const Component*, std::string>, Repeats> warned_;
    int colliderOrder_ = 0;
};

}  // namespace rc
