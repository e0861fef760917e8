#pragma once
// Position, rotation about z in degrees and scale, local to the parent or in world space.
#include <cstdint>

#include "platform/core/math.h"

namespace rc {

class GameObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    float rotation() const;  // world angle in degrees, wrapped to [0, 360)
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(float degrees);
    void setPose(Vec3 position, float degrees);

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(float degrees);  // about z: the same in own and world axes

    Vec2 right() const;  // own x axis in world space
    Vec2 up() const;     // own y axis in world space
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec2 transformDirection(Vec2 local) const;
    Vec2 inverseTransformDirection(Vec2 world) const;

    // Bumped whenever this transform or one of its ancestors changes, so the physics can tell a move
    // made by game code from its own write-back.
    uint32_t version() const { return version_; }

  private:
    friend class GameObject;
    friend class World;
    void touch();
    bool mirrored() const;  // an odd number of negative scale axes flips rotations

    // The world pose, worked out from the parent's when first asked after a change: a version
    // bump reaches every descendant, so the copy holds until this transform's version moves on.
    struct WorldPose {
        uint32_t version = 0;
        bool valid = false;
        Vec3 position;
        float rotation = 0;
        float cos = 1, sin = 0;  // of the rotation, for turning points and directions
        Vec3 scale;
    };
    const WorldPose& worldPose() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint32_t version_ = 0;
    mutable WorldPose pose_;
};

}  // namespace rc
