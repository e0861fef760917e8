#pragma once
// Touches, the mouse as a finger, keyboard and gamepads driving the on-screen sticks.
// (Contract used by the headless driver; extend freely, keep these signatures.)
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace rc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class PadSide { Left, Right };
// Keys the game listens to; the window maps SDL keys onto these.
// Accept (a gamepad's A or Start) only answers a full-screen card.
enum class Key { W, A, S, D, Up, Down, Left, Right, Back, Backspace, Enter, V, Accept };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, origin bottom left, y up
    Vec2 deltaPosition;  // since the previous frame
};

class GameObject;
class StickDriver;
class TouchTracker;
class UIInputField;
class UiEventSystem;

class Input : public Service {
  public:
    explicit Input(World& world);
    ~Input() override;
    int order() const override { return -100; }  // before everything else in a frame
    // Builds this frame's touches, then hands them to the UI as pointer events.
    void frameBegin() override;
    void sceneUnloaded() override;

    // This frame's touches, as behaviours read them.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int i) const { return touches_[static_cast<size_t>(i)]; }
    const std::vector<Touch>& touches() const { return touches_; }

    // Synthetic input (headless driver, window events): takes effect at the next frameBegin.
    void injectTouch(int finger, TouchPhase phase, Vec2 screenPosition);
    // A finger on that side's pad at (x, y) in pad units (-1..1 from the pad centre).
    void injectStick(PadSide side, Vec2 padUnits);
    void releaseStick(PadSide side);

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 s) { screenSize_ = s; }

    // Keyboard and gamepads (from the window). The stick fingers have ids kStickFingerBase + side.
    static constexpr int kStickFingerBase = 1000;
    void setKey(Key key, bool down);
    void releaseKeys();                                          // focus lost: nothing stays held
    void setGamepad(int index, bool connected, Vec2 leftStick);  // index 0 or 1, y up, -1..1
    // Escape (or a gamepad's back button) went down since the previous frame: the home button.
    bool backPressed() const { return backPressed_; }
    // That key went down since the previous frame (a gamepad's A is Enter, its Y is V).
    bool pressed(Key key) const { return (pressed_ >> static_cast<unsigned>(key)) & 1u; }

    // Text typed into the focused input field, applied at the next frameBegin.
    void injectText(const std::string& utf8);
    UIInputField* textFocus() const;
    void setTextFocus(UIInputField* field);
    bool wantsTextInput() const { return textFocus() != nullptr; }

    // The object a finger is pressing through the UI, if any.
    GameObject* pointerPress(int finger) const;

  private:
    void heldFrame(Service& holder);

    struct TextOp {
        enum Kind { Type, Erase, Done } kind;
        std::string text;
    };

    World& world_;
    std::vector<Touch> touches_;
    Vec2 screenSize_{1280, 720};
    std::unique_ptr<TouchTracker> tracker_;
    std::unique_ptr<StickDriver> sticks_;
    std::unique_ptr<UiEventSystem> ui_;
    bool backPending_ = false, backPressed_ = false, backHeld_ = false, acceptPending_ = false;
    uint32_t pressedPending_ = 0, pressed_ = 0;
    std::vector<TextOp> text_;
    Handle<UIInputField> focus_;
};

}  // namespace rc
