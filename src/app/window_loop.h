#pragma once
// The desktop window: a resizable, high-DPI aware, vsynced window driving the world in real time.
// F11 or Alt+Enter toggles full screen. The world pauses while the window is in the background or
// unfocused. A content error (world.loadError()) is shown in place of the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rc {

class RasterTarget;
class World;

// Synthetic input pushed into SDL's own event queue, so it takes the same path as real events.
struct WindowEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Quit };
    int frame = 0;  // pushed just before this frame's events are read
    Kind kind = Kind::MouseDown;
    Vec2 position;  // screen pixels, origin bottom left
    int finger = 0;
    int scancode = 0;  // SDL_Scancode, for keys
};

struct WindowOptions {
    std::string title = "Ragclash";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    float maxFrameSeconds = 0.1f;  // lag clamp of one frame
    // Called just before each world.frame (a driver script applies its actions here) and after each
    // drawn frame. Returning false from `beforeFrame` closes the window (a script's quit).
    std::function<bool(World&, int frame)> beforeFrame;
    std::function<void(World&, int frame)> afterFrame;
    // For tests and demos: stop after this many drawn frames (0: until the window closes), push
    // `events` into SDL's queue, save the last frame as a PNG.
    int maxFrames = 0;
    std::vector<WindowEvent> events;
    std::string capturePng;
};

// The window and its renderer. Opening them takes about as long as loading the game's content, so
// the game opens the window first and loads meanwhile on another thread; nothing here touches a world.
struct OpenedWindow;
struct WindowCloser {
    void operator()(OpenedWindow* w) const;
};
using WindowHandle = std::unique_ptr<OpenedWindow, WindowCloser>;
// Empty, with `error` set ("cannot open a window: ..."), when there is no display or renderer.
WindowHandle openWindow(const WindowOptions& options, std::string& error);
// The picture the desktop shows for the window (title bar, task switcher).
void setWindowIcon(OpenedWindow& window, const RasterTarget& picture);

// Returns 0 when the window is closed (or maxFrames ran), 1 when no window could be opened. The
// first form opens its own window.
int runWindow(World& world, const WindowOptions& options);
int runWindow(World& world, const WindowOptions& options, WindowHandle window);

}  // namespace rc
