#pragma once
// A bumper block: any contact flashes it green, and the flash fades over the next steps.
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class blockrepul : public Behaviour {
    RC_CLASS(blockrepul)
  public:
    Handle<SpriteRenderer> Bloc;
    float colorIntensity = 0;  // current green level
    RC_FIELDS(Bloc, colorIntensity)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void paint();
};

}  // namespace rc
