#pragma once
// Keeps two anchors at a distance: a rigid rod, or with maxDistanceOnly a rope that only pulls.
#include "platform/physics/joint2d.h"

namespace rc {

class DistanceJoint2D final : public Joint2D {
    RC_CLASS(DistanceJoint2D)
  public:
    bool autoConfigureDistance = true;  // the distance the anchors have when the joint is made
    float distance = 1;                 // m
    bool maxDistanceOnly = false;
    RC_FIELDS(connectedBody, enableCollision, autoConfigureConnectedAnchor, anchor, connectedAnchor,
              autoConfigureDistance, distance, maxDistanceOnly)

    // The connected anchor is where the rope is tied, not copied from this end (that would make it zero).
    DistanceJoint2D() { autoConfigureConnectedAnchor = false; }

    float currentDistance() const;
    std::optional<std::string> fieldProblem() const override;

  protected:
    b2Joint* createNative(b2World& world, const Frame& f) override;
    void applySettings() override;

  private:
    float appliedDistance_ = -1;
    bool appliedRope_ = false;
};

}  // namespace rc
