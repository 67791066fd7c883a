#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace zv {

struct WindowSettings {
    std::string title;
    Size size{1280, 720};
    bool fullscreen = false;
    /// Needs no display and shows nothing: for tests and tools.
    bool offscreen = false;
};

/// A resizable window whose OpenGL ES 3 context is current while it lives. It starts and stops SDL's video.
class Window {
public:
    /// Throws `std::runtime_error` with the reason when there is no display or no such context.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;

    /// In pixels.
    Size size() const;
    /// Pixels for each unit of SDL's pointer positions; more than 1 on a dense display.
    float pixelsPerPoint() const;
    void ToggleFullscreen();
    /// Shows what was drawn, in step with the display where it can.
    void Present();

    SDL_Window* handle() const { return window_; }

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace zv
