#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

// What is on the screen, as last laid out. None of it needs a renderer. Pixels are from the top left.
namespace zv::ui {

struct TouchTarget {
    /// The front-most control or touch target at the point; empty when the touch would fall through.
    Ref<Object> object;
    /// The control on that object or the nearest above it, if any.
    Ref<Control> control;
};

TouchTarget TargetAt(Vec2 point);

struct ControlInfo {
    Ref<Control> control;
    /// Of its object.
    std::string name;
    /// A touch button gives the name of the button it holds.
    std::vector<HandlerName> handlers;
    /// Unclipped: in a scroll view it may lie outside the screen.
    Rect rect;
    bool interactable = true;
    /// Whether a touch in its middle would land on it now.
    bool reachable = false;
    /// Whether another screen, a curtain or a dialog takes the touches over its middle, once it is scrolled into view.
    bool covered = false;
    /// Whether a player cannot see it there: drawn clear, or under what hides a text (`TextInfo::hidden`). A clear
    /// shield covers what it does not hide.
    bool hidden = false;
};

/// Controls that are on the screen or can be scrolled onto it, covered or not, from the back to the front.
std::vector<ControlInfo> VisibleControls();

struct TextInfo {
    Ref<Text> widget;
    /// Without tags.
    std::string text;
    Rect rect;
    /// Too long for its frame even at its smallest size.
    bool overflows = false;
    /// Under a panel or dimming backdrop of a screen in front, or a curtain of its own screen, in the middle of what
    /// shows of it.
    bool hidden = false;
};

/// Texts that are on the screen, covered or not, from the back to the front.
std::vector<TextInfo> VisibleTexts();

/// Whether a player can see any picture or text of the object or below it: drawn more than faintly, and not under
/// what hides a text (`TextInfo::hidden`) at its middle. A screen whose pictures are all clear, fading in or behind a
/// full-screen picture is not seen.
bool IsSeen(const Object& root);

/// Scrolls every view that the object is in until it shows, and lays out.
void ScrollIntoView(Ref<Object> widget);

/// Whether a dialog, a curtain or another screen lies over the control's middle.
bool IsCovered(const Control& control);

}  // namespace zv::ui
