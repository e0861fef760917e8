#pragma once
// Mirrors a fighter's skin sprite to face the way it last steered.
#include "fighters/PlayerDirection.h"
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class SkinOrientation : public Behaviour {
    RC_CLASS(SkinOrientation)
  public:
    Handle<PlayerDirection> dir;
    Handle<SpriteRenderer> skin;
    float orientation = 1;  // +1 or -1, as the sprite is drawn
    Vec2 direction;
    RC_FIELDS(dir, skin, orientation, direction)

    // Repeating call: follows the steering direction.
    void inclineTime();
    RC_METHODS(&SkinOrientation::inclineTime)

    void start() override;
};

}  // namespace rc
