/*
 * Builds the frame of a page and the large pieces that go into it. `Screen`, `Popup` and `Hud` all
 * go through `NewPage` and differ in backdrop, canvas order and distance; the other functions fill
 * a page's body with dialogs, header rows, a logo or stands for models. Depth is settled in two
 * steps: the canvas distance separates pages, and `ui::Lift` separates models and front groups
 * within one. `HeadOn` then corrects how a model on a stand looks from the camera.
 */
#include "content/theme/screens.h"

#include "content/theme/controls.h"
#include "content/theme/pieces.h"
#include "engine/render/camera.h"
#include "engine/ui/hidden_while_covered.h"
#include "foundation/screens/header_updater.h"

namespace zv::content::theme {
namespace {

// Shared by `TopBar` and `Wallet`, so that both keep the same distance from their side of the
// page.
constexpr float kMargin = 22;
constexpr float kHeadingHeight = 80;
constexpr Vec2 kDripsSize{512, 32};
constexpr Color kDimmer = Rgb(0x0d0833, 0.78f);

// Depths on a camera canvas. A popup is nearer than anything that a menu lifts.
constexpr float kMenuDistance = 10;
constexpr float kPopupDistance = 4;
// `ModelStand` uses the first lift and `InFrontOfModels` the second, which must stay the larger,
// or models would cover the labels meant to lie over them.
constexpr float kModelLift = 0.25f;
constexpr float kFrontLift = 0.52f;

void AddBackdrop(Node node, Backdrop backdrop) {
    if (backdrop == Backdrop::None) return;
    const Ref<ui::Image> image = node.Add<ui::Image>();
    image->sprite = PictureOf(backdrop);
    image->fit = ui::Fit::Cover;
    image->touchTarget = true;
    // `PictureOf` has no picture for these two, so the colour alone decides what is seen. A clear
    // image still is a touch target, which is how `Clear` blocks touches without showing anything.
    if (backdrop == Backdrop::Dim) image->color = kDimmer;
    if (backdrop == Backdrop::Clear) image->color = kClear;
}

Page NewPage(std::string name, Backdrop backdrop, Ref<Object> parent, int order, float distance) {
    const Node root = parent ? NewObject(std::move(name), parent) : NewTemplate(std::move(name));
    root.Add<ui::Frame>();
    const Ref<ui::Canvas> canvas = root.Add<ui::Canvas>();
    canvas->order = order;
    canvas->distance = distance;
    // The image goes on the root itself: it covers the whole canvas while the body keeps to the
    // safe area, and the body remains child 0.
    AddBackdrop(root, backdrop);
    const Node body = Group(root, "Body");
    body.Add<ui::SafeArea>();
    return {root, body};
}

/// A band of wet paint along the top of a panel.
Node Heading(Node panel, Tone tone) {
    const Color paint = ColorOf(tone);
    // The first plate fills only the lower half and has square corners, which fills in the lower
    // corners that the rounded plate leaves open. Both are plain `paint` at the bottom, so no seam
    // shows.
    const ui::Sprite band = ui::Sprite::Shape(
        {{.top = paint, .inset = {0, kHeadingHeight / 2, 0, 0}},
         {.top = Lerp(paint, kWhite, 0.22f), .bottom = paint, .radius = 29},
         {.top = Faded(kWhite, 0.35f), .bottom = Faded(kWhite, 0.04f), .radius = 22, .inset = {9, 6}, .height = 0.5f}});
    // Moved in by 5 at the sides and the top to leave the panel's ink outline free; the band's
    // radius of 29 is that of the panel's plate inside the outline.
    const Node heading = Shape(panel, band, {}).Named("Heading").Across(kTop, kHeadingHeight, 5, -5);

    // The offset of -28 hangs the row of 32 below the heading but keeps 4 units of overlap, so no
    // gap opens between band and drips.
    const Node drips = Row(heading, 0).Named("Drips").Across(kBottom, kDripsSize.y, 0, 4 - kDripsSize.y);
    // Takes the nearest whole number of pieces to keep the stretching small: a panel 900 wide
    // gives 1.76, so 2 pieces, and one of 200 gives 0, raised to 1. The panel must have its size
    // by now.
    const int pieces = std::max(RoundToInt(panel.frame().size.x / kDripsSize.x), 1);
    for (int i = 0; i < pieces; ++i) Shape(drips, SpriteOf(Art::Drips), kDripsSize).Tinted(paint).Grow();
    return heading;
}

/// On the foot of a stand. The menus' wide lens would show a model that is off to one side from the side, and lean its
/// pedestal over; this shears the depth along the line of sight, so that it looks as it would in the middle.
class HeadOn : public Behaviour<HeadOn, ui::Widget> {
    // Objects can only turn and scale, and a shear is a turn, an uneven scale and another turn.
    void Arrange() override {
        const ui::Canvas& canvas = *frame().canvas();
        // Other canvases have no perspective to correct, so the turns and the scale stay untouched
        // and the camera is not needed.
        if (canvas.space() != ui::CanvasMode::Camera) return;
        const Vec3 seen = canvas.camera->object().PointToLocal(object().position());
        // The sideways shift for each unit of depth, as the camera sees it. At or behind the
        // camera there is no sensible value, and 0 also avoids a division by zero.
        const float shear = seen.z > 0 ? seen.x / seen.z : 0;
        // `stretch` and its inverse differ by exactly `shear`. With a shear of 1.5 the root is
        // 2.5, the stretch 2 and its inverse 0.5, and the turns are -26.6 and 63.4 degrees;
        // together they add 1.5 z to x and leave z alone. With no shear the stretch is 1 and the
        // turns of -45 and 45 cancel out. The stretch is above zero for negative shears too.
        const float stretch = (std::hypot(shear, 2.0f) + shear) / 2;
        const float turn = glm::degrees(std::atan(1 / stretch));
        // Relies on the chain that `ModelStand` builds: `Outer` holds one turn and the scale, its
        // child `Inner` the other turn. The stage below them keeps its own scale and rotation.
        Object& outer = *object().child(0);
        outer.SetLocalRotation(Euler(0, -turn, 0));
        outer.SetLocalScale({stretch, 1, 1 / stretch});
        outer.child(0)->SetLocalRotation(Euler(0, 90 - turn, 0));
    }
};

/// Returns its label.
Node Purse(Node row, Art picture, Handler<> onMore) {
    // Read before the handler is moved into the button further down.
    const bool hasButton = static_cast<bool>(onMore);
    const Node purse = Group(row, "Purse").Sized(hasButton ? 208 : 176, 60);
    Shape(purse, TrackShape(), {}).Fill({20, 6, hasButton ? 20.0f : 0.0f, 6});
    Picture(purse, picture, 60).At(kMiddleLeft);
    // The right margin of 56 clears the button of 54, which leaves 90 units for the number;
    // without a button there are 98.
    const Node label = Label(purse, "0", 30).Fill({62, 8, hasButton ? 56.0f : 16.0f, 10});
    if (hasButton) {
        const Node more = Shape(purse, RoundButtonShape(Tone::Lime), {54, 54}).Named("More").At(kMiddleRight);
        Picture(Clickable(more, std::move(onMore)), Symbol::Plus, 30).At(kCentre, {0, 2});
    }
    return label;
}

}  // namespace

ui::Sprite PictureOf(Backdrop backdrop) {
    // Kept for good: a backdrop takes longer to decode than a frame lasts.
    static const std::map<Backdrop, ui::Sprite> kPictures = {{Backdrop::Arena, ui::Sprite::Picture("backdrop_arena")},
                                                             {Backdrop::Blue, ui::Sprite::Picture("backdrop_blue")},
                                                             {Backdrop::Purple, ui::Sprite::Picture("backdrop_purple")},
                                                             {Backdrop::Orange, ui::Sprite::Picture("backdrop_orange")},
                                                             {Backdrop::Night, ui::Sprite::Picture("backdrop_night")}};
    const auto found = kPictures.find(backdrop);
    return found == kPictures.end() ? ui::Sprite() : found->second;
}

Page Screen(std::string name, Backdrop backdrop, Ref<Object> parent) {
    return NewPage(std::move(name), backdrop, parent, kMenuOrder, kMenuDistance);
}

Page Popup(std::string name, Ref<Object> parent) {
    return NewPage(std::move(name), Backdrop::Dim, parent, kPopupOrder, kPopupDistance);
}

Page Hud(std::string name, Ref<Object> parent) {
    return NewPage(std::move(name), Backdrop::None, parent, kHudOrder, kMenuDistance);
}

Node Curtain(Node parent, Backdrop backdrop) {
    const Node curtain = Group(parent, "Curtain").Fill();
    curtain.Add<ui::WholeScreen>();
    AddBackdrop(curtain, backdrop);
    return curtain;
}

DialogParts Dialog(Node parent, std::string title, Vec2 size, Tone tone) {
    const Node panel = Panel(parent, size).Named("Dialog").Enters(Enter::Pop);
    // The heading has to be made before the content, since callers count on them being children 0
    // and 1. It also puts the content over the drips.
    const Node label = Label(Heading(panel, tone), std::move(title), 50).Named("Title").Fill({48, 6, 48, 4});
    return {panel, label, Group(panel, "Content").Fill({28, 104, 28, 24})};
}

Node CloseButton(Node panel, Handler<> onClick) {
    const Node button = Shape(panel, RoundButtonShape(Tone::Red), {72, 72}).Named("Close").Over(kTopRight, {-14, -14});
    Picture(button, Symbol::Close, 38).At(kCentre, {0, 2});
    button.Add<ui::HiddenWhileCovered>();
    return Clickable(button, std::move(onClick));
}

TopBarParts TopBar(Node body, std::string title, Handler<> onBack) {
    const Node row = Row(body, 20).Named("TopBar").Sized(700, 76).Aligned(kMiddleLeft).At(kTopLeft, {kMargin, -16});
    TopBarParts parts{.root = row.Enters(Enter::FromTop)};
    // Without a handler `back` stays an empty node and the title comes first in the row, growing
    // over the room that the button would have taken.
    if (onBack) parts.back = IconButton(row, Symbol::Back, Tone::Blue, std::move(onBack)).Named("Back");
    parts.title = Title(row, std::move(title), 56).Grow().Aligned(kMiddleLeft);
    return parts;
}

WalletParts Wallet(Node body, Handler<> onMoreCoins, Handler<> onMorePallets) {
    const Node row = Row(body, 14).Named("Wallet").At(kTopRight, {-kMargin, -16}).Enters(Enter::FromTop);
    // Stops the row from shrinking to its purses, which are 60 high. At 76 and the same offset it
    // lines up with `TopBar`, and both end 92 below the top, within `kHeaderHeight`. The width
    // still follows the content, so more can be appended.
    row.Get<ui::Layout>()->fitAcross = false;
    row.frame().size.y = 76;
    // Braces evaluate from left to right, so the coins always come before the pallets in the row.
    const WalletParts parts{row, Purse(row, Art::Coin, std::move(onMoreCoins)),
                            Purse(row, Art::Pallet, std::move(onMorePallets))};
    // A live row would enable the updater before it has its labels.
    const Ref<HeaderUpdater> updater = row.Hidden().Add<HeaderUpdater>();
    updater->coinsText = parts.coinsLabel;
    updater->palletsText = parts.palletsLabel;
    row->SetActive(true);
    return parts;
}

Node Logo(Node parent, float width) {
    return Picture(parent, Art::Logo, 0).Named("Logo").Sized(width, width * 0.42f);
}

StandParts ModelStand(Node parent, float height, float metres) {
    const Node root = Group(parent, "ModelStand").Sized(height, height);
    // A point at the middle of the lower edge, which becomes the origin of the stage.
    const Node foot = Group(root, "Foot").Sized(0, 0).At(kBottom);
    foot.Add<ui::Lift>()->amount = kModelLift;
    // Made from the inside out: `Outer` under the foot, `Inner` under that, then the stage.
    // `HeadOn` is added afterwards, when the children that it looks up exist.
    const Ref<Object> stage = NewObject("Stage", NewObject("Inner", NewObject("Outer", foot)));
    foot.Add<HeadOn>();
    // Units per metre: a height of 600 for 2 metres gives 300. `metres` must not be zero.
    stage->SetLocalScale(Vec3(height / metres));
    stage->SetLocalRotation(Euler(0, 180, 0));
    return {root, stage};
}

Node InFrontOfModels(Node parent) {
    const Node group = Group(parent, "Front");
    group.Add<ui::Lift>()->amount = kFrontLift;
    return group;
}

}  // namespace zv::content::theme
