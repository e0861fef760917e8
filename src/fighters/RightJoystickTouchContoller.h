#pragma once
// Shows, hides and places the right stick pad in a scene that has only that one.
#include "fighters/RightJoystick.h"
#include "platform/core/behaviour.h"
#include "platform/render/ui_image.h"

namespace rc {

class RightJoystickTouchContoller : public Behaviour {
    RC_CLASS(RightJoystickTouchContoller)
  public:
    Handle<UIImage> rightJoystickBackgroundImage;
    bool rightJoyStickAlwaysVisible = false;
    Handle<UIImage> rightJoystickHandleImage;
    Handle<RightJoystick> rightJoystick;
    int rightSideFingerID = 0;
    RC_FIELDS(rightJoystickBackgroundImage, rightJoyStickAlwaysVisible, rightJoystickHandleImage,
              rightJoystick, rightSideFingerID)

    void start() override;
    void fixedUpdate() override;
};

}  // namespace rc
