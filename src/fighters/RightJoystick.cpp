/*
 * Forwards pad events to the shared joystick_pad routines, giving drags the x range from the half
 * width to the screen's right edge.
 */
#include "fighters/RightJoystick.h"

#include "fighters/joystick_pad.h"
#include "platform/core/world.h"

namespace rc {

void RightJoystick::awake() { joystick_pad::create(*this, {1, 0}); }

// A press is handled as a drag, so the stick responds before the finger moves.
void RightJoystick::onPointerDown(const PointerEvent& e) { onDrag(e); }

void RightJoystick::onDrag(const PointerEvent& e) {
    Vec2 screen = world().service<Input>().screenSize();
    joystick_pad::drag(*this, e, joystick_pad::halfWidth(screen), screen.x);
}

void RightJoystick::onPointerUp(const PointerEvent&) { joystick_pad::release(*this); }

}  // namespace rc
