/*
 * Copies the referenced sprite renderer's enabled flag onto its own each frame.
 */
#include "fighters/CopieSprite.h"

namespace rc {

void CopieSprite::update() {
    auto* own = getComponent<SpriteRenderer>();
    if (own && SpriteCopie) own->setEnabled(SpriteCopie->enabled());
}

}  // namespace rc
