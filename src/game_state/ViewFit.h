#pragma once
// Keeps a designed area of the scene in view on a screen of any shape: the camera's size grows until
// `minWidth` x `minHeight` world units fit, and never drops below `minHeight` / 2.
#include "platform/core/behaviour.h"

namespace rc {

class ViewFit final : public Behaviour {
    RC_CLASS(ViewFit)
  public:
    float minWidth = 17.8f;
    float minHeight = 10;
    RC_FIELDS(minWidth, minHeight)

    void awake() override { fit(); }
    void lateUpdate() override { fit(); }
    void fit();
};

}  // namespace rc
