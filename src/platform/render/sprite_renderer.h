#pragma once
// Draws a vector sprite at its object's transform, tinted by `color` (multiplied).
#include "platform/core/reflect.h"
#include "platform/render/renderer2d.h"
#include "platform/render/sprite.h"

namespace rc {

class SpriteRenderer : public Renderer2D {
    RC_CLASS(SpriteRenderer)
  public:
    Asset<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    RC_FIELDS(sprite, color, flipX, flipY, sortingLayerName, sortingOrder)

    void draw(Painter& painter, const View& view) override;
    // Sprite-local to world, flips included.
    Affine localToWorld() const;
};

}  // namespace rc
