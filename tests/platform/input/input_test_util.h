/*
 * Builds a small world whose canvas holds two pads and keeps, for each pad, a log of the pointer
 * events that reach it. A test injects touches, keys or sticks through `input`, calls `frames` so
 * that the world handles them, and then compares `left->log` or `right->log` with what it expects.
 * Injecting alone changes no log, so a test that skips `frames` sees nothing.
 */
#pragma once
// A UI with two stick pads and a recorder of the pointer events each receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/input/stick_pad.h"
#include "platform/render/canvas.h"
#include "platform/render/ui_image.h"

namespace rc::inputtest {

struct PointerLog {
    struct Entry {
        std::string what;  // "down", "drag", "up", "click"
        Vec2 position, delta;
        int pointer;
        // Leaving the id out lets the log of a key press equal the log of a touch that used
        // another finger.
        bool operator==(const Entry& o) const {
            return what == o.what && position == o.position && delta == o.delta;  // not the finger id
        }
    };
    std::vector<Entry> entries;
};

inline std::ostream& operator<<(std::ostream& os, const PointerLog::Entry& e) {
    return os << e.what << "(" << e.position.x << "," << e.position.y << " d " << e.delta.x << ","
              << e.delta.y << " #" << e.pointer << ")";
}

class PointerRecorder : public Behaviour, public PointerHandler {
    RC_CLASS(PointerRecorder)
  public:
    PointerLog log;
    // Each event overwrites it, so it tells only about the latest one.
    Camera* lastCamera = nullptr;
    void onPointerDown(const PointerEvent& e) override { add("down", e); }
    void onDrag(const PointerEvent& e) override { add("drag", e); }
    void onPointerUp(const PointerEvent& e) override { add("up", e); }
    void onPointerClick(const PointerEvent& e) override { add("click", e); }

  private:
    void add(const char* what, const PointerEvent& e) {
        log.entries.push_back({what, e.position, e.delta, e.pointerId});
        lastCamera = e.pressEventCamera;
    }
};

// 1280x720 screen; pads 200x200 centred at (200, 200) and (1080, 200).
struct PadWorld {
    World world{1};
    Input& input;
    Canvas* canvas;
    PointerRecorder* left;
    PointerRecorder* right;

    // `world` is declared before `input`, so it is already built when the reference is bound.
    PadWorld() : input(world.service<Input>()) {
        registerInputClasses(ClassRegistry::global());
        input.setScreenSize({1280, 720});
        canvas = world.createObject("Canvas")->add<Canvas>();
        left = pad("Left Joystick", PadSide::Left, {0, 0}, {200, 200});
        // The anchor is the bottom right corner, so the centre is at 1280 - 200 = 1080.
        right = pad("Right Joystick", PadSide::Right, {1, 0}, {-200, 200});
    }
    UIImage* image(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        auto* img = world.createObject(name, parent ? parent : &canvas->gameObject())->add<UIImage>();
        // With both anchors on one point, `sizeDelta` is the full size of the image.
        img->anchorMin = img->anchorMax = anchor;
        img->anchoredPosition = pos;
        img->sizeDelta = size;
        return img;
    }
    PointerRecorder* pad(const std::string& name, PadSide side, Vec2 anchor, Vec2 pos) {
        UIImage* img = image(name, anchor, pos, {200, 200});
        img->gameObject().add<StickPad>()->side = side;
        return img->gameObject().add<PointerRecorder>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
};

}  // namespace rc::inputtest
