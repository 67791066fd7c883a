#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/flat.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace zv::ui {

/// The frame of a child that its parent's canvas lays out and draws, else null.
Frame* FrameOfChild(Object& child);

/// Runs the canvases: hands touches and keys to the controls, lays out, and gives the renderer its triangles. Game code
/// has no need of it.
class Widgets : public System, public FlatSource {
public:
    Widgets();

    /// From the back to the front.
    std::vector<Canvas*> SortedCanvases() const;

    // For the controls of play, from `Poll`. What is not repeated in a frame returns to rest.
    void AddToAxis(const std::string& name, float value);
    void HoldButton(const std::string& name) { buttons_[name] = true; }
    void OfferMouseLook(Control& control) { mouseLookOffers_.push_back(control); }

    /// The wish stands through menus and cutscenes, which free the pointer only while they last.
    void StartMouseLook() { wantsMouseLook_ = true; }
    bool mouseLookOffered() const { return !mouseLookOffers_.empty(); }
    bool mouseLookWanted() const { return wantsMouseLook_; }
    bool mouseSeen() const { return mouseSeen_; }

    // Those that are running, in the order they were enabled.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Control>> controls;
    std::vector<Ref<ScreenReserve>> reserves;

private:
    struct Grip {
        int touch;
        Ref<Control> control;
        Vec2 start;
    };

    void Run(Stage stage) override;
    void Collect(std::vector<FlatLayer>& layers) override;

    void RouteTouches();
    void Begin(const Input::Touch& touch);
    void Continue(Grip& grip, const Input::Touch& touch);
    void RouteWheel();
    void PollControls();
    void UpdatePointerLock();

    std::vector<Grip> grips_;
    std::map<std::string, float> axes_;
    std::map<std::string, bool> buttons_;
    std::vector<Ref<Control>> mouseLookOffers_;
    bool wantsMouseLook_ = false;
    bool holdsPointer_ = false;
    bool mouseSeen_ = false;
};

}  // namespace zv::ui
