#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/drawing.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

constexpr IVec2 kSmallestSize{480, 270};

// Both are set by `Create` and never released here. A context that is not null also tells
// `OpenOffscreen` that there is nothing left to do.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// Kept from one `Pump` to the next: `quit` never goes back to false, while `inBackground` follows
// the latest minimise or restore.
Window::Status status;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

void Create(const std::string& title, IVec2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene is drawn in a target of its own
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    // A failed window leaves the context null too, so the one check below covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Fail("OpenGL ES 3 is not available");
}

void FollowSize() {
    IVec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::SetSize(size);
}

}  // namespace

void Window::Open(const std::string& title, IVec2 size) {
    // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");
    // A driver that was chosen beforehand is respected. The hint has to be in place before
    // `StartVideo`, which is where SDL picks its driver.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    StartVideo();
    Create(title, size, SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    FollowSize();
}

void Window::OpenOffscreen() {
    if (context) return;
    // Override priority beats even a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    StartVideo();
    Create("", {16, 16}, SDL_WINDOW_HIDDEN);
}

Window::Status Window::Pump(const std::function<void(const SDL_Event&)>& onEvent) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) status.quit = true;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: FollowSize(); break;
                case SDL_WINDOWEVENT_MINIMIZED: status.inBackground = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: status.inBackground = false; break;
            }
        }
        // The status and screen size are already up to date when the callback sees the event.
        onEvent(event);
    }
    return status;
}

void Window::Present() {
    render::DrawToWindow();
    SDL_GL_SwapWindow(window);
}

}  // namespace kv
