/*
 * Hands each 2D body, collider, joint and effector class to the registry it is given, one add call
 * per type and with no other state touched. A further physics component needs both its header
 * above and its own line in this function to be registered here.
 */
#include "platform/core/registry.h"
#include "platform/physics/area_effector2d.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void registerPhysicsClasses(ClassRegistry& r) {
    r.add<Rigidbody2D>();
    r.add<BoxCollider2D>();
    r.add<CircleCollider2D>();
    r.add<PolygonCollider2D>();
    r.add<CapsuleCollider2D>();
    r.add<EdgeCollider2D>();
    r.add<HingeJoint2D>();
    r.add<DistanceJoint2D>();
    r.add<FixedJoint2D>();
    r.add<PointEffector2D>();
    r.add<AreaEffector2D>();
}

}  // namespace rc
