#pragma once

#include <string>

#include "content/theme/node.h"
#include "content/theme/style.h"
#include "engine/ui/touch_controls.h"

// The see-through controls of the HUD. Add the swipe pad first, so that everything else lies over it.
namespace zv::content::theme {

/// Covers its parent.
Node SwipePad(Node parent);
/// In the lower left corner. Children: 0 the stick itself.
Node Joystick(Node parent);
/// A round button that holds a named button, such as "Jump". Children: 0 picture.
Node TouchButton(Node parent, AnySprite picture, std::string button, float size = 92);
/// A touch button in paint colours that holds "Fire"; the left mouse button works it too. Children: 0 picture.
Node FireButton(Node parent, float size = 156);
/// Looks like a touch button but calls a handler. Children: 0 picture.
Node HudButton(Node parent, AnySprite picture, Handler<> onClick, float size = 72);
/// A dark pill for a counter or a timer. Children: 0 picture, 1 label.
Node HudCounter(Node parent, AnySprite picture, std::string text, float width = 170);
/// The line at the foot of the screen that explains mouse look, shown only once a mouse has moved.
Node PointerHint(Node parent);
/// Names the key for a button, on its lower edge, during mouse look only. Returns the button.
Node KeyCap(Node button, std::string key);
/// Paint round the edges of the screen, which fades by itself each time it is switched on. Starts switched off.
/// Add it before the controls and counters, so that it does not hide them.
Node Stain(Node parent, Color color = kMagenta);

}  // namespace zv::content::theme
