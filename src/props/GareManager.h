#pragma once
// The warning lights of a train station: each light is red while its train is near the middle of the
// arena and dark green otherwise.
#include "platform/core/behaviour.h"

namespace rc {

class GareManager : public Behaviour {
    RC_CLASS(GareManager)
  public:
    Handle<GameObject> Train1, Train2;
    Handle<GameObject> AlarmeHaut, AlarmeBas;  // the upper and lower lights
    RC_FIELDS(Train1, Train2, AlarmeHaut, AlarmeBas)

    void awake() override;
    void update() override;
};

}  // namespace rc
