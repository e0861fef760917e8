#pragma once
// A line drawn between two objects: the flail's string, the grapnel's rope, a set ink rope. The
// weapons that own such a line put its ends in their own step with `span`; a line nobody steps (an
// ink rope left in the arena) carries this behaviour and follows its two ends by itself. Once either
// end is gone or put away, the line is hidden rather than drawn to a stale point.
#include "platform/core/behaviour.h"
#include "platform/render/line_renderer.h"

namespace rc {

class LineBetween : public Behaviour {
    RC_CLASS(LineBetween)
  public:
    Handle<GameObject> from;
    Handle<GameObject> to;
    float z = -2;  // behind the fighters
    RC_FIELDS(from, to, z)

    // Two points, `a` then `b`, at depth `z`.
    static void span(LineRenderer* line, Vec2 a, Vec2 b, float z);

    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    void follow();
};

}  // namespace rc
