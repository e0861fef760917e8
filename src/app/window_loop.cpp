/*
 * Opens an SDL window and runs the world in it until something ends the loop. openWindow builds
 * window and renderer as one owned handle, which runWindow takes over and destroys on return. Each
 * pass reads the output size, queues the synthetic events of that frame and drains SDL's queue,
 * then advances, draws and presents. While paused, a pass stops after the queue and waits, so the
 * world and the frame number stand still. beforeFrame runs ahead of the world's step and can end
 * the loop; afterFrame runs once the picture is presented.
 */
#include "app/window_loop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/frame_drawer.h"
#include "platform/render/raster_target.h"
#include "platform/render/sdl_target.h"

namespace rc {

// Owns both SDL objects and one reference on the SDL subsystems. Either pointer may be null, so a
// half-finished openWindow cleans up through the same destructor.
struct OpenedWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsynced = false;
    ~OpenedWindow() {
        // The renderer draws into the window, so it goes first; the subsystems close last because
        // both destroy calls need video running.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
};

// Defined here because the header only declares OpenedWindow, and delete needs the full type to
// run its destructor.
void WindowCloser::operator()(OpenedWindow* w) const { delete w; }

namespace {

void pushEvent(const WindowEvent& we, SDL_Window* window, Vec2 screen) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // Screen pixels back to window points.
    float px = we.position.x * static_cast<float>(ww) / std::max(1.0f, screen.x);
    // SDL counts y from the top, the event from the bottom. With 1600x1200 output pixels in an
    // 800x600 window, (400, 300) becomes x = 400 * 800 / 1600 = 200 and y = (1200 - 300) * 600 /
    // 1200 = 450.
    float py = (screen.y - we.position.y) * static_cast<float>(wh) / std::max(1.0f, screen.y);
    SDL_Event e{};
    Uint32 id = SDL_GetWindowID(window);
    switch (we.kind) {
        case WindowEvent::Kind::MouseDown:
        case WindowEvent::Kind::MouseUp:
            e.type = we.kind == WindowEvent::Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = we.kind == WindowEvent::Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(px);
            e.button.y = static_cast<Sint32>(py);
            break;
        case WindowEvent::Kind::MouseMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            // A synthetic move counts as a drag with the left button held.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = static_cast<Sint32>(px);
            e.motion.y = static_cast<Sint32>(py);
            break;
        case WindowEvent::Kind::FingerDown:
        case WindowEvent::Kind::FingerMove:
        case WindowEvent::Kind::FingerUp:
            e.type = we.kind == WindowEvent::Kind::FingerDown   ? SDL_FINGERDOWN
                     : we.kind == WindowEvent::Kind::FingerMove ? SDL_FINGERMOTION
                                                                : SDL_FINGERUP;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = we.finger;
            // SDL gives finger positions as fractions of the window, so the point 200, 450 from
            // above becomes 0.25, 0.75.
            e.tfinger.x = px / static_cast<float>(std::max(1, ww));
            e.tfinger.y = py / static_cast<float>(std::max(1, wh));
            e.tfinger.pressure = 1;
            e.tfinger.windowID = id;
            break;
        case WindowEvent::Kind::KeyDown:
        case WindowEvent::Kind::KeyUp:
            e.type = we.kind == WindowEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = id;
            e.key.state = we.kind == WindowEvent::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = static_cast<SDL_Scancode>(we.scancode);
            // The key symbol follows from the scancode under the current keyboard layout, as it
            // does for a real key press.
            e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
            break;
        case WindowEvent::Kind::Quit:
            e.type = SDL_QUIT;
            break;
    }
    SDL_PushEvent(&e);
}

// Reads back what is drawn but not yet presented, so it has to run before SDL_RenderPresent; after
// that the back buffer's content is undefined. The size is in output pixels, which can exceed the
// window's size in points on a high-DPI display.
bool capture(SDL_Renderer* renderer, const std::string& path, World& world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The PNG is written only when the read succeeds. The row length comes from the surface, as
    // SDL may pad rows.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) world.log().error("window capture " + path + ": " + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void toggleFullscreen(SDL_Window* window) {
    // The desktop flag includes the plain fullscreen bit, so either kind of full screen counts and
    // goes back to a window.
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

WindowHandle openWindow(const WindowOptions& opts, std::string& error) {
    // We turn touches and the mouse into fingers ourselves; SDL's copies of each would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // No handle exists yet, so a failed start is not followed by the destructor's
    // SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    WindowHandle win(new OpenedWindow);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    win->window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, opts.width), std::max(1, opts.height), flags);
    if (!win->window) {
        // The message is copied before the handle is destroyed, since the destructor's own SDL
        // calls could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (opts.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    win->renderer = SDL_CreateRenderer(win->window, -1, rflags);
    // Without a usable accelerated driver the software renderer still gives a picture.
    if (!win->renderer) win->renderer = SDL_CreateRenderer(win->window, -1, SDL_RENDERER_SOFTWARE);
    if (!win->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(win->renderer, &info);
    // Asks the renderer instead of trusting opts, since a driver may not grant vsync. If the info
    // call fails, the flags stay zero and runWindow paces itself.
    win->vsynced = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_StopTextInput();  // only while an input field has focus
    return win;
}

void setWindowIcon(OpenedWindow& window, const RasterTarget& picture) {
    // The surface borrows the picture's pixels instead of copying them, hence the const_cast.
    // Freeing it leaves them with their owner.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels()), picture.width(),
                                           picture.height(), 32, picture.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window.window, s);  // SDL keeps its own copy
    SDL_FreeSurface(s);
}

int runWindow(World& world, const WindowOptions& opts) {
    std::string error;
    WindowHandle win = openWindow(opts, error);
    if (!win) {
        world.log().error(error);
        return 1;
    }
    return runWindow(world, opts, std::move(win));
}

// Takes the handle by value, so the window closes on every way out. The bridge and the target are
// given raw pointers from it; as locals they are destroyed first.
int runWindow(World& world, const WindowOptions& opts, WindowHandle window) {
    if (!window) return 1;
    OpenedWindow& win = *window;

    Input& input = world.service<Input>();
    SdlInput bridge(input, win.window);
    SdlTarget target(win.renderer);
    bool textInput = false;

    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true, paused = false;
    int frame = 0;
    while (running) {
        int w = 0, h = 0;
        // Read again each pass because the window can be resized or moved to a display with
        // another scale.
        SDL_GetRendererOutputSize(win.renderer, &w, &h);
        input.setScreenSize({static_cast<float>(w), static_cast<float>(h)});
        for (const WindowEvent& we : opts.events)
            if (we.frame == frame) pushEvent(we, win.window, input.screenSize());

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    // The rest of the queue is still drained, but the loop then leaves before
                    // another frame is stepped.
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_CLOSE:
                            running = false;
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN:
                            paused = true;
                            // Key and button releases may go to another window from now on, so
                            // held input is let go here.
                            bridge.releaseAll();
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SHOWN:
                            paused = false;
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERBACKGROUND:
                    paused = true;
                    bridge.releaseAll();
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    paused = false;
                    break;
                case SDL_KEYDOWN:
                    // Auto-repeats are left out, or holding the key would flip the mode back and
                    // forth. The press that toggles is not passed to the bridge.
                    if (!e.key.repeat &&
                        (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                         (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                        toggleFullscreen(win.window);
                        break;
                    }
                    bridge.handle(e);
                    break;
                default:
                    bridge.handle(e);
                    break;
            }
        }
        if (!running) break;
        if (paused) {
            // With a null pointer SDL leaves the event queued for the next pass to read. The wait
            // ends as soon as one arrives, or after 100 ms.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();  // no catching up on the time away
            continue;
        }

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
        last = now;
        // With the default limit a stall of 0.25 s counts as 0.1 s, so the world falls behind real
        // time instead of taking one huge step.
        dt = std::clamp(dt, 0.0f, opts.maxFrameSeconds);

        bridge.pollGamepads();
        // Acts only when the wish changes; textInput remembers what SDL was last told.
        if (input.wantsTextInput() != textInput) {
            textInput = input.wantsTextInput();
            if (textInput)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }

        // Runs after input is read and before the world moves, so the callback can add to this
        // frame's input. On false the frame is not stepped, drawn or counted, and gets no
        // afterFrame.
        if (opts.beforeFrame && !opts.beforeFrame(world, frame)) break;
        // The world is not advanced after a content error, but frames showing the message still
        // count towards maxFrames.
        if (world.loadError()) {
            drawMessage(target, "Content error", world.loadError()->text());
        } else {
            world.frame(dt);
            drawFrame(world, target);
        }
        ++frame;
        // The count has already gone up: with maxFrames 3, frames 0, 1 and 2 are drawn, and the
        // third makes it 3.
        bool lastFrame = opts.maxFrames > 0 && frame >= opts.maxFrames;
        if (lastFrame && !opts.capturePng.empty()) capture(win.renderer, opts.capturePng, world);
        SDL_RenderPresent(win.renderer);
        // Minus one gives the same number beforeFrame got for this frame.
        if (opts.afterFrame) opts.afterFrame(world, frame - 1);
        if (lastFrame) running = false;
        // Without vsync, do not spin: about 60 frames a second is plenty.
        if (!win.vsynced) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            // The time spent includes drawing, presenting and afterFrame. After 5 ms about 11.67
            // ms remain, which the cast cuts to a delay of 11.
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    // The loop can end while an input field still has focus, so text input is switched off here
    // too.
    if (textInput) SDL_StopTextInput();
    return 0;
}

}  // namespace rc
