#pragma once
// Keyboard keys, gamepad sticks and scripted sticks as fingers on the stick pads. W A S D drive the
// left pad and the arrows the right one; the first gamepad the left, the second the right; when only
// one pad is in the scene every source drives it. A source going active puts its pad's finger down on
// the pad's centre; its vector then drags the finger to centre + vector * half the pad size (the
// centre where it went down); when every source lets go the finger lifts.
#include <array>

#include "platform/input/input.h"
#include "platform/input/touch_tracker.h"

namespace rc {

class StickDriver {
  public:
    static constexpr float kGamepadDeadZone = 0.2f;

    void setKey(Key key, bool down);
    void releaseKeys();
    void setGamepad(int index, bool connected, Vec2 stick);
    void setScripted(PadSide side, bool active, Vec2 padUnits);

    void update(World& world, Vec2 screenSize, TouchTracker& touches);

    static int fingerId(PadSide side) { return Input::kStickFingerBase + static_cast<int>(side); }

  private:
    struct Source {
        bool active = false;
        Vec2 vector;
    };
    Source keySet(bool wasd) const;  // W A S D, or the arrows

    std::array<bool, 8> keys_{};  // W A S D Up Down Left Right
    std::array<Source, 2> gamepads_{};
    std::array<Source, 2> scripted_{};
    struct Finger {
        bool down = false;
        Vec2 center, at;
    };
    std::array<Finger, 2> fingers_{};
};

}  // namespace rc
