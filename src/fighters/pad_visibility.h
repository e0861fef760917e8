#pragma once
// What both touch controllers do for one pad: show it (and place it, if it floats) when a finger
// lands on its half of the screen, and put its visibility back when that finger lifts.
#include "platform/input/input.h"
#include "platform/render/ui_image.h"

namespace rc::pad_visibility {

struct Side {
    UIImage* pad = nullptr;
    UIImage* handle = nullptr;
    bool floating = false;
    bool alwaysVisible = false;
    float minX = 0,
          maxX = 0;  // the half of the screen a floating pad's right edge stays in (minus its width)
};

// The image on child 0 of the pad's object, or null.
UIImage* handleImageOf(UIImage* pad);

void began(const Side& s, const Touch& t, Vec2 screen);
void show(const Side& s, bool shown);

}  // namespace rc::pad_visibility
