/*
 * Gathers touches, stick states, keys and typed text between frames and applies them together in
 * frameBegin. Stick sources first become fingers in the shared tracker, the tracker then builds
 * the frame's touch list, queued text goes to the focused field, and last the UI turns the touches
 * into pointer events. While the world has a holder, that service gets the new taps and back
 * presses instead, and the rest of the frame's work is skipped.
 */
#include "platform/input/input.h"

#include "platform/input/stick_driver.h"
#include "platform/input/touch_tracker.h"
#include "platform/input/ui_event_system.h"
#include "platform/render/ui_input_field.h"

namespace rc {

Input::Input(World& world)
    : world_(world),
      tracker_(std::make_unique<TouchTracker>()),
      sticks_(std::make_unique<StickDriver>()),
      ui_(std::make_unique<UiEventSystem>()) {}

Input::~Input() = default;

void Input::injectTouch(int finger, TouchPhase phase, Vec2 p) { tracker_->push(finger, phase, p); }

void Input::injectStick(PadSide side, Vec2 padUnits) { sticks_->setScripted(side, true, padUnits); }

void Input::releaseStick(PadSide side) { sticks_->setScripted(side, false, {}); }

void Input::setKey(Key key, bool down) {
    // One bit per key by its place in the enum: Back is 8, so it sets 1 << 8 = 256, which
    // pressed() shifts back down.
    if (down) pressedPending_ |= 1u << static_cast<unsigned>(key);
    switch (key) {
        case Key::Accept:
            if (down) acceptPending_ = true;
            break;
        case Key::Back:
            // Repeated downs with no up between them count as one back press.
            if (down && !backHeld_) backPending_ = true;
            backHeld_ = down;
            break;
        case Key::Backspace:
            if (down) text_.push_back({TextOp::Erase, {}});
            break;
        case Key::Enter:
            if (down) text_.push_back({TextOp::Done, {}});
            break;
        case Key::V:
            break;
        default:
            sticks_->setKey(key, down);
            break;
    }
}

void Input::releaseKeys() {
    sticks_->releaseKeys();
    // If the key's up is lost along with the focus, a stale flag here would swallow the next back
    // press.
    backHeld_ = false;
}

void Input::setGamepad(int index, bool connected, Vec2 stick) {
    sticks_->setGamepad(index, connected, stick);
}

void Input::injectText(const std::string& utf8) {
    if (!utf8.empty()) text_.push_back({TextOp::Type, utf8});
}

UIInputField* Input::textFocus() const { return focus_.get(); }

void Input::setTextFocus(UIInputField* field) { focus_ = field; }

GameObject* Input::pointerPress(int finger) const { return ui_->pressed(finger); }

void Input::sceneUnloaded() {
    ui_->reset();
    focus_ = nullptr;
}

// Under a full-screen service the game hears nothing: new touches and back presses go to the service.
void Input::heldFrame(Service& holder) {
    tracker_->advance(touches_);
    bool back = backPending_ || acceptPending_;
    backPending_ = backPressed_ = acceptPending_ = false;
    text_.clear();
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Began) holder.heldTap(t.position, screenSize_);
    if (back) holder.heldBack();
    // Readers of touches() see an empty list while held; the tracker keeps its own finger state.
    touches_.clear();
}

void Input::frameBegin() {
    if (Service* holder = world_.holder()) return heldFrame(*holder);
    // Has to come before advance, so that stick fingers pushed here show in this frame's touches.
    sticks_->update(world_, screenSize_, *tracker_);
    tracker_->advance(touches_);
    backPressed_ = backPending_;
    // An Accept with no holder is dropped; kept, it would close a card that opens later.
    backPending_ = acceptPending_ = false;
    pressed_ = pressedPending_;
    pressedPending_ = 0;

    std::vector<TextOp> ops;
    // Swapped out first, so text queued by a field's callback waits a frame and can't disturb this
    // loop.
    ops.swap(text_);
    for (const TextOp& op : ops) {
        // Asked again for every op, since an edit or blur may change the focus; with no field
        // left, the remaining ops are lost.
        UIInputField* f = textFocus();
        if (!f) break;
        switch (op.kind) {
            case TextOp::Type:
                f->type(op.text);
                break;
            case TextOp::Erase:
                f->backspace();
                break;
            case TextOp::Done:
                f->blur();
                break;
        }
    }

    ui_->process(world_, touches_, screenSize_, *this);
}

}  // namespace rc
