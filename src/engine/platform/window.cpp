#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

namespace zv {
namespace {

constexpr Size kSmallestWindow{480, 270};

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool StartVideo(bool offscreen) {
    // The entry points are linked from libGLESv2, which belongs with EGL rather than GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would turn Ctrl+C into an event that a tool never reads.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // SDL falls back to its offscreen driver by itself, and a player would wait for a window that never comes.
    const bool fellBack =
        SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (fellBack) SDL_SetError("there is no display");
    return !fellBack;
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    if (StartVideo(settings.offscreen)) {
        RequestContext();
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.size.x, settings.size.y, flags);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("Cannot open a window with OpenGL ES 3: " + reason);
    }
    if (settings.offscreen) return;
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
    Size pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

float Window::pixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    return static_cast<float>(size().x) / std::max(points, 1);
}

void Window::ToggleFullscreen() {
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace zv

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Unloaded, what its own globals hold would be reported as our leak.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
