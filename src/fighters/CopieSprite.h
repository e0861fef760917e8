#pragma once
// Shows its sprite exactly while another sprite is shown.
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class CopieSprite : public Behaviour {
    RC_CLASS(CopieSprite)
  public:
    Handle<SpriteRenderer> SpriteCopie;
    RC_FIELDS(SpriteCopie)

    void update() override;
};

}  // namespace rc
