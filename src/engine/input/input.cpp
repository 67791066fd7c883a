/*
 * Collects raw input as it arrives and gives readers a steady picture for the whole frame. The
 * Feed functions queue key changes in a Switch, touches in `touchEvents` and motion, wheel and
 * device in `nextFrame`; at `Stage::Input` State moves what is due into the fields that the query
 * functions read. The mouse position, pointer lock and axes bypass the queue and change at once.
 * All of it lives in the one State that `Current` returns.
 */
#include "engine/input/input.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/core/world.h"

namespace zv::Input {
namespace {

/// A key or named button. Changes queue up and one is applied each frame, so the quickest tap is still seen.
class Switch {
public:
    // `waiting_` counts flips still to come, so its parity tells the state after all of them. With
    // `held_` false and one flip waiting, a repeated down is ignored, while an up makes it two.
    void Request(bool down) {
        if (down != (waiting_ % 2 == 0 ? held_ : !held_)) ++waiting_;
    }

    void BeginFrame() {
        inFrame_ = {};
        ApplyOneChange();
    }

    // Refuses a second change while this frame already shows an edge, which keeps a press and its
    // release apart. Trimming keeps the parity, and with it the final state: of five waiting flips
    // one is applied and two stay, not four.
    void ApplyOneChange() {
        if (waiting_ == 0 || inFrame_.pressed || inFrame_.released) return;
        // A backlog would only replay as lag: keep the first tap and the final state.
        waiting_ = waiting_ > 3 ? 2 + (waiting_ - 1) % 2 : waiting_ - 1;
        held_ = !held_;
        (held_ ? inFrame_.pressed : inFrame_.released) = true;
        (held_ ? sinceStep_.pressed : sinceStep_.released) = true;
    }

    // Edges gather here across frames that have no physics step, so both may be set by the time a
    // step reads them.
    void EndPhysicsStep() { sinceStep_ = {}; }

    bool held() const { return held_; }
    bool pressed() const { return edges().pressed; }
    bool released() const { return edges().released; }

private:
    struct Edges {
        bool pressed = false;
        bool released = false;
    };

    const Edges& edges() const { return Time::inPhysicsStep() ? sinceStep_ : inFrame_; }

    bool held_ = false;
    int waiting_ = 0;
    Edges inFrame_;
    Edges sinceStep_;
};

// Finds by `string_view` without building a string. A miss inserts a default value, so asking for
// an unknown name yields "not held" or 0.
template <class Value>
class ByName : public std::map<std::string, Value, std::less<>> {
public:
    Value& operator[](std::string_view name) {
        const auto found = this->find(name);
        return found != this->end() ? found->second : this->emplace(name, Value{}).first->second;
    }
};

/// What adds up over the events of one frame.
struct Accumulated {
    Vec2 mouseMotion;
    float wheel = 0;
    std::optional<Device> device;
};

class State : public System {
public:
    void Run(Stage stage) override {
        if (stage == Stage::Input) BeginFrame();
        if (stage == Stage::Physics) ForEachSwitch(&Switch::EndPhysicsStep);
    }

    void ForEachSwitch(void (Switch::*step)()) {
        for (auto* table : {&keys, &buttons}) {
            for (auto& [name, entry] : *table) (entry.*step)();
        }
    }

    ByName<Switch> keys;
    ByName<Switch> buttons;
    ByName<float> axes;
    std::vector<Touch> touches;
    std::deque<Touch> touchEvents;
    Accumulated thisFrame;
    Accumulated nextFrame;
    Vec2 mousePosition;
    std::set<std::string, std::less<>> taken;
    bool pointerLocked = false;
    Device device = Device::TouchScreen;
    bool used = false;

private:
    void BeginFrame() {
        ForEachSwitch(&Switch::BeginFrame);
        // The exchange also empties `nextFrame`, so that motion and wheel start again from zero.
        // Without a new device the old one stays.
        thisFrame = std::exchange(nextFrame, {});
        device = thisFrame.device.value_or(device);
        used = used || thisFrame.device.has_value();
        taken.clear();

        // An ended touch was visible for one full frame and goes now. The rest fall back to Held
        // with no delta before new events are applied, since `Apply` takes any other phase as a
        // sign to wait.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch = {touch.id, TouchPhase::Held, touch.position};
        while (!touchEvents.empty() && Apply(touchEvents.front())) touchEvents.pop_front();
    }

    /// False when the event has to wait for the next frame, because its finger has begun or ended in this one.
    bool Apply(const Touch& event) {
        // Events are taken strictly in order, so one that waits holds back those behind it, other
        // fingers' too. A tap fed within one frame shows Began now and Ended in the next.
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // Moves and ends of an unknown finger are dropped, which is how mouse moves without
            // the button make no touch.
            if (event.phase == TouchPhase::Began) touches.push_back(event);
            return true;
        }
        if (touch->phase != TouchPhase::Held) return false;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
        return true;
    }
};

State& Current() {
    return Use<State>();
}

}  // namespace

const std::vector<Touch>& touches() {
    return Current().touches;
}
bool KeyHeld(std::string_view key) {
    return Current().keys[key].held();
}
bool KeyPressed(std::string_view key) {
    return Current().keys[key].pressed();
}
bool KeyReleased(std::string_view key) {
    return Current().keys[key].released();
}
bool TakeKey(std::string_view key) {
    // The order matters: a key that is not pressed must not be entered in `taken`, which is
    // emptied each frame.
    return KeyPressed(key) && Current().taken.emplace(key).second;
}

Vec2 mousePosition() {
    return Current().mousePosition;
}
Vec2 mouseMotion() {
    return Current().thisFrame.mouseMotion;
}
float wheel() {
    return Current().thisFrame.wheel;
}
void SetPointerLocked(bool locked) {
    Current().pointerLocked = locked;
}
bool pointerLocked() {
    return Current().pointerLocked;
}
Device lastDevice() {
    return Current().device;
}

float Axis(std::string_view name) {
    return Current().axes[name];
}
bool ButtonHeld(std::string_view name) {
    return Current().buttons[name].held();
}
bool ButtonPressed(std::string_view name) {
    return Current().buttons[name].pressed();
}
bool ButtonReleased(std::string_view name) {
    return Current().buttons[name].released();
}
void SetAxis(std::string_view name, float value) {
    Current().axes[name] = value;
}

void SetButton(std::string_view name, bool held) {
    Switch& button = Current().buttons[name];
    button.Request(held);
    // If the button already had an edge this frame, the change stays queued for a later one.
    if (World::current().stage() == Stage::Widgets) button.ApplyOneChange();
}

void FeedTouch(int id, TouchPhase phase, Vec2 position) {
    Current().touchEvents.push_back({id, phase, position});
    if (id != kMouseTouch) Current().nextFrame.device = Device::TouchScreen;
}

void FeedKey(std::string_view key, bool down) {
    Current().keys[key].Request(down);
    if (key != kBackKey) Current().nextFrame.device = Device::KeyboardAndMouse;
    // A press under a locked pointer makes no touch, but a release still passes, to end a touch
    // begun before the lock.
    if (key != kMouseLeft || (down && pointerLocked())) return;
    FeedTouch(kMouseTouch, down ? TouchPhase::Began : TouchPhase::Ended, mousePosition());
}

void FeedMouseMove(Vec2 position, Vec2 motion) {
    Current().nextFrame.mouseMotion += motion;
    if (motion != Vec2()) Current().nextFrame.device = Device::KeyboardAndMouse;
    if (pointerLocked()) return;
    Current().mousePosition = position;
    FeedTouch(kMouseTouch, TouchPhase::Held, position);
}

void FeedWheel(float notches) {
    Current().nextFrame.wheel += notches;
    Current().nextFrame.device = Device::KeyboardAndMouse;
}

// Queued touches are discarded first, so a finger not yet shown never appears. The ends bypass
// `FeedTouch`, which would set the device. Buttons and axes keep their values.
void FeedReleaseAll() {
    State& state = Current();
    for (auto& [name, key] : state.keys) key.Request(false);
    state.touchEvents.clear();
    // Letting go is not a use of the screen.
    for (const Touch& touch : state.touches) state.touchEvents.push_back({touch.id, TouchPhase::Ended, touch.position});
}

void PresumeDevice(Device device) {
    State& state = Current();
    if (!state.used && !state.nextFrame.device) state.nextFrame.device = device;
}

}  // namespace zv::Input
