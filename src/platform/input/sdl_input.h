#pragma once
// SDL events into the Input service: touch fingers and the left mouse button as fingers (lowest free
// id first, so the mouse is normally finger 0), W A S D / arrows / Escape / text keys, typed text and
// up to two gamepads (in the order they were connected).
#include <map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/input/input.h"

namespace rc {

class SdlInput {
  public:
    SdlInput(Input& input, SDL_Window* window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // True when the event was input and has been taken.
    bool handle(const SDL_Event& e);
    // Reads the gamepads' left sticks; once per frame.
    void pollGamepads();
    // The window lost focus: lift every key and finger so nothing stays held.
    void releaseAll();

    // Window coordinates (points, y down) to screen pixels (y up).
    Vec2 windowToScreen(float x, float y) const;

  private:
    int takeFinger();
    void addGamepad(int deviceIndex);
    void removeGamepad(SDL_JoystickID id);

    Input& input_;
    SDL_Window* window_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> touches_;
    int mouseFinger_ = -1;
    std::vector<int> used_;
    std::vector<SDL_GameController*> gamepads_;
};

}  // namespace rc
