/*
 * At start, looks up each pad's stick and knob image from its background image; then, each physics
 * step, scans the touches and hands a new finger to the side of the screen it landed on. The
 * finger id stored at that moment decides which pad a later lift returns to its resting
 * visibility. Both sides follow the same steps and differ in their fields and bounds.
 */
#include "fighters/DualJoystickTouchContoller.h"

#include "fighters/joystick_pad.h"
#include "fighters/pad_visibility.h"
#include "platform/core/world.h"

namespace rc {

void DualJoystickTouchContoller::start() {
    Log& log = world().log();
    // A missing image and an image without the stick both leave the handle null, so one check
    // covers both and the pad is used only when it exists.
    UIImage* leftPad = leftJoystickBackgroundImage.get();
    leftJoystick = leftPad ? leftPad->gameObject().get<LeftJoystick>() : nullptr;
    if (!leftJoystick) {
        log.error("There is no LeftJoystick script attached to the Left Joystick game object.");
    } else {
        leftPad->setEnabled(leftJoystickAlwaysVisible);
        leftJoystickHandleImage = pad_visibility::handleImageOf(leftPad);
        if (!leftJoystickHandleImage)
            log.error("There is no left joystick handle image attached to this script.");
        else
            leftJoystickHandleImage->setEnabled(leftJoystickAlwaysVisible);
    }
    UIImage* rightPad = rightJoystickBackgroundImage.get();
    rightJoystick = rightPad ? rightPad->gameObject().get<RightJoystick>() : nullptr;
    if (!rightJoystick) {
        log.error("There is no RightJoystick script attached to Right Joystick game object.");
    } else {
        rightPad->setEnabled(rightJoystickAlwaysVisible);
        rightJoystickHandleImage = pad_visibility::handleImageOf(rightPad);
        if (!rightJoystickHandleImage)
            log.error("There is no right joystick handle attached to this script.");
        else
            rightJoystickHandleImage->setEnabled(rightJoystickAlwaysVisible);
    }
}

void DualJoystickTouchContoller::fixedUpdate() {
    Input& input = world().service<Input>();
    Vec2 screen = input.screenSize();
    float half = joystick_pad::halfWidth(screen);
    // Rebuilt each step, so a changed screen size or visibility flag takes effect at once. The
    // third value is true only when the stick exists and isn't fixed in place.
    pad_visibility::Side left{leftJoystickBackgroundImage.get(),
                              leftJoystickHandleImage.get(),
                              leftJoystick && !leftJoystick->joystickStaysInFixedPosition,
                              leftJoystickAlwaysVisible,
                              0,
                              half};
    pad_visibility::Side right{rightJoystickBackgroundImage.get(),
                               rightJoystickHandleImage.get(),
                               rightJoystick && !rightJoystick->joystickStaysInFixedPosition,
                               rightJoystickAlwaysVisible,
                               half,
                               screen.x};
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Began) {
            // A touch exactly on the middle starts neither pad: with half at 500, x = 499 goes
            // left, 501 goes right and 500 matches no branch.
            if (t.position.x < half) {
                leftSideFingerID = t.fingerId;
                pad_visibility::began(left, t, screen);
            } else if (t.position.x > half) {
                rightSideFingerID = t.fingerId;
                pad_visibility::began(right, t, screen);
            }
        } else if (t.phase == TouchPhase::Ended) {
            // Matched by id, not position, so a finger that slid over the middle still ends the
            // pad it started on.
            if (t.fingerId == leftSideFingerID) pad_visibility::show(left, leftJoystickAlwaysVisible);
            if (t.fingerId == rightSideFingerID) pad_visibility::show(right, rightJoystickAlwaysVisible);
        }
    }
}

}  // namespace rc
