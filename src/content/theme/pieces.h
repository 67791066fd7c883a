#pragma once

#include <string>

#include "content/theme/node.h"
#include "content/theme/style.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

// The parts of a screen that take no touches.
namespace zv::content::theme {

/// An empty frame that covers its parent.
Node Group(Node parent, std::string name);
/// Rows, columns and grids are as large as their content until they are given a size or made to fill.
Node Row(Node parent, float spacing = 16);
Node Column(Node parent, float spacing = 16);
Node Grid(Node parent, Vec2 cellSize, int columns, float spacing = 16);
/// A gap in a row or column; `Grow` makes it push its neighbours apart.
Node Spacer(Node parent, float length = 0);

// A title or label is one line as wide as its text; once given a size it wraps and shrinks to fit that instead.
/// Golden capitals with a heavy outline.
Node Title(Node parent, std::string text, float size = 64);
/// White outlined capitals.
Node Label(Node parent, std::string text, float size = 32);
/// Running text, wrapped to that width and as high as it needs.
Node Paragraph(Node parent, std::string text, float width, float size = 26);

/// Keeps its proportions inside a square.
Node Picture(Node parent, AnySprite sprite, float size);
/// Stretches a shape of style.h.
Node Shape(Node parent, ui::Sprite shape, Vec2 size);
/// `variant` picks the outline and its angle.
Node Splat(Node parent, Color color, float size, int variant = 0);
/// A slowly turning sunburst, for behind a prize.
Node Rays(Node parent, float size, Color color = kGold);

Node Panel(Node parent, Vec2 size);
Node Well(Node parent, Vec2 size);
Node Card(Node parent, Vec2 size, Tone tone = Tone::Blue);
/// A picture cropped into a rimmed box: an avatar, a view of a level or, with `kRound`, the minimap. Children: 0
/// picture, 1 rim.
Node FramedPicture(Node parent, AnySprite sprite, Vec2 size, float radius = 20);
/// The glowing rim of the chosen card; covers its parent.
Node Selection(Node card);
/// A pill as wide as its text. Children: 0 label.
Node Tag(Node parent, std::string text, Tone tone, float height = 36);
/// A banner over splats, for "VICTORY" and the like. Its label is its only text.
Node Ribbon(Node parent, std::string text, Tone tone, float width = 620);

/// A picture and a number side by side. Children: 0 picture, 1 label.
Node Amount(Node parent, AnySprite picture, std::string text, float height = 44);
/// Marks what costs an advert; sits on its parent's top left corner.
Node AdvertBadge(Node parent);
/// A bobbing red "!" on its parent's top right corner.
Node AlertBadge(Node parent);
/// Children: one hollow star each, whose child 0 is the lit star.
Node Stars(Node parent, int count, int lit, float size = 48);

struct BarParts {
    Node root;
    /// The image whose fill is the value.
    Node fill;
};

/// Children: 0 fill.
BarParts Bar(Node parent, Vec2 size, Tone tone, float value = 1);
/// A symbol and a caption over a bar, 56 high.
BarParts StatBar(Node parent, Symbol symbol, std::string caption, float width, Tone tone);
/// A ring that fills clockwise. Children: 0 fill.
BarParts Dial(Node parent, float size, Color color, float value = 1);

}  // namespace zv::content::theme
