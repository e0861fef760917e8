/*
 * Looks up the stick and its knob image from the pad at start, then follows touches on the right
 * half of the screen each physics step. A finger landing there is remembered by id, and the lift
 * of that same finger returns the pad to its resting visibility.
 */
#include "fighters/RightJoystickTouchContoller.h"

#include "fighters/joystick_pad.h"
#include "fighters/pad_visibility.h"
#include "platform/core/world.h"

namespace rc {

void RightJoystickTouchContoller::start() {
    Log& log = world().log();
    UIImage* pad = rightJoystickBackgroundImage.get();
    rightJoystick = pad ? pad->gameObject().get<RightJoystick>() : nullptr;
    // Also covers a missing pad image, which leaves the stick null; the early return keeps the
    // null pad from being used below.
    if (!rightJoystick) {
        log.error("There is no RightJoystick script attached to Right Joystick game object.");
        return;
    }
    pad->setEnabled(rightJoyStickAlwaysVisible);
    rightJoystickHandleImage = pad_visibility::handleImageOf(pad);
    if (!rightJoystickHandleImage)
        log.error("There is no right joystick handle attached to this script.");
    else
        rightJoystickHandleImage->setEnabled(rightJoyStickAlwaysVisible);
}

void RightJoystickTouchContoller::fixedUpdate() {
    Input& input = world().service<Input>();
    Vec2 screen = input.screenSize();
    float half = joystick_pad::halfWidth(screen);
    pad_visibility::Side right{rightJoystickBackgroundImage.get(),
                               rightJoystickHandleImage.get(),
                               rightJoystick && !rightJoystick->joystickStaysInFixedPosition,
                               rightJoyStickAlwaysVisible,
                               half,
                               screen.x};
    for (const Touch& t : input.touches()) {
        // A touch exactly on the middle is ignored: with half at 500, x must exceed 500.
        if (t.phase == TouchPhase::Began && t.position.x > half) {
            rightSideFingerID = t.fingerId;
            // The id test on lift ignores position, so the finger may end on the left half and
            // still release this pad.
            pad_visibility::began(right, t, screen);
        } else if (t.phase == TouchPhase::Ended && t.fingerId == rightSideFingerID) {
            pad_visibility::show(right, rightJoyStickAlwaysVisible);
        }
    }
}

}  // namespace rc
