/*
 * Makes the parts of a menu that show things: layouts, texts, pictures, cards, bars and badges.
 * They all rest on `NewNode`, which creates a named frame under a parent; larger pieces combine
 * smaller ones and place them with the calls of `Node`. The order in which children are added
 * matters, since later ones cover earlier ones. Pieces whose value changes later return their fill
 * beside the root, so that callers needn't search for it.
 */
#include "content/theme/pieces.h"

#include "foundation/effects/swings.h"
#include "foundation/util/timed_components.h"

namespace zv::content::theme {
namespace {

// The dark edge left around a fill, on each side: a bar 26 high has a fill 18 high.
constexpr float kBarRim = 4;
constexpr float kAlertDelaySeconds = 0.6f;
/// Each half of the badge's beat, and how much it grows.
constexpr float kAlertBeatSeconds = 0.35f;
constexpr float kAlertBeatGrowth = 0.18f;

Node NewNode(Node parent, std::string name, Vec2 size) {
    const Ref<ui::Frame> frame = ui::NewFrame(std::move(name), parent);
    frame->size = size;
    return Node(frame->object());
}

template <class LayoutType>
Node NewLayout(Node parent, std::string name, ui::Axis axis) {
    const Node node = NewNode(parent, std::move(name), {});
    const Ref<ui::Layout> layout = node.Add<LayoutType>();
    layout->axis = axis;
    // The frame starts with no size, so both directions have to follow the content.
    layout->fitContent = layout->fitAcross = true;
    return node;
}

Node NewStack(Node parent, std::string name, ui::Axis axis, float spacing) {
    const Node node = NewLayout<ui::Stack>(parent, std::move(name), axis);
    node.Get<ui::Stack>()->spacing = spacing;
    return node;
}

}  // namespace

Node Group(Node parent, std::string name) {
    const Node node = NewNode(parent, std::move(name), {});
    // Fills through the frame and not through `Node::Fill`, which would also mark the group as
    // floating and take it out of a parent's row or column.
    node.frame().Fill();
    return node;
}

Node Row(Node parent, float spacing) {
    return NewStack(parent, "Row", ui::kHorizontal, spacing);
}
Node Column(Node parent, float spacing) {
    return NewStack(parent, "Column", ui::kVertical, spacing);
}

Node Grid(Node parent, Vec2 cellSize, int columns, float spacing) {
    const Node node = NewLayout<ui::GridLayout>(parent, "Grid", ui::kVertical);
    const Ref<ui::GridLayout> grid = node;
    // The axis is vertical here, so the lanes are columns.
    grid->cellSize = cellSize;
    grid->lanes = columns;
    grid->spacing = Vec2(spacing);
    return node;
}

Node Spacer(Node parent, float length) {
    const Node node = NewNode(parent, "Spacer", {});
    // The parent must have a layout. Just the length along its axis is set, and the other stays
    // zero.
    node.frame().size[parent->Get<ui::Layout>()->axis] = length;
    return node;
}

Node Label(Node parent, std::string text, float size) {
    // The width starts at zero because the text sets it through `fitWidth`. Outline and shadow
    // grow with the size: at 38 the outline is 3.85 thick and the shadow drops 2.85.
    const Node node = NewNode(parent, "Label", {0, size * 1.15f});
    const Ref<ui::Text> label = node.Add<ui::Text>();
    const float edge = 1 + size * 0.075f;
    label->text = std::move(text);
    label->size = size;
    label->capitals = label->fitWidth = true;
    label->outline = {kInk, edge};
    label->shadow = {kInk, {0, -size * 0.075f}};
    return node;
}

Node Title(Node parent, std::string text, float size) {
    const Node node = Label(parent, std::move(text), size).Named("Title").Tinted(Rgb(0xfffbd0));
    node.Get<ui::Text>()->footTint = Rgb(0xffb624);
    return node;
}

Node Paragraph(Node parent, std::string text, float width, float size) {
    // The width is fixed, and the height is a mere start that `fitHeight` replaces.
    const Node node = NewNode(parent, "Paragraph", {width, size});
    const Ref<ui::Text> paragraph = node.Add<ui::Text>();
    paragraph->text = std::move(text);
    paragraph->typeface = ui::Typeface::Body;
    paragraph->size = size;
    paragraph->fitHeight = true;
    paragraph->shadow = {Faded(kInk, 0.6f), {0, -2}};
    return node;
}

Node Shape(Node parent, ui::Sprite shape, Vec2 size) {
    const Node node = NewNode(parent, "Shape", size);
    node.Add<ui::Image>()->sprite = std::move(shape);
    return node;
}

Node Picture(Node parent, AnySprite sprite, float size) {
    const Node node = Shape(parent, sprite, Vec2(size)).Named("Picture");
    node.Get<ui::Image>()->fit = ui::Fit::Contain;
    return node;
}

Node Splat(Node parent, Color color, float size, int variant) {
    constexpr Art kSplats[] = {Art::Splat1, Art::Splat2, Art::Splat3};
    // The variant picks both the shape and the turn, so 0 and 3 share a shape but differ by 141
    // degrees. It must not be negative, as it ends up as an index.
    return Picture(parent, kSplats[variant % 3], size).Named("Splat").Tinted(color).Turned(variant * 47.0f);
}

Node Rays(Node parent, float size, Color color) {
    return Picture(parent, Art::Rays, size).Named("Rays").Tinted(color).Spins(14);
}

Node Panel(Node parent, Vec2 size) {
    return Shape(parent, PanelShape(), size).Named("Panel");
}
Node Well(Node parent, Vec2 size) {
    return Shape(parent, WellShape(), size).Named("Well");
}
Node Card(Node parent, Vec2 size, Tone tone) {
    return Shape(parent, CardShape(tone), size).Named("Card");
}

Node FramedPicture(Node parent, AnySprite sprite, Vec2 size, float radius) {
    const Node root = NewNode(parent, "FramedPicture", size);
    const Ref<ui::Image> picture = Picture(root, sprite, 0).Fill(3);
    picture->fit = ui::Fit::Cover;
    // The picture lies 3 inside the frame, so its corners are 3 tighter to run parallel to the
    // rim: a radius of 20 gives 17.
    picture->cornerRadius = radius - 3;
    // A light ring 3 wide inside a dark one 8 wide, which leaves 3 of dark outside it and 2
    // inside.
    const ui::Sprite rim =
        ui::Sprite::Shape({{.top = kInk, .radius = radius, .rim = 8},
                           {.top = kWhite, .bottom = kPale, .radius = radius - 3, .inset = 3, .rim = 3}});
    // Added after the picture, to cover its edge.
    Shape(root, rim, {}).Named("Rim").Fill();
    return root;
}

Node Selection(Node card) {
    return Shape(card, SelectionShape(), {}).Named("Selection").Fill();
}

Node Tag(Node parent, std::string text, Tone tone, float height) {
    const Node tag = Shape(parent, TagShape(tone), Vec2(height)).Named("Tag");
    const Ref<ui::Stack> row = tag.Add<ui::Stack>();
    // The tag starts as a square and takes its length from the text. `fitAcross` isn't requested,
    // so the height given stays in charge.
    row->fitContent = true;
    row->padding = {height * 0.36f, 0, height * 0.36f, height * 0.04f};
    Label(tag, std::move(text), height * 0.58f);
    return tag;
}

Node Ribbon(Node parent, std::string text, Tone tone, float width) {
    const Node root = NewNode(parent, "Ribbon", {width, 130});
    // The splats come first so that the ribbon lies over them, and their delays bring them in one
    // after the other.
    Splat(root, kCyan, 230, 1).Over(kCentre, {-width * 0.3f, 8}).Enters(Enter::Pop, 0.15f);
    // A green ribbon gets a magenta splat here, since a green one would not stand out from it.
    Splat(root, tone == Tone::Lime ? kMagenta : kLime, 230, 3)
        .Over(kCentre, {width * 0.3f, 8})
        .Enters(Enter::Pop, 0.25f);
    // The negative margin lets the ribbon stick out at both ends: at a width of 600, by 36 on each
    // side.
    Shape(root, SpriteOf(Art::Ribbon), {}).Fill({-width * 0.06f, 0}).Tinted(Lerp(ColorOf(tone), kWhite, 0.08f));
    // The larger bottom margin raises the title by 10.
    Title(root, std::move(text), 80).Fill({width * 0.11f, 8, width * 0.11f, 28});
    return root;
}

Node Amount(Node parent, AnySprite picture, std::string text, float height) {
    const Node row = Row(parent, height * 0.14f).Named("Amount");
    Picture(row, picture, height);
    Label(row, std::move(text), height * 0.8f);
    return row;
}

Node AdvertBadge(Node parent) {
    const Node badge = Shape(parent, TagShape(Tone::Purple), {76, 38}).Named("AdvertBadge").Over(kTopLeft, {26, -4});
    Picture(badge, Symbol::Play, 22).At(kMiddleLeft, {9, 0});
    Label(badge, "AD", 22).At(kMiddleRight, {-10, 1});
    // Turned last and as a whole, so the symbol and the text tilt with the shape.
    return badge.Turned(8);
}

Node AlertBadge(Node parent) {
    const Node badge = Shape(parent, TagShape(Tone::Red), {38, 38}).Named("AlertBadge").Over(kTopRight, {-6, -6});
    Label(badge, "!", 26);
    // It turns up once the screen has come in, and then beats.
    const Ref<ScaleAnimator> beat = badge.Add<ScaleAnimator>();
    beat->animationDuration = kAlertBeatSeconds;
    beat->maxScaleDifference = kAlertBeatGrowth;
    // The timer is put on the parent because the badge itself starts switched off and could not
    // count down to its own appearance.
    parent.Add<DelayedEnabler>()->objectsToEnable.push_back(
        {.objectToEnable = badge, .delayBeforeEnabling = kAlertDelaySeconds});
    return badge.Hidden();
}

Node Stars(Node parent, int count, int lit, float size) {
    const Node row = Row(parent, size * 0.04f).Named("Stars");
    // Each place holds an empty star with a full one inside it, switched on for the first `lit`
    // places. The unlit ones exist too, so code can light them later. With 3 stars and 2 lit, the
    // last stays empty; a `lit` above `count` lights them all.
    for (int i = 0; i < count; ++i)
        Picture(Picture(row, Art::StarEmpty, size), Art::Star, size).Fill()->SetActive(i < lit);
    return row;
}

BarParts Bar(Node parent, Vec2 size, Tone tone, float value) {
    const Node track = Shape(parent, TrackShape(), size).Named("Bar");
    const Node fill = Shape(track, FillShape(tone), {}).Named("Fill").Fill(kBarRim);
    // The fill keeps its full frame, and the value goes to the image, so later changes need
    // `SetFill` and not a new size.
    fill.Get<ui::Image>()->SetFill(value);
    return {track, fill};
}

BarParts StatBar(Node parent, Symbol symbol, std::string caption, float width, Tone tone) {
    constexpr float kIndent = 54;
    const Node root = NewNode(parent, "StatBar", {width, 56});
    Picture(root, symbol, 46).At(kMiddleLeft);
    Label(root, std::move(caption), 22).At(kTopLeft, {kIndent + 2, 0});
    // Starts empty; the caller sets the value through the returned fill. The indent of 54 leaves a
    // gap of 8 after the symbol, and at a width of 320 the bar is 266 long.
    const BarParts bar = Bar(root, {width - kIndent, 26}, tone, 0);
    bar.root.At(kBottomRight, {0, 2});
    return {root, bar.fill};
}

BarParts Dial(Node parent, float size, Color color, float value) {
    // The ring gets thicker with the dial. At a size of 100 it is 13 wide on a dark ring of 21;
    // inset by 4, it shows a dark edge of 4 on both its outer and inner side.
    const float width = 4 + size * 0.09f;
    const ui::Sprite face = ui::Sprite::Shape(
        {{.top = Faded(kInk, 0.6f), .radius = kRound}, {.top = kInk, .radius = kRound, .rim = width + 2 * kBarRim}});
    const Node track = Shape(parent, face, Vec2(size));
    const Node fill =
        Shape(track, ui::Sprite::Shape({{.radius = kRound, .rim = width}}), {}).Fill(kBarRim).Tinted(color);
    fill.Get<ui::Image>()->fillMode = ui::FillMode::Radial;
    fill.Get<ui::Image>()->SetFill(value);
    return {track.Named("Dial"), fill.Named("Fill")};
}

}  // namespace zv::content::theme
