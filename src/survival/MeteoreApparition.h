#pragma once
// Drops a pooled meteor from high above, at a random offset from the spawner, every fireTime
// seconds while Enable is set. Survival hangs it on the player's follower; a weapon power may switch
// it on and off.
#include <vector>

#include "platform/core/behaviour.h"

namespace rc {

class MeteoreApparition : public Behaviour {
    RC_CLASS(MeteoreApparition)
  public:
    static constexpr float kDropHeight = 40;

    Vec2 blocPoolPosition{10, 3};  // not used
    float fireTime = 10;
    Handle<GameObject> bloc;
    float MinPosition = 0;
    float MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    bool Enable = false;
    // Survival drops from high above its climb; a duel arena has a roof lower than that.
    float dropHeight = kDropHeight;
    RC_FIELDS(blocPoolPosition, fireTime, bloc, MinPosition, MaxPosition, pooledAmount, xpos, Enable,
              dropHeight)

    void awake() override;
    void CreaBlocs();
    RC_METHODS(&MeteoreApparition::CreaBlocs)

    const std::vector<Handle<GameObject>>& pool() const { return blocs; }

  private:
    std::vector<Handle<GameObject>> blocs;
};

}  // namespace rc
