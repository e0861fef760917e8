#pragma once
// UI pointer events. A behaviour (or component) on a UI image's object derives from PointerHandler as
// well and overrides what it needs; the event system finds the handlers by dynamic_cast:
//   class LeftJoystick : public Behaviour, public PointerHandler { ... };
// A touch that begins over a raycast-target image goes to the first object from that image upwards
// with a handler; that object then gets the drags and the up of that finger, wherever it moves.
#include "platform/core/math.h"

namespace rc {

class Camera;
class GameObject;

struct PointerEvent {
    int pointerId = 0;                   // the finger
    Vec2 position;                       // screen pixels, origin bottom left
    Vec2 delta;                          // since this pointer's previous event
    Vec2 pressPosition;                  // where it went down
    Camera* pressEventCamera = nullptr;  // the pressed canvas's world camera; null for overlay canvases
    GameObject* pointerPress = nullptr;  // the object receiving the press
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // Up over the same object it went down on.
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace rc
