#pragma once
// A set ink piece, taken from its brush's pool: a bar stays as drawn; a crate squares itself up a
// quarter of the difference per side each step, then shrinks while its side is above 5.
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class solidEncre : public Behaviour {
    RC_CLASS(solidEncre)
  public:
    static constexpr float kSquareWithin = 0.1f;
    static constexpr float kLargestSide = 5;

    float xDim = 0;
    float yDim = 0;
    float DimChanger = 0;
    Handle<SpriteRenderer> Box;
    Handle<SpriteRenderer> barAcier;
    RC_FIELDS(xDim, yDim, DimChanger, Box, barAcier)

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace rc
