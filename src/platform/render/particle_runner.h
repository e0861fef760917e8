#pragma once
// Steps every live particle system once per frame, after the frame's hooks, in scene order.
#include "platform/core/world.h"

namespace rc {

class ParticleRunner : public Service {
  public:
    explicit ParticleRunner(World& world) : world_(world) {}
    void frameEnd(float dt) override;

  private:
    World& world_;
};

}  // namespace rc
