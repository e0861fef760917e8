#pragma once
// Switches its knock-back field on whenever this object is switched on.
#include "platform/core/behaviour.h"

namespace rc {

class explsionActiveKnockBack : public Behaviour {
    RC_CLASS(explsionActiveKnockBack)
  public:
    Handle<GameObject> KnockBack;
    RC_FIELDS(KnockBack)

    void onEnable() override;
};

}  // namespace rc
