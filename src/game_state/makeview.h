#pragma once
// Makes a menu button pulse: its size swings 10% either way of the size it started with.
#include "platform/core/behaviour.h"

namespace rc {

class makeview final : public Behaviour {
    RC_CLASS(makeview)
  public:
    float taille = 1;  // current size
    float normaltaille = 1;
    float Maxtaille = 1.1f;
    float Mintaille = 1 / 1.1f;
    bool grow = true;
    bool newButtonGrwo = false;  // a flattened button: about half as high as wide
    RC_FIELDS(taille, normaltaille, Maxtaille, Mintaille, grow, newButtonGrwo)

    void start() override;
    void fixedUpdate() override;
};

}  // namespace rc
