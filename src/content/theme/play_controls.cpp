/*
 * Builds the HUD's touch controls from the pieces of pieces.h and attaches the engine components
 * that make them work. Round buttons start as a `Disc` of `Glass`; `Holding` then ties the disc to
 * a named button, or `Clickable` to a handler. Hint lines and key caps are made hidden and handed
 * to a `ui::PointerHint`, which shows them according to the state of the pointer.
 */
#include "content/theme/play_controls.h"

#include "content/theme/controls.h"
#include "content/theme/pieces.h"
#include "content/theme/screens.h"
#include "engine/input/input.h"

namespace zv::content::theme {
namespace {

constexpr float kStickRadius = 78;
/// Below the HUD's top row of counters and bars, and above the kill banners.
constexpr float kPointerHintDrop = 84;

/// A disc of tinted glass with a bright rim, which shows against sky and ground alike.
ui::Sprite Glass(Color top, Color bottom) {
    // Plates run from back to front. The ink rim covers 0 to 3 from the edge and the white one 2.5
    // to 6, so they overlap by half a unit and no gap shows between them.
    return ui::Sprite::Shape(
        {{.top = top, .bottom = bottom, .radius = kRound, .inset = 2},
         {.top = Faded(kInk, 0.55f), .radius = kRound, .rim = 3},
         {.top = Faded(kWhite, 0.95f), .bottom = Faded(kWhite, 0.55f), .radius = kRound, .inset = 2.5f, .rim = 3.5f}});
}

ui::Sprite DarkGlass() {
    return Glass(Faded(kInk, 0.3f), Faded(kInk, 0.5f));
}

Node Disc(Node parent, ui::Sprite glass, AnySprite picture, float size) {
    const Node disc = Shape(parent, std::move(glass), Vec2(size));
    // The size of 0 is replaced by `Fill`, which leaves a fifth of the disc free on every side: at
    // 92 the margin is 18.4 and the picture gets 55.2.
    Picture(disc, picture, 0).Fill(size * 0.2f);
    return disc;
}

Node Holding(Node disc, std::string button) {
    // The component takes its copy first, because the next line moves the string away.
    disc.Add<ui::TouchButton>()->button = button;
    return disc.Named(std::move(button));
}

Node HintLine(Node parent, std::string key, std::string text) {
    const Node line = Row(parent, 10).At(kTop).Hidden();
    line.Add<ui::Image>()->sprite = WellShape();
    line.Get<ui::Layout>()->padding = {6, 4, 14, 4};
    Tag(line, std::move(key), Tone::Slate, 30);
    Label(line, std::move(text), 18);
    return line;
}

}  // namespace

Node SwipePad(Node parent) {
    const Node pad = Group(parent, "SwipePad");
    pad.Add<ui::SwipePad>();
    return pad;
}

Node Joystick(Node parent) {
    const Node root = Group(parent, "Joystick").Sized(400, 360).At(kBottomLeft);
    const Node area = Group(root, "Stick");
    // 208 across, so the rim is 104 from the centre. The arrows reach 78 + 13 = 91 and stay inside
    // it.
    const Node base = Shape(area, DarkGlass(), Vec2(2 * kStickRadius + 52)).Named("Base");
    for (int quarter = 0; quarter < 4; ++quarter) {
        // One angle both places and turns the arrow, so that each points outwards: quarter 2 gives
        // 180 degrees, 78 below the centre and pointing down.
        const Vec2 out(AngleAxis(90.0f * quarter, kForward) * kUp);
        Picture(base, Symbol::Up, 26)
            .At(kCentre, out * kStickRadius)
            .Turned(90.0f * quarter)
            .Tinted(Faded(kWhite, 0.8f));
    }
    const Ref<ui::Joystick> stick = area.Add<ui::Joystick>();
    stick->radius = kStickRadius;
    stick->base = base;
    // A child of the base, so it moves along with it, and the last one, so it lies over the
    // arrows.
    stick->knob = Shape(base, RoundButtonShape(Tone::Blue), {96, 96}).Named("Knob");
    return root;
}

Node TouchButton(Node parent, AnySprite picture, std::string button, float size) {
    return Holding(Disc(parent, DarkGlass(), picture, size), std::move(button));
}

Node FireButton(Node parent, float size) {
    const ui::Sprite glass = Glass(Rgb(0xff72bf, 0.8f), Rgb(0xe81680, 0.85f));
    return Holding(Disc(parent, glass, Symbol::Fire, size), "Fire").Key(std::string(Input::kMouseLeft));
}

Node HudButton(Node parent, AnySprite picture, Handler<> onClick, float size) {
    return Clickable(Disc(parent, DarkGlass(), picture, size).Named("Button"), std::move(onClick));
}

Node HudCounter(Node parent, AnySprite picture, std::string text, float width) {
    // The insets leave a pill 46 high in a box of 56, so the picture of 54 stands out above, below
    // and to the left of it.
    static const ui::Sprite kPill =
        ui::Sprite::Shape({{.top = Faded(kInk, 0.6f), .radius = kRound, .inset = {12, 5, 0, 5}}});
    const Node counter = Shape(parent, kPill, {width, 56}).Named("Counter");
    Picture(counter, picture, 54).At(kMiddleLeft);
    // Starts just past the picture. At the default width of 170 the text has 100 units, and a
    // longer one shrinks to fit.
    Label(counter, std::move(text), 32).Fill({56, 6, 14, 8});
    return counter;
}

// Under the counters at the top: the bottom middle is where the player stands, over the shoulder.
Node PointerHint(Node parent) {
    // Without a size of its own, the root is a mere point from which both lines hang, so they take
    // the same place in turn.
    const Node root = Group(parent, "PointerHint").Sized(0, 0).At(kTop, {0, -kPointerHintDrop});
    const Ref<ui::PointerHint> hint = root.Add<ui::PointerHint>();
    hint->whileFree = HintLine(root, "CLICK", "TO AIM WITH THE MOUSE, WASD TO MOVE");
    hint->whileLocked = HintLine(root, std::string(ui::kPointerKey), "FREES THE POINTER");
    return root;
}

// On the top edge: a button's own badges, such as the advert's, hang from its bottom.
Node KeyCap(Node button, std::string key) {
    button.Add<ui::PointerHint>()->whileLocked = Tag(button, std::move(key), Tone::Slate, 28).Over(kTop).Hidden();
    return button;
}

Node Stain(Node parent, Color color) {
    struct Blot {
        Vec2 point;
        Vec2 offset;
        float size;
    };
    // Under fire it is up most of the time, so it keeps to the rim.
    constexpr Blot kBlots[] = {{kTopLeft, {10, -200}, 230},   {kBottomRight, {-10, 130}, 250},
                               {kTopRight, {-20, -110}, 240}, {kBottomLeft, {30, 20}, 280},
                               {kTop, {240, 20}, 170},        {kBottom, {170, -20}, 190}};
    const Node stain = Curtain(parent, Backdrop::None).Named("Stain").Hidden().Flashes(Enter::Fade, 0.3f);
    int variant = 0;
    // Each blot gets the next variant, 0 to 5, so that neighbours do not all share one outline and
    // angle.
    for (const Blot& blot : kBlots)
        Splat(stain, Faded(color, 0.75f), blot.size, variant++).Over(blot.point, blot.offset);
    return stain.ChildrenEnter(Enter::Pop, 0, 0.015f);
}

}  // namespace zv::content::theme
