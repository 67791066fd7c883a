/*
 * Empties SDL's event queue and turns its events into calls on `Input`, the world and the window.
 * `PumpEvents` first brings SDL's pointer mode into line with `Input`, then handles the events,
 * and last tells the world the window's size. Key events and `KeyNamed` both take their names from
 * `NameOf`, so a key that was looked up by name matches the one fed to `Input`.
 */
#include "engine/platform/events.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace zv {
namespace {

// SDL's name for an unknown key is empty, which is how `KeyNamed` comes to answer that there is
// none.
std::string_view NameOf(SDL_Scancode key) {
    return key == SDL_SCANCODE_AC_BACK ? Input::kBackKey : SDL_GetScancodeName(key);
}

void HandleKey(const SDL_KeyboardEvent& key, Window& window) {
    // A held key repeats its press; without this, F11 would flip the window back and forth while
    // it is down.
    if (key.repeat) return;
    const bool down = key.state == SDL_PRESSED;
    if (down && key.keysym.scancode == SDL_SCANCODE_F11) window.ToggleFullscreen();
    // By position, so that W, A, S and D lie together on every keyboard layout.
    Input::FeedKey(NameOf(key.keysym.scancode), down);
}

void HandleMouseButton(const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    // The position goes first, so that the press counts where the button went down. SDL measures
    // in points and `Input` is fed pixels. The empty movement keeps a click from turning into a
    // drag.
    Input::FeedMouseMove(Vec2(button.x, button.y) * window.pixelsPerPoint(), {});
    Input::FeedKey(button.button == SDL_BUTTON_LEFT ? Input::kMouseLeft : Input::kMouseRight,
                   button.state == SDL_PRESSED);
}

void HandleFinger(const SDL_TouchFingerEvent& finger, Input::TouchPhase phase) {
    // SDL's finger numbers have 64 bits. The mask keeps the low 31, so the id is never negative
    // and stays the same from a finger's first event to its last.
    const int id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // SDL gives a finger's place as a fraction of the window: (0.5, 0.25) on a screen of 1280x720
    // is (640, 180).
    Input::FeedTouch(id, phase, Vec2(finger.x, finger.y) * Vec2(ScreenSize()));
}

void HandleWindow(const SDL_WindowEvent& change) {
    World& world = World::current();
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetFocused(true);
        // Keys let go while another window has the focus are not reported here, so whatever is
        // held must be released now or it would stay down.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::FeedReleaseAll(); return world.SetFocused(false);
        // Switching to another window is not leaving the game; minimising it is.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return world.SetInForeground(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return world.SetInForeground(true);
        default: return;
    }
}

// Kinds of event without a case are dropped.
void Handle(const SDL_Event& event, Window& window) {
    switch (event.type) {
        case SDL_QUIT: return World::current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_APP_DIDENTERBACKGROUND: return World::current().SetInForeground(false);
        case SDL_APP_DIDENTERFOREGROUND: return World::current().SetInForeground(true);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            return Input::FeedMouseMove(Vec2(event.motion.x, event.motion.y) * window.pixelsPerPoint(),
                                        Vec2(event.motion.xrel, event.motion.yrel));
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, Input::TouchPhase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, Input::TouchPhase::Held);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, Input::TouchPhase::Ended);
    }
}

}  // namespace

void PumpEvents(Window& window) {
    // Fingers arrive as fingers; SDL must not also report them as a mouse.
    [[maybe_unused]] static const bool kHinted = SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    const SDL_bool locked = Input::pointerLocked() ? SDL_TRUE : SDL_FALSE;
    // Set only on a change, not in each frame.
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);

    // A desk without a touch surface is played with keyboard and mouse from the first frame.
    if (SDL_GetNumTouchDevices() == 0) Input::PresumeDevice(Input::Device::KeyboardAndMouse);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, window);
    // After the events, so that a resize is seen in the same call. A side of 0 becomes 1, so the
    // world is never handed an empty screen.
    World::current().SetScreenSize(glm::max(window.size(), Size(1)));
}

std::string_view KeyNamed(const std::string& name) {
    for (const std::string_view button : {Input::kMouseLeft, Input::kMouseRight}) {
        // Returns `Input`'s own spelling, not the caller's. The comparison reads up to a null
        // character, so these names must end in one.
        if (SDL_strcasecmp(name.c_str(), button.data()) == 0) return button;
    }
    // SDL ignores letter case here, and going back through `NameOf` gives the standard spelling:
    // "escape" becomes "Escape".
    return NameOf(SDL_GetScancodeFromName(name.c_str()));
}

}  // namespace zv
