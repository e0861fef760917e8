/*
 * Forwards pad events to the shared joystick_pad routines, giving drags the x range from 0 to the
 * half width.
 */
#include "fighters/LeftJoystick.h"

#include "fighters/joystick_pad.h"
#include "platform/core/world.h"

namespace rc {

void LeftJoystick::awake() { joystick_pad::create(*this, {0, 0}); }

// A press is handled as a drag, so the stick responds before the finger moves.
void LeftJoystick::onPointerDown(const PointerEvent& e) { onDrag(e); }

void LeftJoystick::onDrag(const PointerEvent& e) {
    Vec2 screen = world().service<Input>().screenSize();
    joystick_pad::drag(*this, e, 0, joystick_pad::halfWidth(screen));
}

void LeftJoystick::onPointerUp(const PointerEvent&) { joystick_pad::release(*this); }

}  // namespace rc
