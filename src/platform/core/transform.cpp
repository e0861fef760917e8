/*
 * Stores position, rotation in degrees and scale relative to the parent, and works out the world
 * pose only when it is asked for. A change goes through touch(), which raises version_ here and in
 * all descendants; worldPose() recomputes when its cached version differs. Writing a local field
 * without touch() would therefore leave old poses in use. The world setters convert their input
 * through the parent and then store local values.
 */
#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace rc {

namespace {
// Turned by the angle whose cosine and sine are given, or back by it.
Vec2 turned(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
Vec2 turnedBack(Vec2 v, float c, float s) { return {v.x * c + v.y * s, -v.x * s + v.y * c}; }
const Transform* parentOf(const Transform& t) {
    GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}
// One negative axis flips the sense of turning, two make a half turn: (-1, 1) is mirrored, (-1,
// -1) is not.
bool mirroredBy(Vec3 s) { return (s.x < 0) != (s.y < 0); }
}  // namespace

void Transform::touch() {
    ++version_;
    // Children must be marked too, because worldPose() compares only its own version and does not
    // look at the parent's.
    for (GameObject* c : owner_->children()) c->transform().touch();
}

const Transform::WorldPose& Transform::worldPose() const {
    if (pose_.valid && pose_.version == version_) return pose_;
    const Transform* p = parentOf(*this);
    if (!p) {
        pose_.position = localPosition_;
        pose_.rotation = mathf::wrapAngle360(localRotation_);
        pose_.scale = localScale_;
    } else {
        const WorldPose& up = p->worldPose();
        // Scaled first, then turned: local (1, 0) under a parent with scale 2 and rotation 90
        // gives an offset of (0, 2).
        Vec2 v = turned({localPosition_.x * up.scale.x, localPosition_.y * up.scale.y}, up.cos, up.sin);
        pose_.position = {up.position.x + v.x, up.position.y + v.y,
                          up.position.z + localPosition_.z * up.scale.z};
        // Under a mirrored parent a local turn runs backwards: parent 30 and local 20 give 10.
        float sign = mirroredBy(up.scale) ? -1.0f : 1.0f;
        pose_.rotation = mathf::wrapAngle360(up.rotation + sign * localRotation_);
        pose_.scale = Vec3::scale(up.scale, localScale_);
    }
    float r = pose_.rotation * kDeg2Rad;
    pose_.cos = std::cos(r);
    pose_.sin = std::sin(r);
    pose_.version = version_;
    pose_.valid = true;
    return pose_;
}

bool Transform::mirrored() const { return mirroredBy(lossyScale()); }

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;  // nothing moved: bodies and colliders need not look again
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    touch();
}

Vec3 Transform::position() const {
    const Transform* p = parentOf(*this);
    return p ? worldPose().position : localPosition_;
}

// Goes through the pose even without a parent, so a root's angle comes back wrapped, unlike its
// stored local value.
float Transform::rotation() const { return worldPose().rotation; }

Vec3 Transform::lossyScale() const {
    const Transform* p = parentOf(*this);
    return p ? worldPose().scale : localScale_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentOf(*this);
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(float degrees) {
    const Transform* p = parentOf(*this);
    if (!p) return setLocalRotation(degrees);
    float sign = p->mirrored() ? -1.0f : 1.0f;
    // Undoes the sum in worldPose(): with a mirrored parent at 30 and 10 wanted, the difference of
    // -20 becomes local 20, and 30 - 20 is 10 again.
    setLocalRotation(sign * mathf::deltaAngle(p->rotation(), degrees));
}

// Sets both values with a single touch(), so the subtree is walked once and its version rises
// once.
void Transform::setPose(Vec3 world, float degrees) {
    const Transform* p = parentOf(*this);
    Vec3 local = world;
    float localDegrees = degrees;
    if (p) {
        float sign = p->mirrored() ? -1.0f : 1.0f;
        local = p->inverseTransformPoint(world);
        localDegrees = sign * mathf::deltaAngle(p->rotation(), degrees);
    }
    if (local == localPosition_ && localDegrees == localRotation_) return;
    localPosition_ = local;
    localRotation_ = localDegrees;
    touch();
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::World) return setPosition(position() + delta);
    // The delta is turned but not scaled, so its length is in world units.
    Vec2 d = transformDirection({delta.x, delta.y});
    setPosition(position() + Vec3{d.x, d.y, delta.z});
}

void Transform::rotate(float degrees) {
    setLocalRotation(localRotation_ + (mirrored() ? -degrees : degrees));
}

Vec2 Transform::right() const { return transformDirection({1, 0}); }
Vec2 Transform::up() const { return transformDirection({0, 1}); }

Vec3 Transform::transformPoint(Vec3 local) const {
    const WorldPose& w = worldPose();
    Vec3 s = w.scale, o = w.position;
    Vec2 v = turned({local.x * s.x, local.y * s.y}, w.cos, w.sin);
    return {o.x + v.x, o.y + v.y, o.z + local.z * s.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const WorldPose& w = worldPose();
    Vec3 s = w.scale, o = w.position;
    Vec2 v = turnedBack({world.x - o.x, world.y - o.y}, w.cos, w.sin);
    // An axis with zero scale has no inverse; it gives 0 instead of an infinite or undefined
    // number.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(world.z - o.z, s.z)};
}

// Applies rotation only, so the length is kept and neither scale nor mirroring has an effect.
Vec2 Transform::transformDirection(Vec2 local) const {
    const WorldPose& w = worldPose();
    return turned(local, w.cos, w.sin);
}
Vec2 Transform::inverseTransformDirection(Vec2 world) const {
    const WorldPose& w = worldPose();
    return turnedBack(world, w.cos, w.sin);
}

}  // namespace rc
