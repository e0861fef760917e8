#pragma once
// A background layer scrolling against the camera's movement; it can take the sky's colour.
#include "platform/core/behaviour.h"
#include "platform/render/line_renderer.h"

namespace rc {

class Parralax : public Behaviour {
    RC_CLASS(Parralax)
  public:
    Handle<GameObject> Camera;
    Handle<LineRenderer> Background;
    Vec2 ActualCamPos;
    Vec2 PastCamPos;
    float Speed = 0;
    bool AdaptColor = false;
    RC_FIELDS(Camera, Background, ActualCamPos, PastCamPos, Speed, AdaptColor)

    // Delayed call: takes the sky colour once the match set-up has chosen it.
    void Colorisation();
    RC_METHODS(&Parralax::Colorisation)

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace rc
