#pragma once
// Shows its objects (the second player's bar) only when a second player joined the survival run.
#include <vector>

#include "platform/core/behaviour.h"

namespace rc {

class AffichageDuo : public Behaviour {
    RC_CLASS(AffichageDuo)
  public:
    std::vector<Handle<GameObject>> Objets;
    RC_FIELDS(Objets)

    void awake() override;
};

}  // namespace rc
