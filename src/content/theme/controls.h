#pragma once

#include <string>
#include <vector>

#include "content/theme/node.h"
#include "content/theme/style.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// The controls of menus. They click with the game's button sound. A handler may be left empty for code to add later.
namespace zv::content::theme {

/// The least height or width of a control, in canvas units. A 4:3 screen draws the canvas at 0.8, so this is the 48
/// pixels a fingertip needs there.
inline constexpr float kSmallestControl = 60;

/// Makes any widget, such as a card, a button.
Node Clickable(Node widget, Handler<> onClick = {});
/// A bevelled button without children, for where code fixes their order. A green one is the main action of its screen
/// and takes Return at a desk, so a screen shows one at most at a time.
Node BlankButton(Node parent, Vec2 size, Tone tone, Handler<> onClick = {});
/// A label that covers the face of a button and shrinks to fit it.
Node ButtonLabel(Node button, std::string text, float size = 38);

/// 300 x 84. Children: 0 label.
Node Button(Node parent, std::string text, Tone tone, Handler<> onClick = {});
/// 300 x 84, with a picture before the text: an action, or a price with `Art::Coin`. Children: 0 picture, 1 label.
Node Button(Node parent, AnySprite picture, std::string text, Tone tone, Handler<> onClick = {});
/// Gold, 300 x 84. Children: 0 advert badge, 1 label.
Node AdvertButton(Node parent, std::string text, Handler<> onClick = {});
/// A square. Children: 0 picture.
Node IconButton(Node parent, AnySprite picture, Tone tone, Handler<> onClick = {}, float size = 76);
/// 132 x 124, with a caption under the picture. Children: 0 picture, 1 label.
Node TileButton(Node parent, AnySprite picture, std::string caption, Tone tone, Handler<> onClick = {});
/// Bare text, for "NO THANKS", 260 x `kSmallestControl`. Children: 0 label.
Node QuietButton(Node parent, std::string text, Handler<> onClick = {});

/// A button that looks like a switch, whose faces code shows and hides. Children: 0 off face, 1 on face.
Node SwitchButton(Node parent, Handler<> onClick);
/// A switch that keeps its own state. Children: 0 off face, 1 on face.
Node Switch(Node parent, bool on, Handler<bool> onChanged = {});
/// A toggle that joins the group of its parent, which is added if need be. Children: 0 lit face, 1 label.
Node Tab(Node parent, std::string text, bool on, Handler<bool> onChanged = {});
Node Slider(Node parent, float width, float value, Handler<float> onChanged = {});
/// Its list opens downward, under any later sibling.
Node Dropdown(Node parent, std::vector<std::string> options, float width = 320);

struct ScrollParts {
    /// Give this a size or a place.
    Node view;
    /// Add the items to this; it has no other children.
    Node content;
};

ScrollParts ScrollRow(Node parent, float spacing = 20);
ScrollParts ScrollColumn(Node parent, float spacing = 12);
/// Scrolls sideways, filling column after column.
ScrollParts ScrollGrid(Node parent, Vec2 cellSize, int rows, float spacing = 20);
/// Lies along the view's axis, `kSmallestControl` across to drag around a thinner track; place it beside the view.
Node Scrollbar(Node parent, Node view, float length);

}  // namespace zv::content::theme
