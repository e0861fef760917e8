#pragma once
// Drops a pooled block at a random place of the level: first after TimeDepartBloc seconds, then
// every fireTime seconds, for as long as it exists.
#include <vector>

#include "platform/core/behaviour.h"

namespace rc {

class Createrrain : public Behaviour {
    RC_CLASS(Createrrain)
  public:
    Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    Handle<GameObject> bloc;
    float MinPosition = 0;
    float MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    float ypos = 0;
    float hauteurObjectmin = 0;
    float hauteurObjectmax = 0;
    float TimeDepartBloc = 5;
    int mirroir = 0;  // not used
    RC_FIELDS(blocPoolPosition, fireTime, bloc, MinPosition, MaxPosition, pooledAmount, xpos, ypos,
              hauteurObjectmin, hauteurObjectmax, TimeDepartBloc, mirroir)

    void awake() override;
    void CreaBlocs();
    RC_METHODS(&Createrrain::CreaBlocs)

    const std::vector<Handle<GameObject>>& pool() const { return blocs; }

  private:
    std::vector<Handle<GameObject>> blocs;
};

}  // namespace rc
