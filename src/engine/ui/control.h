#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/frame.h"

namespace zv::ui {

/// A finger or the mouse on a control, in pixels from the top left.
struct Pointer {
    Vec2 position;
    Vec2 delta;
    bool mouse = false;
};

/// A handler as tools see it.
struct HandlerName {
    std::string name;
    std::string argument;
};

/// The base of widgets that take touches. One pointer holds a control at a time.
class Control : public Widget {
public:
    /// False: it is drawn dimmed and swallows touches without acting.
    bool interactable = true;
    /// Keys that work it at a desk, while nothing covers it.
    std::vector<std::string> keys;
    /// Raised on a click before any handler, which may remove the control: the place for a click sound.
    Event<> feedback;

    bool held() const { return held_; }
    /// The named handlers that it calls.
    virtual std::vector<HandlerName> handlerNames() const { return {}; }

    // The calls of `Widgets`. Every press is followed by one release, also when the control is switched off.
    void Press(const Pointer& pointer);
    virtual void Drag(const Pointer&) {}
    void Release(bool clicked);
    /// False: dragging it drags the scroll view it is in.
    virtual bool keepsDrag() const { return false; }
    /// Once a frame, after the touches.
    virtual void Poll() {}

protected:
    virtual void OnPress(const Pointer&) {}
    virtual void OnRelease(bool /*clicked*/) {}
    /// Sinks while held, springs back after, and dims while not interactable.
    Look PressLook(bool down) const;

    template <class... Args>
    static std::vector<HandlerName> NamesOf(const Event<Args...>& event) {
        std::vector<HandlerName> names;
        for (const Handler<Args...>& handler : event.handlers()) {
            if (!handler.name().empty()) names.push_back({handler.name(), handler.argument()});
        }
        return names;
    }

private:
    void OnEnable() final;
    void OnDisable() final;

    bool held_ = false;
    float releasedAt_ = -kInfinity;
};

}  // namespace zv::ui
