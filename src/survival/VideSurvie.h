#pragma once
// The void under the survival level's gaps: a fighter falling into it empties its own bar, which
// ends the run; anything else (opponents, meteors, blocks) is switched off and goes back to its pool.
#include "match/barre.h"
#include "platform/core/behaviour.h"

namespace rc {

class VideSurvie : public Behaviour {
    RC_CLASS(VideSurvie)
  public:
    Handle<barre> JoueurVIe;  // the first player's bar; found at creation when empty
    RC_FIELDS(JoueurVIe)

    void awake() override;
    void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rc
