#pragma once
// The right on-screen stick: a pad image with a knob on child 1. Pointer events on the pad give the
// direction the right fighter, or a right-handed single player, reads every step, capped at 0.25 long.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/ui_image.h"

namespace rc {

class RightJoystick : public Behaviour, public PointerHandler {
    RC_CLASS(RightJoystick)
  public:
    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    Handle<UIImage> bgImage;
    Handle<UIImage> joystickKnobImage;
    Vec3 inputVector;
    Vec3 unNormalizedInput;
    std::vector<Vec3> fourCornersArray = std::vector<Vec3>(4);
    Vec2 bgImageStartPosition;
    bool IsTouching = false;
    RC_FIELDS(joystickStaysInFixedPosition, joystickHandleDistance, bgImage, joystickKnobImage, inputVector,
              unNormalizedInput, fourCornersArray, bgImageStartPosition, IsTouching)

    Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0}; }

    void awake() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
};

}  // namespace rc
