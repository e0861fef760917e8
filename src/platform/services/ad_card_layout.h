#pragma once
// Where the house advert card sits on a screen of any shape: the panel and its close button, in screen
// pixels (origin bottom left, y up). The drawing and the tap test both read it.
#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace rc {

struct AdCardLayout {
    Rect panel;
    Rect close;      // the round close button at the panel's top right
    float unit = 1;  // text size base: a share of the screen's short side
};

AdCardLayout adCardLayout(Vec2 screen);

}  // namespace rc
