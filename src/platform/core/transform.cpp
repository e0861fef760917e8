#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace rc {

namespace {
Vec2 rotateDeg(Vec2 v, float deg) {
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
const Transform* parentOf(const Transform& t) {
    GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}
bool mirroredBy(Vec3 s) { return (s.x < 0) != (s.y < 0); }
}  // namespace

void Transform::touch() {
    ++version_;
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
        Vec2 v = rotateDeg({localPosition_.x * up.scale.x, localPosition_.y * up.scale.y}, up.rotation);
        pose_.position = {up.position.x + v.x, up.position.y + v.y,
                          up.position.z + localPosition_.z * up.scale.z};
        float sign = mirroredBy(up.scale) ? -1.0f : 1.0f;
        pose_.rotation = mathf::wrapAngle360(up.rotation + sign * localRotation_);
        pose_.scale = Vec3::scale(up.scale, localScale_);
    }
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
    setLocalRotation(sign * mathf::deltaAngle(p->rotation(), degrees));
}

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
    Vec2 d = rotateDeg(Vec2{delta.x, delta.y}, rotation());
    setPosition(position() + Vec3{d.x, d.y, delta.z});
}

void Transform::rotate(float degrees) {
    setLocalRotation(localRotation_ + (mirrored() ? -degrees : degrees));
}

Vec2 Transform::right() const { return rotateDeg({1, 0}, rotation()); }
Vec2 Transform::up() const { return rotateDeg({0, 1}, rotation()); }

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec2 v = rotateDeg({local.x * s.x, local.y * s.y}, rotation());
    Vec3 o = position();
    return {o.x + v.x, o.y + v.y, o.z + local.z * s.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 o = position();
    Vec3 s = lossyScale();
    Vec2 v = rotateDeg({world.x - o.x, world.y - o.y}, -rotation());
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(world.z - o.z, s.z)};
}

Vec2 Transform::transformDirection(Vec2 local) const { return rotateDeg(local, rotation()); }
Vec2 Transform::inverseTransformDirection(Vec2 world) const { return rotateDeg(world, -rotation()); }

}  // namespace rc
