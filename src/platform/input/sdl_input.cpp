/*
 * Translates SDL events into calls on Input. The mouse and the touch fingers draw their ids from
 * one pool, and an id returns to it when its finger lifts, so Input sees small numbers whatever
 * ids SDL uses. Positions pass through windowToScreen, which scales them and flips y. Buttons and
 * keys arrive through handle, while the sticks are read by pollGamepads, and the position of a
 * gamepad in the list decides which index it reports as.
 */
#include "platform/input/sdl_input.h"

#include <algorithm>

namespace rc {

namespace {

// Works on scancodes, which name physical positions, so W A S D keep their shape on other keyboard
// layouts. On false, out is left unset and must not be read.
bool keyFor(SDL_Scancode sc, Key& out) {
    switch (sc) {
        case SDL_SCANCODE_W:
            out = Key::W;
            return true;
        case SDL_SCANCODE_A:
            out = Key::A;
            return true;
        case SDL_SCANCODE_S:
            out = Key::S;
            return true;
        case SDL_SCANCODE_D:
            out = Key::D;
            return true;
        case SDL_SCANCODE_UP:
            out = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
            out = Key::Down;
            return true;
        case SDL_SCANCODE_LEFT:
            out = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
            out = Key::Right;
            return true;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            out = Key::Back;
            return true;
        case SDL_SCANCODE_BACKSPACE:
            out = Key::Backspace;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            out = Key::Enter;
            return true;
        case SDL_SCANCODE_V:
            out = Key::V;
            return true;
        default:
            return false;
    }
}

float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    // SDL's range is -32768 to 32767, so full negative travel divides to just under -1 and needs
    // the clamp.
    return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput(Input& input, SDL_Window* window) : input_(input), window_(window) {
    // Opens the gamepads already attached; SDL may also announce them by event, and addGamepad
    // skips the repeats.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) addGamepad(i);
}

SdlInput::~SdlInput() {
    for (auto* c : gamepads_) SDL_GameControllerClose(c);
}

Vec2 SdlInput::windowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 screen = input_.screenSize();
    // The window size and the screen size can differ. With a 640x360 window and a 1280x720 screen
    // both scales are 2, so window point (100, 50) becomes (200, 720 - 100) = (200, 620). The max
    // keeps a zero-sized window from dividing by zero.
    float sx = screen.x / static_cast<float>(std::max(1, ww)),
          sy = screen.y / static_cast<float>(std::max(1, wh));
    return {x * sx, screen.y - y * sy};
}

int SdlInput::takeFinger() {
    // Lowest id not in use: with 0 and 2 taken the result is 1. The caller has to erase the id
    // from used_ when the finger lifts.
    int id = 0;
    while (std::find(used_.begin(), used_.end(), id) != used_.end()) ++id;
    used_.push_back(id);
    return id;
}

void SdlInput::addGamepad(int deviceIndex) {
    // Input has two gamepad slots, so further devices are not opened.
    if (!SDL_IsGameController(deviceIndex) || gamepads_.size() >= 2) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device index can shift as devices come and go, so an already open gamepad is recognised by
    // its instance id.
    for (auto* c : gamepads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) gamepads_.push_back(c);
}

void SdlInput::removeGamepad(SDL_JoystickID id) {
    for (auto it = gamepads_.begin(); it != gamepads_.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            // Later gamepads move down one place: when the first of two is removed, the second
            // becomes index 0 and its stick is reported there from the next poll.
            gamepads_.erase(it);
            break;
        }
    // Clears the slots past the end of the list, so a stick held at the moment of unplugging
    // doesn't stay pushed.
    for (int i = static_cast<int>(gamepads_.size()); i < 2; ++i) input_.setGamepad(i, false, {});
}

void SdlInput::pollGamepads() {
    for (int i = 0; i < 2; ++i) {
        if (i >= static_cast<int>(gamepads_.size())) {
            input_.setGamepad(i, false, {});
            continue;
        }
        SDL_GameController* c = gamepads_[static_cast<size_t>(i)];
        // SDL's y axis points down.
        input_.setGamepad(i, true, {axis(c, SDL_CONTROLLER_AXIS_LEFTX), -axis(c, SDL_CONTROLLER_AXIS_LEFTY)});
    }
}

void SdlInput::releaseAll() {
    input_.releaseKeys();
    // Canceled rather than Ended, so the UI delivers an up but no click. The position is zero, and
    // handlers see that value in the up event.
    for (auto& [key, finger] : touches_) input_.injectTouch(finger, TouchPhase::Canceled, {});
    touches_.clear();
    if (mouseFinger_ >= 0) input_.injectTouch(mouseFinger_, TouchPhase::Canceled, {});
    mouseFinger_ = -1;
    // Ids can be handed out again at once, because the tracker puts off a new press until the
    // canceled finger has had its frame. Later motion or up events of the old fingers find no
    // entry and are ignored.
    used_.clear();
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send a touch as mouse events; taking those would press twice for one
            // finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            // A second down without an up keeps the same id, so no id leaks from the pool.
            if (mouseFinger_ < 0) mouseFinger_ = takeFinger();
            input_.injectTouch(
                mouseFinger_, TouchPhase::Began,
                windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // Motion without the button held is no touch, so hovering produces nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || mouseFinger_ < 0) return true;
            input_.injectTouch(
                mouseFinger_, TouchPhase::Moved,
                windowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseFinger_ < 0)
                return true;
            input_.injectTouch(
                mouseFinger_, TouchPhase::Ended,
                windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            // Freed only after the end is queued, so a new press that reuses the id stays behind
            // it in the queue.
            std::erase(used_, mouseFinger_);
            mouseFinger_ = -1;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // Finger positions are fractions of the window, so they are first turned into window
            // points: 0.5 across a 640 wide window is 320.
            Vec2 p =
                windowToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            // A finger id is paired with its touch device, so equal finger ids on two devices stay
            // apart.
            auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
            auto it = touches_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                if (it == touches_.end()) it = touches_.emplace(key, takeFinger()).first;
                input_.injectTouch(it->second, TouchPhase::Began, p);
            } else if (it != touches_.end()) {
                bool up = e.type == SDL_FINGERUP;
                input_.injectTouch(it->second, up ? TouchPhase::Ended : TouchPhase::Moved, p);
                if (up) {
                    std::erase(used_, it->second);
                    touches_.erase(it);
                }
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            if (!keyFor(e.key.keysym.scancode, k)) return false;
            // Auto-repeat passes only for Backspace, so holding it goes on erasing; other keys
            // count once per press.
            if (e.key.repeat && k != Key::Backspace) return true;
            input_.setKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            input_.injectText(e.text.text);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            addGamepad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removeGamepad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK || e.cbutton.button == SDL_CONTROLLER_BUTTON_B)
                input_.setKey(Key::Back, e.type == SDL_CONTROLLERBUTTONDOWN);
            // A or Start: closes a full-screen card, and replays at the survival end of run; Y watches the
            // video.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A ||
                e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                // Both keys are sent because they serve different states: Accept answers a holder,
                // while Enter sets the bit for pressed() and finishes text editing.
                input_.setKey(Key::Accept, e.type == SDL_CONTROLLERBUTTONDOWN);
                input_.setKey(Key::Enter, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_Y)
                input_.setKey(Key::V, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

}  // namespace rc
