#pragma once
// Marks a UI image as one side's on-screen stick pad, so keyboard, gamepads and Input::injectStick can
// press it like a finger. The game's joystick behaviour sits on the same object and gets the pointer
// events.
#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/input/input.h"

namespace rc {

RC_ENUM_NAMES(PadSide, "Left", "Right")

class StickPad : public Component {
    RC_CLASS(StickPad)
  public:
    PadSide side = PadSide::Left;
    RC_FIELDS(side)
};

}  // namespace rc
