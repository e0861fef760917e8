/*
 * Declares the state that start and fixedUpdate share: the background images are the inputs from
 * which start fills the stick and knob handles, and the finger ids carry a touch from the step it
 * began to the step it ends.
 */
#pragma once
// Shows, hides and places both stick pads as fingers land and lift on each half of the screen.
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "platform/core/behaviour.h"
#include "platform/render/ui_image.h"

namespace rc {

class DualJoystickTouchContoller : public Behaviour {
    RC_CLASS(DualJoystickTouchContoller)
  public:
    Handle<UIImage> leftJoystickBackgroundImage;
    Handle<UIImage> rightJoystickBackgroundImage;
    // When false, start hides the pad and its knob; the flag is also the visibility a lifted
    // finger restores.
    bool leftJoystickAlwaysVisible = false;
    bool rightJoystickAlwaysVisible = false;
    Handle<UIImage> leftJoystickHandleImage;
    Handle<UIImage> rightJoystickHandleImage;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    int leftSideFingerID = 0;
    int rightSideFingerID = 0;
    RC_FIELDS(leftJoystickBackgroundImage, rightJoystickBackgroundImage, leftJoystickAlwaysVisible,
              rightJoystickAlwaysVisible, leftJoystickHandleImage, rightJoystickHandleImage, leftJoystick,
              rightJoystick, leftSideFingerID, rightSideFingerID)

    void start() override;
    void fixedUpdate() override;
};

}  // namespace rc
