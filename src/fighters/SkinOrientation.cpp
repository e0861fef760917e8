/*
 * Sets the sprite's horizontal flip every 0.4 s from the horizontal direction times orientation.
 */
#include "fighters/SkinOrientation.h"

namespace rc {

void SkinOrientation::start() {
    skin = getComponent<SpriteRenderer>();
    invokeRepeating("inclineTime", 0.7f, 0.4f);
}

void SkinOrientation::inclineTime() {
    // A zero direction is skipped, so a fighter at rest keeps its last facing.
    if (dir && dir->direction != Vec2{}) direction = dir->direction;
    if (!skin) return;
    float p = direction.x * orientation;
    if (p > 0.1f)
        skin->flipX = false;
    else if (p < 0.1f)
        skin->flipX = true;
}

}  // namespace rc
