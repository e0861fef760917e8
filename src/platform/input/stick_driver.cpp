/*
 * Turns held keys, gamepad sticks and scripted sticks into finger events on the stick pads. The
 * setters only store state; update, run once per frame before the tracker advances, finds the
 * pads, routes and sums the sources, and compares the result with what each finger did last. From
 * that it pushes a press, a move or an end, or nothing when the finger hasn't moved.
 */
#include "platform/input/stick_driver.h"

#include "platform/input/stick_pad.h"
#include "platform/render/ui_image.h"

namespace rc {

void StickDriver::setKey(Key key, bool down) {
    int i = static_cast<int>(key);
    // Relies on the first eight Key values being the movement keys in this order; others are
    // ignored.
    if (i >= 0 && i < 8) keys_[static_cast<size_t>(i)] = down;
}

void StickDriver::releaseKeys() { keys_.fill(false); }

void StickDriver::setGamepad(int index, bool connected, Vec2 stick) {
    if (index < 0 || index > 1) return;
    Source& s = gamepads_[static_cast<size_t>(index)];
    // The dead zone is a cut-off, not a rescale: a length of 0.19 gives nothing, while 0.2 gives
    // 0.2.
    s.active = connected && stick.length() >= kGamepadDeadZone;
    s.vector = s.active ? Vec2::clampMagnitude(stick, 1.0f) : Vec2{};
}

void StickDriver::setScripted(PadSide side, bool active, Vec2 padUnits) {
    // Not clamped to the unit circle, so a script can reach a pad's corner with (1, 1).
    scripted_[static_cast<size_t>(side)] = {active, active ? padUnits : Vec2{}};
}

StickDriver::Source StickDriver::keySet(bool wasd) const {
    auto held = [&](Key k) { return keys_[static_cast<size_t>(k)]; };
    const bool up = held(wasd ? Key::W : Key::Up), down = held(wasd ? Key::S : Key::Down);
    const bool left = held(wasd ? Key::A : Key::Left), right = held(wasd ? Key::D : Key::Right);
    Source s;
    s.active = up || down || left || right;
    // W and D give (1, 1), shortened to about (0.71, 0.71), so diagonals are no stronger than
    // straight pushes. A and D together cancel to zero but stay active, which keeps the finger
    // down at the centre.
    s.vector = Vec2::clampMagnitude(
        Vec2{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)}, 1.0f);
    return s;
}

void StickDriver::update(World& world, Vec2 screen, TouchTracker& touches) {
    std::array<UIImage*, 2> pads{};
    for (StickPad* p : world.findAll<StickPad>(false)) {
        auto& slot = pads[static_cast<size_t>(p->side)];
        // The first active pad found for a side is used.
        if (!slot && p->isActiveAndEnabled()) slot = p->gameObject().get<UIImage>();
    }
    // Where a source of a side goes: its own pad, else the only one there is.
    auto route = [&](int side) {
        if (pads[static_cast<size_t>(side)]) return side;
        if (pads[static_cast<size_t>(1 - side)]) return 1 - side;
        // With no pad at all, the source is ignored.
        return -1;
    };
    std::array<Source, 2> scripted{}, summed{};
    auto add = [&](std::array<Source, 2>& into, int side, const Source& s) {
        int to = route(side);
        if (to < 0 || !s.active) return;
        into[static_cast<size_t>(to)].active = true;
        // Sources on one pad add up: with a single pad, W and the right arrow make (1, 1), which
        // is clamped further down.
        into[static_cast<size_t>(to)].vector += s.vector;
    };
    add(summed, 0, keySet(true));
    add(summed, 1, keySet(false));
    add(summed, 0, gamepads_[0]);
    add(summed, 1, gamepads_[1]);
    add(scripted, 0, scripted_[0]);
    add(scripted, 1, scripted_[1]);

    for (int side = 0; side < 2; ++side) {
        auto sd = static_cast<size_t>(side);
        Finger& f = fingers_[sd];
        const int id = fingerId(static_cast<PadSide>(side));
        // A script overrides keys and gamepads on its pad.
        Source s = scripted[sd].active ? scripted[sd] : summed[sd];
        if (!scripted[sd].active) s.vector = Vec2::clampMagnitude(s.vector, 1.0f);
        UIImage* pad = pads[sd];
        if (!pad || !s.active) {
            // Also lifts the finger when its pad disappears while held, at the last position sent.
            if (f.down) touches.push(id, TouchPhase::Ended, f.at);
            f.down = false;
            continue;
        }
        Rect r = uiFrameOf(pad->gameObject(), screen).rect;
        if (!f.down) {
            f.down = true;
            f.center = f.at = r.center();
            touches.push(id, TouchPhase::Began, f.at);
            // The press takes a frame of its own at the centre; the drag starts on the next
            // update.
            continue;
        }
        // Measured from the centre at press time, even if the pad has moved since. With centre
        // (150, 150), width 200 and vector (0.5, 0), the finger goes to (200, 150).
        Vec2 to = f.center + Vec2{s.vector.x * r.width * 0.5f, s.vector.y * r.height * 0.5f};
        if (to != f.at) {
            f.at = to;
            touches.push(id, TouchPhase::Moved, f.at);
        }
    }
}

}  // namespace rc
